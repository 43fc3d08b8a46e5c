// JustifiedLabel on the offscreen platform: its size with auto-size, and what it
// paints, read back from the pixels of a rendered image.

#include "JstLabel/jst_label.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace zk {
namespace {

QFont pixelFont(int pixels) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    return font;
}

class JstLabelTest : public ::testing::Test {
protected:
    JstLabelTest() : services(scheduler) { window.resize(640, 480); }

    JustifiedLabel* label(const QFont& font = pixelFont(16)) {
        auto* l = new JustifiedLabel(&window, services);
        l->setFont(font);
        l->fontColour = Qt::black;
        l->colour = Qt::white;
        return l;
    }

    // The label's own painting only (no window background), over a marker colour.
    static QImage render(JustifiedLabel& l, QColor under = Qt::red) {
        QImage image(l.size(), QImage::Format_RGB32);
        image.fill(under);
        l.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    struct Ink {
        int left = -1;  // first and last column holding a dark pixel; -1 when none
        int right = -1;
    };
    static Ink ink(const QImage& image, int top, int bottom) {
        Ink found;
        for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    if (found.left < 0 || x < found.left) found.left = x;
                    found.right = std::max(found.right, x);
                }
        return found;
    }

    // Where the ink of c lies within its advance, drawn alone at the left.
    Ink inkOf(QChar c, const QFont& font) {
        std::unique_ptr<JustifiedLabel> single(label(font));
        single->resize(100, 40);
        single->setCaption(QString(c));
        const QImage image = render(*single);
        return ink(image, 0, image.height());
    }

    static int naturalWidth(const QFontMetrics& metrics, const QString& text) {
        int width = 0;
        for (const QChar c : text) width += metrics.horizontalAdvance(c);
        return width;
    }

    static QSet<QRgb> colours(const QImage& image) {
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y));
        return found;
    }

    VirtualScheduler scheduler;
    RecordingServices services;
    QWidget window;
};

TEST_F(JstLabelTest, NewLabelHasTheLabelDefaultSizeAndWrapsAtItsWidth) {
    JustifiedLabel* l = label();
    EXPECT_EQ(l->size(), QSize(65, 17));
    EXPECT_FALSE(l->autoSize());

    l->setAutoSize(true);
    l->setCaption("Kolik je dva a tri a kolik je pet bez jedne?");
    EXPECT_EQ(l->width(), 65);
    const auto lines = l->layoutLines();
    ASSERT_GT(lines.size(), 2u);
    const QFontMetrics metrics(l->drawingFont());
    for (const JustifiedLine& line : lines) EXPECT_LE(naturalWidth(metrics, line.text), 65) << line.text.toStdString();
    EXPECT_EQ(l->height(), l->lineHeight() * static_cast<int>(lines.size()));
}

TEST_F(JstLabelTest, AutoSizeMakesTheHeightLinesTimesTheWgHeight) {
    // A font whose "Wg" cell is 16 pixels high.
    QFont font;
    for (int pixels = 8; pixels <= 30; ++pixels) {
        font = pixelFont(pixels);
        if (QFontMetrics(font).height() == 16) break;
    }
    ASSERT_EQ(QFontMetrics(font).height(), 16);
    JustifiedLabel* l = label(font);

    // Five words, each of which fits the width alone but no two together.
    const QString word = "slovo";
    const int wordWidth = naturalWidth(QFontMetrics(l->drawingFont()), word);
    l->resize(wordWidth * 3 / 2, 17);
    const QString caption = QStringList(5, word).join(' ');
    l->setCaption(caption);
    EXPECT_EQ(l->height(), 17) << "auto-size is off";

    l->setAutoSize(true);
    ASSERT_EQ(l->layoutLines().size(), 5u);
    EXPECT_EQ(l->lineHeight(), 16);
    EXPECT_EQ(l->height(), 80);
    EXPECT_EQ(l->width(), wordWidth * 3 / 2) << "the width is never changed";

    l->setCaption(caption + "\r\n");
    EXPECT_EQ(l->height(), 96) << "a caption ending in CR LF has one line more";

    l->setFont(pixelFont(30));
    EXPECT_EQ(l->height(), l->lineHeight() * static_cast<int>(l->layoutLines().size())) << "a new font fits again";
    EXPECT_GT(l->height(), 96);

    l->setAutoSize(false);
    const int height = l->height();
    l->setCaption(word);
    EXPECT_EQ(l->height(), height);
}

// Every line broken by wrapping ends at the right edge (or one pixel short of
// it, when its gaps do not divide the spare pixels evenly); a line ending at
// CR LF and the last line keep their natural spacing from the left edge.
TEST_F(JstLabelTest, WrappedLinesEndAtTheRightEdgeOthersAreLeftAligned) {
    JustifiedLabel* l = label();
    constexpr int kWidth = 220;
    l->resize(kWidth, 17);
    l->setAutoSize(true);
    l->setCaption(
        "Zelena louka za vesnici byla plna kvetin a motylu, deti tam chodily kazde odpoledne.\r\n"
        "Druhy odstavec se zalamuje stejne jako prvni a na konci ma dve slova.");
    const auto lines = l->layoutLines();
    const QFont font = l->drawingFont();
    const QFontMetrics metrics(font);
    const int h = l->lineHeight();
    const QImage image = render(*l);

    int justified = 0, leftAligned = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const JustifiedLine& line = lines[k];
        SCOPED_TRACE("line " + std::to_string(k) + " \"" + line.text.toStdString() + "\"");
        ASSERT_FALSE(line.text.isEmpty());
        const QChar first = line.text.front(), last = line.text.back();
        const int natural = naturalWidth(metrics, line.text);
        int end = natural;  // where the last character's advance ends
        if (line.spaces > 0) {
            ASSERT_GE(line.extra, 3) << "the caption should give visibly widened lines";
            end = kWidth - (line.extra % line.spaces == 0 ? 0 : 1);
            ++justified;
        } else if (line.text.contains(' ')) {
            ASSERT_LE(natural, kWidth - 10) << "the caption should give visibly short unjustified lines";
            ++leftAligned;
        }
        const Ink drawn = ink(image, h * static_cast<int>(k), h * static_cast<int>(k + 1));
        EXPECT_EQ(drawn.left, inkOf(first, font).left);
        EXPECT_EQ(drawn.right, end - metrics.horizontalAdvance(last) + inkOf(last, font).right);
    }
    EXPECT_GE(justified, 3);
    EXPECT_EQ(leftAligned, 2) << "the line before CR LF and the last line";
}

TEST_F(JstLabelTest, AmpersandIsShownAsItIs) {
    JustifiedLabel* l = label();
    l->resize(100, 20);
    l->setCaption("&&");
    const QFont font = l->drawingFont();
    const Ink one = inkOf('&', font);
    ASSERT_GE(one.right, 0);
    const Ink two = ink(render(*l), 0, 20);
    EXPECT_EQ(two.left, one.left);
    EXPECT_EQ(two.right, QFontMetrics(font).horizontalAdvance('&') + one.right) << "both ampersands are drawn";
}

// Smoothed text: every pixel is the ground, the text colour or a mix of the
// two; nothing of another colour leaks in.
TEST_F(JstLabelTest, PaintsSmoothedInItsColoursOrEmbossedWhenDisabled) {
    const QColor silver(192, 192, 192), blue(0, 0, 255), red(255, 0, 0);
    const QColor highlight(255, 255, 255), shadow(128, 128, 128);
    // Whether pixel lies on the way from colour a to colour b.
    const auto mixOf = [](QRgb pixel, const QColor& a, const QColor& b) {
        const int da[3] = {b.red() - a.red(), b.green() - a.green(), b.blue() - a.blue()};
        const int pa[3] = {qRed(pixel) - a.red(), qGreen(pixel) - a.green(), qBlue(pixel) - a.blue()};
        const int widest = std::abs(da[0]) >= std::abs(da[1]) && std::abs(da[0]) >= std::abs(da[2]) ? 0
                           : std::abs(da[1]) >= std::abs(da[2])                                   ? 1
                                                                                                  : 2;
        const double t = double(pa[widest]) / da[widest];
        if (t < 0 || t > 1) return false;
        for (int k = 0; k < 3; ++k)
            if (std::abs(pa[k] - t * da[k]) > 2) return false;
        return true;
    };
    const auto onlyMixes = [&](const QImage& image, const QColor& ground, const QColor& text) {
        for (const QRgb pixel : colours(image))
            if (!mixOf(pixel, ground, text)) return false;
        return true;
    };
    JustifiedLabel* l = label();
    l->resize(120, 40);
    l->colour = silver;
    l->fontColour = blue;
    l->setCaption("Wg aby se");

    QImage image = render(*l, red);
    EXPECT_TRUE(onlyMixes(image, silver, blue)) << "filled, one text colour";
    EXPECT_TRUE(colours(image).contains(blue.rgb()) && colours(image).contains(silver.rgb()));
    EXPECT_GT(colours(image).size(), 2) << "the edges are smoothed";

    l->transparent = true;
    image = render(*l, red);
    EXPECT_TRUE(onlyMixes(image, red, blue)) << "no background";
    EXPECT_TRUE(colours(image).contains(blue.rgb()) && colours(image).contains(red.rgb()));

    l->transparent = false;
    l->setOwnEnabled(false);
    image = render(*l, red);
    EXPECT_FALSE(colours(image).contains(blue.rgb()));
    for (const QRgb pixel : colours(image))
        EXPECT_TRUE(mixOf(pixel, silver, highlight) || mixOf(pixel, silver, shadow) || mixOf(pixel, highlight, shadow))
            << std::hex << pixel;
    // The light copy lies one pixel right and down of the dark one: where the
    // light copy covers a pixel wholly, the dark one covers the pixel up and
    // left of it wholly.
    int lightPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != highlight.rgb()) continue;
            ++lightPixels;
            ASSERT_TRUE(x > 0 && y > 0) << x << "," << y;
            EXPECT_EQ(image.pixel(x - 1, y - 1), shadow.rgb()) << x << "," << y;
        }
    EXPECT_GT(lightPixels, 0);
}

// The caption is laid out once for what it is laid out from: a repaint
// with nothing of that changed draws from the layout made before, and each
// change lays it out again, drawing what a new label with the change draws.
TEST_F(JstLabelTest, ACaptionIsLaidOutAgainOnlyWhenWhatItIsLaidOutFromChanges) {
    const QString text = "Zelena louka za vesnici byla plna kvetin a motylu, deti tam chodily.";
    const auto setUp = [&](JustifiedLabel& l) {
        l.resize(150, 90);
        l.setCaption(text);
    };
    JustifiedLabel* l = label();
    setUp(*l);
    EXPECT_EQ(l->layoutsMade(), 0) << "not laid out before it is drawn or fitted";
    const QImage first = render(*l);
    const int made = l->layoutsMade();
    EXPECT_EQ(render(*l), first);
    l->setCaption(QString(text));  // the same text again
    l->resize(150, 120);           // only the height
    l->resize(150, 90);
    l->fontColour = Qt::blue;  // drawn otherwise, laid out the same
    EXPECT_NE(render(*l), first);
    l->fontColour = Qt::black;
    EXPECT_EQ(render(*l), first);
    EXPECT_EQ(l->layoutsMade(), made) << "nothing the layout depends on changed";

    const struct {
        const char* change;
        std::function<void(JustifiedLabel&)> apply;
    } changes[] = {
        {"the caption", [](JustifiedLabel& c) { c.setCaption("Jina slova, jinak zalomena do radku."); }},
        {"the caption written as it is", [](JustifiedLabel& c) { c.caption = "Text zapsany primo do popisku."; }},
        {"the width", [](JustifiedLabel& c) { c.resize(110, c.height()); }},
        {"the font's size", [](JustifiedLabel& c) { c.setFont(pixelFont(20)); }},
        {"bold",
         [](JustifiedLabel& c) {
             QFont font = c.font();
             font.setBold(true);
             c.setFont(font);
         }},
        {"the family",
         [](JustifiedLabel& c) {
             QFont font = c.font();
             font.setFamily("Liberation Serif");
             c.setFont(font);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        std::unique_ptr<JustifiedLabel> changed(label()), fresh(label());
        setUp(*changed);
        render(*changed);
        const int before = changed->layoutsMade();
        c.apply(*changed);
        const QImage drawn = render(*changed);
        EXPECT_EQ(changed->layoutsMade(), before + 1);
        EXPECT_EQ(render(*changed), drawn);
        EXPECT_EQ(changed->layoutsMade(), before + 1) << "the next repaint draws from the new layout";
        setUp(*fresh);
        c.apply(*fresh);
        EXPECT_EQ(drawn, render(*fresh));
        EXPECT_NE(drawn, first);
    }
}

// Each line is drawn within its own box: the underscores of a blank to fill
// in reach below their cell, and are cut there instead of drawing into the
// line below.
TEST_F(JstLabelTest, ALineIsDrawnWithinItsOwnBox) {
    JustifiedLabel* l = label();
    l->resize(120, 80);
    l->setCaption("Doplň:\r\n______\r\n");
    const int h = l->lineHeight();
    const QImage image = render(*l);
    EXPECT_GE(ink(image, h, 2 * h).left, 0) << "the blank is drawn";
    EXPECT_EQ(colours(image.copy(0, 2 * h, image.width(), image.height() - 2 * h)), QSet<QRgb>{qRgb(255, 255, 255)})
        << "not a trace below the blank's line";
}

// A line is drawn up to one pixel past the label's width, as the platform
// measured what fits: a word one pixel wider than the label keeps its last
// letter on its first line, cut at the label's edge.
TEST_F(JstLabelTest, ALineOnePixelWiderThanTheLabelKeepsItsLastLetter) {
    const QString word = "slovo";
    const QFontMetrics metrics(label()->drawingFont());
    const int wordWidth = naturalWidth(metrics, word);
    for (const int width : {wordWidth, wordWidth - 1}) {
        SCOPED_TRACE(width);
        JustifiedLabel* cut = label();
        cut->resize(width, 20);
        cut->setCaption(word);
        JustifiedLabel* whole = label();
        whole->resize(wordWidth + 20, 20);
        whole->setCaption(word);
        EXPECT_EQ(render(*cut), render(*whole).copy(0, 0, width, 20));
    }
}

}  // namespace
}  // namespace zk
