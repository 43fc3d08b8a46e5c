#include "document/text_helpers.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/windows1250.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace zk {

std::vector<std::string> splitText(std::string_view separator, std::string_view text) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without shortening the view, so such
    // a call goes straight to the single final piece.
    if (!separator.empty()) {
        for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
            pieces.emplace_back(text.substr(0, at));
            text.remove_prefix(at + separator.size());
        }
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> parseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign comes before the prefix, so "-$10" gives -16. A bare "0x" is too short to count as
    // a prefix: it stays decimal and fails at the "x".
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // from_chars stops quietly at the first character it can't use, so the end must be compared
    // too; "12 " is refused for its trailing space. It also accepts a minus of its own, hence the
    // check that refuses "--5".
    if (error != std::errc() || end != text.data() + text.size() || magnitude < 0) return std::nullopt;
    // The sign is applied in the wider type because the magnitude of the smallest int, 2147483648,
    // does not fit an int.
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

int requireInteger(std::string_view text) {
    if (const auto value = parseInteger(text)) return *value;
    throw LessonError(Message::text("\"%1\" is not a valid integer value.", {win1250::toUtf8(text)}));
}

NumberList parseNumberList(std::string_view text, std::string_view sideSetting) {
    const std::string lowered = win1250::lower(text);
    std::string_view part = lowered;
    const size_t leftAt = lowered.find("l:");
    if (leftAt != std::string::npos) {
        const size_t rightAt = lowered.find("p:");
        if (sideSetting == "vlevo") {
            // With "l:1,2p:3,4" the markers are at 0 and 5, so the left half is "1,2" and the
            // right half "3,4". Any other setting keeps the whole text, markers included, which
            // reads as 0, 0, 4.
            part = rightAt == std::string::npos || rightAt < leftAt + 2
                       ? std::string_view()
                       : part.substr(leftAt + 2, rightAt - leftAt - 2);
        } else if (sideSetting == "vpravo") {
            // Without a "p:" the old reader took the text from its second
            // character on; lessons never rely on it, but it is harmless.
            part = rightAt == std::string::npos ? part.substr(std::min<size_t>(1, part.size()))
                                                : part.substr(rightAt + 2);
        }
    }
    NumberList list;
    // More than ten pieces: the rest are dropped rather than written past the list.
    for (const std::string& piece : splitText(",", part)) {
        if (list.count == NumberList::kCapacity) break;
        // An unreadable piece keeps its place as 0, so later numbers don't shift: "5,,7" gives 5,
        // 0, 7. Even an empty text gives a count of 1.
        list.numbers[static_cast<size_t>(list.count++)] = parseInteger(piece).value_or(0);
    }
    return list;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    return *splitLinesUpTo(bytes, std::numeric_limits<size_t>::max());
}

std::optional<std::vector<std::string>> splitLinesUpTo(std::string_view bytes, size_t mostLines) {
    // The next CR and the next LF are each looked for again only once the
    // line start has passed them, so every byte is scanned at most twice
    // whatever mix of line ends the text has.
    const size_t size = bytes.size();
    const auto next = [&](char c, size_t from) {
        const void* hit = std::memchr(bytes.data() + from, c, size - from);
        return hit == nullptr ? size : static_cast<size_t>(static_cast<const char*>(hit) - bytes.data());
    };
    std::vector<std::string> lines;
    // Room for every line at once (one per LF, and the last): the list
    // does not grow a line at a time.
    lines.reserve(std::min(mostLines, static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1));
    size_t start = 0;
    size_t nextCr = next('\r', 0);
    size_t nextLf = next('\n', 0);
    while (start < size) {
        if (lines.size() == mostLines) return std::nullopt;
        if (nextCr < start) nextCr = next('\r', start);
        if (nextLf < start) nextLf = next('\n', start);
        size_t end = std::min(nextCr, nextLf);
        if (end == size) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        if (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

// Adding one byte less than a megabyte before the shift rounds up: 2097153 bytes give "3 MB", and
// 0 gives "0 MB".
std::string megabytes(long long bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

}  // namespace zk
