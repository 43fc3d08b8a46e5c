/*
 * Turns an edit text's string into paragraphs of styled runs, either by splitting plain text at
 * its line ends or by reading HTML in one forward pass. The HTML scan gathers characters until a
 * tag or line end, hands them to the Builder in the style then in force, and only then lets the
 * tag change that state. The Builder keeps one stack of open styles and one of paragraph formats,
 * and delays the line end of a closing paragraph tag until something follows it. The defaults
 * taken from the edit text form the bottom of both stacks.
 */
#include "movie/edit_text_html.h"

#include "movie/movie_limits.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zk {
namespace {

constexpr int kTwipsPerPixel = 20;
// Sizes past this are taken as this, so a hostile size cannot ask for a
// face of any size.
constexpr int kLargestSize = 1000 * kTwipsPerPixel;

// Gives the character for the text between "&" and ";", or an empty string when it is unknown,
// which the caller takes as a sign to keep the "&" as text. "#65" and "#x41" both give "A".
QString entity(const QString& name) {
    static const std::map<QString, QString> named = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))},
    };
    if (const auto it = named.find(name.toLower()); it != named.end()) return it->second;
    if (name.startsWith('#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                  : name.mid(1).toUInt(&ok, 10);
        // Zero, the surrogate range and anything past the last Unicode code point are refused,
        // since none of them is a character.
        if (ok && code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
    }
    return {};
}

// The attributes of a tag's text after its name: name="value", name='value'
// or name=value; names lower-cased.
std::map<QString, QString> attributes(const QString& tag, qsizetype from) {
    // Every round consumes at least a name character or a "=", so the loop ends on malformed tags
    // too. Of a repeated attribute the last value stays.
    std::map<QString, QString> result;
    qsizetype i = from;
    const qsizetype n = tag.size();
    while (i < n) {
        while (i < n && (tag[i].isSpace() || tag[i] == '/')) ++i;
        const qsizetype nameStart = i;
        while (i < n && !tag[i].isSpace() && tag[i] != '=') ++i;
        const QString name = tag.mid(nameStart, i - nameStart).toLower();
        while (i < n && tag[i].isSpace()) ++i;
        QString value;
        if (i < n && tag[i] == '=') {
            ++i;
            while (i < n && tag[i].isSpace()) ++i;
            if (i < n && (tag[i] == '"' || tag[i] == '\'')) {
                const QChar quote = tag[i++];
                // Without its closing quote the value runs to the end of the tag.
                const qsizetype end = tag.indexOf(quote, i);
                value = tag.mid(i, end < 0 ? n - i : end - i);
                i = end < 0 ? n : end + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !tag[i].isSpace()) ++i;
                value = tag.mid(valueStart, i - valueStart);
            }
        }
        if (!name.isEmpty()) result[name] = value;
    }
    return result;
}

// "12" gives 240 and "1.5" gives 30. The clamp comes before the conversion, so the result stays
// within 200000 twips either way and fits an int. Text that is no finite number gives `otherwise`.
int pixelsToTwips(const QString& value, int otherwise) {
    bool ok = false;
    const double pixels = value.toDouble(&ok);
    return ok && std::isfinite(pixels) ? int(std::lround(std::clamp(pixels, -10000.0, 10000.0) * kTwipsPerPixel))
                                       : otherwise;
}

int alignOf(const QString& value, int otherwise) {
    const QString v = value.toLower();
    return v == "left" ? 0 : v == "right" ? 1 : v == "center" ? 2 : v == "justify" ? 3 : otherwise;
}

// Builds the paragraphs as the text is read.
class Builder {
public:
    // Both stacks and the paragraph list start with one entry that is never popped, so back() is
    // valid throughout.
    Builder(const TextStyle& style, const ParagraphFormat& format) : formats_{format} {
        styles_.push_back({QString(), style});
        paragraphs_.push_back({format, {}});
    }

    // Empty text must return before the pending line end is realised: the scan flushes ahead of
    // each tag, often with nothing gathered, and that must not start a new line.
    void add(const QString& text) {
        if (text.isEmpty()) return;
        realiseClosedParagraph();
        std::vector<StyledText>& runs = paragraphs_.back().runs;
        const TextStyle& style = styles_.back().style;
        if (!runs.empty() && sameStyle(runs.back().style, style)) {
            runs.back().text += text;
        } else {
            runs.push_back({style, text});
        }
        started_ = true;
    }

    // The line ends here; the next paragraph takes the format in force.
    void endParagraph() {
        // A pending close is carried out first, so a <br> straight after </p> adds two paragraphs:
        // the one that </p> owed and its own.
        realiseClosedParagraph();
        paragraphs_.push_back({formats_.back(), {}});
        started_ = false;
    }
    // A closed paragraph ends its line once more text follows, so a closing
    // tag at the very end adds no empty line.
    void closeParagraph() {
        realiseClosedParagraph();
        closed_ = true;
    }
    // A paragraph that starts here ends the one before it only if that has
    // begun.
    void startParagraph() {
        realiseClosedParagraph();
        if (started_) endParagraph();
    }
    // The reference holds only until the next paragraph is added, as the vector may then move its
    // elements.
    ParagraphFormat& paragraph() { return paragraphs_.back().format; }
    bool started() const { return started_; }

    void pushStyle(const QString& tag, const TextStyle& style) { styles_.push_back({tag, style}); }
    TextStyle style() const { return styles_.back().style; }
    // Closes the innermost style of this tag together with all opened inside it: in "<b><i>x</b>"
    // the italic ends too, and a later </i> finds nothing to close. Entry 0, the default style, is
    // never reached.
    void popStyle(const QString& tag) {
        for (size_t i = styles_.size(); i-- > 1;)
            if (styles_[i].tag == tag) {
                styles_.resize(i);
                return;
            }
    }
    void pushFormat(const ParagraphFormat& format) { formats_.push_back(format); }
    ParagraphFormat format() const { return formats_.back(); }
    void popFormat() {
        if (formats_.size() > 1) formats_.pop_back();
    }

    // A close still pending here is dropped, so "<p>a</p><p>b</p>" gives two paragraphs and no
    // empty third. The builder is spent afterwards.
    std::vector<TextParagraph> finish() { return std::move(paragraphs_); }

private:
    void realiseClosedParagraph() {
        if (!closed_) return;
        // The flag is cleared first because endParagraph calls back into this method; left set,
        // the two would call each other without end.
        closed_ = false;
        endParagraph();
    }

    static bool sameStyle(const TextStyle& a, const TextStyle& b) {
        return a.face == b.face && a.size == b.size && a.colour == b.colour && a.bold == b.bold &&
               a.italic == b.italic && a.underline == b.underline && a.letterSpacing == b.letterSpacing &&
               a.kerning == b.kerning;
    }

    struct OpenStyle {
        QString tag;
        TextStyle style;
    };
    std::vector<OpenStyle> styles_;
    std::vector<ParagraphFormat> formats_;
    std::vector<TextParagraph> paragraphs_;
    // Whether the last paragraph has received text.
    bool started_ = false;
    bool closed_ = false;
};

void openTag(Builder& builder, const QString& name, const std::map<QString, QString>& attrs) {
    // Looks a key up among names already lower-cased, so keys must be given in lower case.
    const auto attr = [&attrs](const char* key) {
        const auto it = attrs.find(QString::fromLatin1(key));
        return it == attrs.end() ? std::optional<QString>() : std::optional<QString>(it->second);
    };
    if (name == "p" || name == "li") {
        builder.startParagraph();
        // Set on this paragraph alone and not on the format stack, so the paragraph after it
        // starts from the stacked format again.
        if (const auto align = attr("align")) builder.paragraph().align = alignOf(*align, builder.paragraph().align);
        if (name == "li") builder.paragraph().bullet = true;
    } else if (name == "br") {
        builder.endParagraph();
    } else if (name == "font") {
        TextStyle style = builder.style();
        if (const auto face = attr("face")) style.face = face->toStdString();
        if (const auto size = attr("size")) {
            // A signed size is added to the size in force: at 240 twips "+2" gives 280 and "-3"
            // gives 180. An unreadable size changes nothing in either case.
            const bool relative = size->startsWith('+') || size->startsWith('-');
            const int twips = pixelsToTwips(*size, relative ? 0 : style.size);
            style.size = std::clamp(relative ? style.size + twips : twips, 0, kLargestSize);
        }
        if (const auto colour = attr("color")) {
            const QColor c(*colour);
            // The tag's colour brings only red, green and blue; the alpha in force is kept.
            if (c.isValid()) style.colour = QColor(c.red(), c.green(), c.blue(), style.colour.alpha());
        }
        if (const auto spacing = attr("letterspacing")) style.letterSpacing = pixelsToTwips(*spacing, 0);
        if (const auto kerning = attr("kerning")) style.kerning = kerning->trimmed() == "1";
        // Pushed even if no attribute changed anything, so that each </font> has its own entry to
        // close.
        builder.pushStyle(name, style);
    } else if (name == "b" || name == "i" || name == "u") {
        TextStyle style = builder.style();
        (name == "b" ? style.bold : name == "i" ? style.italic : style.underline) = true;
        builder.pushStyle(name, style);
    } else if (name == "textformat") {
        ParagraphFormat format = builder.format();
        // Margins and block indent are held at 0 or more, while indent and leading may be
        // negative.
        if (const auto v = attr("leftmargin")) format.leftMargin = std::max(0, pixelsToTwips(*v, format.leftMargin));
        if (const auto v = attr("rightmargin")) format.rightMargin = std::max(0, pixelsToTwips(*v, format.rightMargin));
        if (const auto v = attr("indent")) format.indent = pixelsToTwips(*v, format.indent);
        if (const auto v = attr("blockindent")) format.blockIndent = std::max(0, pixelsToTwips(*v, format.blockIndent));
        if (const auto v = attr("leading")) format.leading = pixelsToTwips(*v, format.leading);
        builder.pushFormat(format);
        // A paragraph not yet begun takes the new format at once.
        if (!builder.started()) {
            // Bullet and alignment come from the <p> or <li> around this tag, so they are carried
            // over the new format: in <p align="center"><textformat leftmargin="10"> the paragraph
            // stays centred and gets a margin of 200 twips.
            const bool bullet = builder.paragraph().bullet;
            const int align = builder.paragraph().align;
            builder.paragraph() = format;
            builder.paragraph().bullet = bullet;
            builder.paragraph().align = align;
        }
    }
}

void closeTag(Builder& builder, const QString& name) {
    if (name == "p" || name == "li") {
        builder.closeParagraph();
        return;
    }
    if (name == "font" || name == "b" || name == "i" || name == "u") builder.popStyle(name);
    if (name == "textformat") builder.popFormat();
}

std::vector<TextParagraph> htmlParagraphs(const QString& text, const TextStyle& style, const ParagraphFormat& format) {
    Builder builder(style, format);
    QString pending;
    const auto flush = [&] {
        builder.add(pending);
        pending.clear();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == '<') {
            const qsizetype end = text.indexOf('>', i + 1);
            if (end < 0) {
                pending += text.mid(i);  // an unclosed tag is text
                break;
            }
            flush();
            const QString tag = text.mid(i + 1, end - i - 1).trimmed();
            // The loop's own step then moves past the ">".
            i = end;
            const bool closing = tag.startsWith('/');
            const QString body = closing ? tag.mid(1).trimmed() : tag;
            qsizetype nameEnd = 0;
            while (nameEnd < body.size() && !body[nameEnd].isSpace() && body[nameEnd] != '/') ++nameEnd;
            const QString name = body.left(nameEnd).toLower();
            if (closing) {
                closeTag(builder, name);
            } else {
                openTag(builder, name, attributes(body, nameEnd));
                // A self-closed tag such as <b/> closes at once, so it leaves no style open for
                // the text after it.
                if (body.endsWith('/') && name != "br") closeTag(builder, name);
            }
            continue;
        }
        if (c == '&') {
            const qsizetype end = text.indexOf(';', i + 1);
            // A ";" more than ten characters on belongs to later text, so a lone "&" stays as it
            // is.
            if (end > i && end - i <= 10) {
                const QString replacement = entity(text.mid(i + 1, end - i - 1));
                if (!replacement.isEmpty()) {
                    // The replacement is not scanned again, so "&lt;b&gt;" shows as the text "<b>"
                    // and opens no tag.
                    pending += replacement;
                    i = end;
                    continue;
                }
            }
            pending += c;
        } else if (c == '\r' || c == '\n') {
            // "\r\n" is one line end, not two. Unlike in a browser, line ends in the HTML source
            // do break the line.
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            flush();
            builder.endParagraph();
        } else {
            pending += c;
        }
    }
    flush();
    return builder.finish();
}

std::vector<TextParagraph> plainParagraphs(const QString& text, const TextStyle& style, const ParagraphFormat& format) {
    // Starting with one paragraph keeps the result from ever being empty. "a\n\nb" gives three,
    // the middle one without runs.
    std::vector<TextParagraph> paragraphs(1, TextParagraph{format, {}});
    QString line;
    const auto endLine = [&] {
        if (!line.isEmpty()) paragraphs.back().runs.push_back({style, line});
        line.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endLine();
            paragraphs.push_back({format, {}});
        } else {
            line += c;
        }
    }
    endLine();
    return paragraphs;
}

}  // namespace

TextStyle defaultTextStyle(const EditText& edit, const Movie& movie) {
    TextStyle style;
    style.size = std::clamp(edit.height, 0, kLargestSize);
    style.colour = edit.colour;
    // If the id names no font, the face stays empty and the text regular.
    if (const Font* font = movie.character<Font>(edit.fontId)) {
        style.face = font->name;
        // HTML says itself which text is bold or italic.
        style.bold = font->bold && !edit.html;
        style.italic = font->italic && !edit.html;
    }
    return style;
}

ParagraphFormat defaultParagraphFormat(const EditText& edit) {
    ParagraphFormat format;
    format.align = std::clamp(edit.align, 0, 3);
    format.leftMargin = edit.leftMargin;
    format.rightMargin = edit.rightMargin;
    format.indent = edit.indent;
    format.leading = edit.leading;
    return format;
}

std::vector<TextParagraph> textParagraphs(const std::string& text, bool html, const TextStyle& style,
                                          const ParagraphFormat& format) {
    // Cut before parsing, which bounds the work for either kind of text; the limit counts UTF-16
    // units, and a tag cut in half is kept as text.
    const QString unicode = QString::fromStdString(text).left(kMovieEditTextSource);
    return html ? htmlParagraphs(unicode, style, format) : plainParagraphs(unicode, style, format);
}

}  // namespace zk
