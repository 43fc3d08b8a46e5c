#pragma once

// A movie file of the old kind with no pictures: a stage size, a frame rate
// and a frame count, for tests of the pages that show movies.

#include <QByteArray>
#include <cstdint>

namespace zk::test {

inline QByteArray tinyMovie(int widthPixels, int heightPixels, int framesPerSecond, int frameCount) {
    // The stage rectangle: 5 bits of field width, then xmin, xmax, ymin, ymax in twips.
    const int bits = 16;
    const std::uint32_t fields[4] = {0, std::uint32_t(widthPixels * 20), 0, std::uint32_t(heightPixels * 20)};
    QByteArray rect;
    std::uint32_t accumulator = 0;
    int used = 0;
    const auto put = [&](std::uint32_t value, int count) {
        for (int k = count - 1; k >= 0; --k) {
            accumulator = (accumulator << 1) | ((value >> k) & 1u);
            if (++used == 8) {
                rect.append(static_cast<char>(accumulator));
                accumulator = 0;
                used = 0;
            }
        }
    };
    put(bits, 5);
    for (std::uint32_t field : fields) put(field, bits);
    if (used) rect.append(static_cast<char>(accumulator << (8 - used)));
    QByteArray body = rect;
    body.append(char(0)).append(static_cast<char>(framesPerSecond));  // 8.8 fixed point
    body.append(static_cast<char>(frameCount & 0xFF)).append(static_cast<char>(frameCount >> 8));
    body.append(char(0)).append(char(0));  // the End tag
    const std::uint32_t length = 8 + static_cast<std::uint32_t>(body.size());
    QByteArray file("FWS");
    file.append(char(10));
    for (int k = 0; k < 4; ++k) file.append(static_cast<char>((length >> (8 * k)) & 0xFF));
    return file + body;
}

}  // namespace zk::test
