#pragma once

// Line layout of the justified label: how a caption is broken into lines at a
// width, and how the spare pixels of a wrapped line are spread over its gaps.
// Pure functions of their inputs; the text width comes from the caller.

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

namespace zk {

// One laid-out line.
struct JustifiedLine {
    QString text;    // the characters of the line, without the space or line break it ends at
    int extra = 0;   // pixels to spread over the gaps: width minus the line's natural width; 0 when not justified
    int spaces = 0;  // gaps (spaces inside text) that receive extra; 0 when not justified
};

using TextWidthFn = std::function<int(QStringView)>;

// Breaks text into lines that fit width, measured with textWidth. Lines broken
// by wrapping are justified (Extra, Spaces); lines ending at CR (or CR LF) and
// the last line are not. A lone LF is an ordinary character; tabs count as
// spaces. There is always at least one line; text ending in CR LF gives an
// empty last line.
std::vector<JustifiedLine> splitIntoLines(const QString& text, int width, const TextWidthFn& textWidth);

// The extra pixels of gap n, gaps counted from the right end of the line from
// 0: gap 0 gets Extra div Spaces, the remainder is spread evenly over the
// others, so the sum over all gaps is Extra or one pixel short of it.
int extraForGap(const JustifiedLine& line, int n);

// The advances of the characters of line that fit into maxExtent (cumulative
// width not above it), from the natural widths of line.text's characters;
// going from the last fitting character back to the second, every space gets
// extraForGap(line, k) added, k counting the spaces met from the right.
// Characters beyond the fitting ones get no entry.
std::vector<int> justifiedAdvances(const JustifiedLine& line, const std::vector<int>& charWidths, int maxExtent);

}  // namespace zk
