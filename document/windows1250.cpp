/*
 * Converts between Windows-1250 bytes and Unicode, and lowers the case of text in either form. Two
 * constant tables drive it: one gives the code point of each byte, the other the small letter of
 * each byte. Conversion to Unicode is a direct lookup, while the way back searches the first
 * table. Lowering a Unicode character goes through both tables where it can, so that it agrees
 * with lowering the bytes.
 */
#include "document/windows1250.h"

#include <array>
#include <cstring>

namespace zk::win1250 {
namespace {

// Indexed by byte value. Bytes to which the code page gives no character, such as 81 and 98, stand
// for the code point of the same number, and no value occurs twice, so a byte turned into Unicode
// finds its way back in fromQString.
constexpr std::array<char16_t, 256> kUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,  // 00
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,  // 08
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,  // 10
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,  // 78
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Capital letters of the code page and their small letters: ASCII, the
// letters with háček and accents in 8A-8F and A3-AF, and C0-DE but for "×".
constexpr std::array<std::uint8_t, 256> makeLowerTable() {
    std::array<std::uint8_t, 256> table{};
    // Starts with every byte as its own small letter, so that digits, signs and small letters pass
    // through unchanged.
    for (int b = 0; b < 256; ++b) table[b] = static_cast<std::uint8_t>(b);
    for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<std::uint8_t>(b + 0x20);
    // In this row the small letters lie 0x10 higher and not 0x20: 8A (Š) goes to 9A (š).
    for (int b : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F}) table[b] = static_cast<std::uint8_t>(b + 0x10);
    table[0xA3] = 0xB3;  // Ł
    table[0xA5] = 0xB9;  // Ą
    table[0xAA] = 0xBA;  // Ş
    table[0xAF] = 0xBF;  // Ż
    table[0xBC] = 0xBE;  // Ľ
    // D7 is the multiplication sign and would turn into F7, the division sign. The range stops
    // before DF (ß), which has no capital here and would become FF, a dot accent.
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) table[b] = static_cast<std::uint8_t>(b + 0x20);
    return table;
}

constexpr std::array<std::uint8_t, 256> kLower = makeLowerTable();

}  // namespace

char16_t toUnicode(std::uint8_t byte) { return kUnicode[byte]; }

std::uint8_t lowerByte(std::uint8_t byte) { return kLower[byte]; }

// Passes the length along, so zero bytes inside the text do not end the work.
void lowerInPlace(std::string& text) { lowerInPlace(text.data(), text.size()); }

void lowerInPlace(char* const data, const size_t size) {
    // Eight bytes at a time while they are ASCII, where lower case is "A" to
    // "Z" gaining 0x20; a group with a byte from 0x80 up goes through the table.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x80 * kOnes;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t group;
        // Copying through memcpy lets the group start at an address that is not a multiple of
        // eight. The byte order of the machine does not matter, as each byte is worked on alone.
        std::memcpy(&group, data + at, 8);
        if ((group & kHighBits) == 0) {
            // Bytes below 0x80: adding 0x80 - c sets a byte's high bit exactly
            // when it is c or above, with no carry into the next byte.
            const std::uint64_t fromA = group + (0x80 - 'A') * kOnes;
            // High bit set for bytes after 'Z': '[' is 0x5B, and 0x5B + 0x25 = 0x80, while 'Z'
            // reaches only 0x7F.
            const std::uint64_t pastZ = group + (0x80 - 'Z' - 1) * kOnes;
            // A high bit left only on capitals moves down two places to become 0x20. 'G' (0x47)
            // gives 0x86 in fromA and 0x6C in pastZ, so 0x20 is set and it becomes 0x67, 'g'.
            // Capitals have that bit clear, so setting it equals adding.
            group |= ((fromA & ~pastZ) & kHighBits) >> 2;
            std::memcpy(data + at, &group, 8);
        } else {
            // ASCII bytes in a mixed group go through the table too, with the same result as
            // above.
            for (size_t k = at; k < at + 8; ++k)
                data[k] = static_cast<char>(kLower[static_cast<std::uint8_t>(data[k])]);
        }
    }
    // The last bytes, up to seven, that do not fill a group.
    for (; at < size; ++at) data[at] = static_cast<char>(kLower[static_cast<std::uint8_t>(data[at])]);
}

std::string lower(std::string_view text) {
    std::string result(text);
    lowerInPlace(result);
    return result;
}

QString toQString(std::string_view text) {
    // One UTF-16 unit per byte is enough, since no table entry lies above FFFF. The loop writes
    // every position, so the buffer need not be cleared first.
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : text) *out++ = QChar(kUnicode[static_cast<std::uint8_t>(c)]);
    return result;
}

// The result can be longer than the text: byte 80, the euro sign, takes three bytes in UTF-8.
std::string toUtf8(std::string_view text) { return toQString(text).toStdString(); }

// Gives one byte for each UTF-16 unit and puts '?' where the code page lacks the character, which
// cannot be undone. A character stored as a surrogate pair therefore gives two question marks.
std::string fromQString(const QString& text) {
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80) {
            byte = static_cast<char>(u);
        } else {
            // The lower half maps to itself and was handled above, so only the upper 128 entries
            // are searched.
            for (int b = 0x80; b < 256; ++b)
                if (kUnicode[b] == u) {
                    byte = static_cast<char>(b);
                    break;
                }
        }
        result.push_back(byte);
    }
    return result;
}

char16_t lowerUnicode(char16_t c) {
    if (c < 0x80) return kUnicode[kLower[c]];
    // A character of the code page is lowered by way of its byte: U+0141 is found at A3, whose
    // small letter B3 gives U+0142.
    for (int b = 0x80; b < 256; ++b)
        if (kUnicode[b] == c) return kUnicode[kLower[b]];
    // Characters outside the code page, such as U+00C0, are left to Qt's own case rules.
    return QChar(c).toLower().unicode();
}

}  // namespace zk::win1250
