#include "JstLabel/line_layout.h"

#include <algorithm>
#include <cmath>

namespace zk {

std::vector<JustifiedLine> splitIntoLines(const QString& text, int width, const TextWidthFn& textWidth) {
    // Tabs count as single spaces. They are replaced before the scan rather
    // than as they are met, so that a tab just ahead of the scan, or the last
    // character (which the scan never examines), is measured and drawn as a
    // space too, not as a tab stop.
    QString s = text;
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const int length = static_cast<int>(s.size());

    // Positions below are 1-based, as in the layout's description: character p
    // is s[p - 1], and part(a, b) is the characters a through b (empty when
    // b < a or a lies beyond the end).
    auto part = [&](int a, int b) -> QStringView {
        a = std::max(a, 1);
        b = std::min(b, length);
        if (b < a) return {};
        return QStringView(s).mid(a - 1, b - a + 1);
    };
    auto at = [&](int p) { return s[p - 1]; };

    std::vector<JustifiedLine> lines;
    int from = 1;       // first character of the current line
    int lastSpace = 1;  // latest space met
    int gaps = -1;      // spaces of the current line, so that at a wrap it counts those before the break space
    int i = 1;
    while (i < length) {  // the last character is never examined
        const QChar c = at(i);
        if (c == QLatin1Char(' ')) {
            ++gaps;
            lastSpace = i;
            ++i;
        } else if (c == QLatin1Char('\r')) {
            // A hard break: the line is not justified.
            lines.push_back({part(from, i - 1).toString(), 0, 0});
            from = i + 1;
            if (from <= length && at(from) == QLatin1Char('\n')) ++from;
            i = from;
            gaps = -1;
        } else {
            ++i;  // a lone LF too is an ordinary character
        }

        const QStringView current = part(from, i);
        if (textWidth(current) <= width) continue;
        const QStringView upToSpace = part(from, lastSpace - 1);
        if (!upToSpace.isEmpty()) {
            lines.push_back({upToSpace.toString(), width - textWidth(upToSpace), gaps});
            from = lastSpace + 1;
            i = from;
            gaps = -1;
        } else if (current.size() > 1 && at(i) != QLatin1Char(' ') && at(i) != QLatin1Char('\r')) {
            // No space since from: a single word wider than the label. It is
            // broken inside: the piece reaching just past the width is one
            // line (its last character lies beyond the width and is not
            // drawn there) and the next line starts again with that
            // character. A piece of a single character is never broken, so
            // from always moves on and the scan always ends, whatever the
            // width (also 0 or negative).
            // When the character past the width is a space or a CR, the word
            // itself fits: it is left to the next step, which breaks the line
            // there as at any space or line break.
            lines.push_back({current.toString(), 0, 0});
            from = i;
            gaps = -1;
        }
    }
    lines.push_back({part(from, i).toString(), 0, 0});  // the last line is not justified
    return lines;
}

int extraForGap(const JustifiedLine& line, int n) {
    if (line.spaces == 0) return 0;
    const int q = line.extra / line.spaces;  // truncates toward zero
    const double d = static_cast<double>(line.extra) / line.spaces - q;
    if (n <= 0) return q;
    return std::trunc(n * d) > std::trunc((n - 1) * d) ? q + 1 : q;
}

std::vector<int> justifiedAdvances(const JustifiedLine& line, const std::vector<int>& charWidths, int maxExtent) {
    const int count = static_cast<int>(std::min<std::size_t>(charWidths.size(), line.text.size()));
    std::vector<int> advances;
    int extent = 0;
    for (int j = 0; j < count; ++j) {
        extent += charWidths[j];
        if (extent > maxExtent) break;
        advances.push_back(charWidths[j]);
    }
    int k = 0;
    for (int j = static_cast<int>(advances.size()) - 1; j >= 1; --j) {
        if (line.text[j] != QLatin1Char(' ')) continue;
        advances[j] += extraForGap(line, k);
        ++k;
    }
    return advances;
}

}  // namespace zk
