#pragma once

// Pictures for the benchmarks' generated lessons: landscape-like content with
// camera noise, so that JPEG and PNG do not compress them to nothing, and the
// encoders the lessons' formats need (Qt's writers, and a GIF writer of our
// own, because Qt cannot write GIF).

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace zk::bench {

// A lesson folder for a benchmark, with its media and obr folders made.
inline std::filesystem::path makeLessonFolder(const QTemporaryDir& dir) {
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::abort();
    }
    const std::filesystem::path root = dir.path().toStdString();
    std::filesystem::create_directories(root / "media");
    std::filesystem::create_directories(root / "obr");
    return root;
}

inline void writeFile(const std::filesystem::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// Noise of +-amplitude on every channel, as a camera leaves it; it is what
// keeps JPEG from compressing the pictures to nothing. Alpha is kept.
inline void addNoise(QImage& image, int amplitude, std::uint32_t seed) {
    std::minstd_rand random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t r = random();
            const auto channel = [&](int value, int shift) {
                return std::clamp(value + int((r >> shift) % (2 * amplitude + 1)) - amplitude, 0, 255);
            };
            const QRgb p = line[x];
            line[x] = qRgba(channel(qRed(p), 0), channel(qGreen(p), 8), channel(qBlue(p), 16), qAlpha(p));
        }
    }
}

inline QColor randomColour(std::mt19937& random) {
    std::uniform_int_distribution<int> c(0, 255);
    return QColor(c(random), c(random), c(random));
}

// A landscape-like picture: sky and ground gradients, soft blobs, a few hard
// edges and lines, then noise.
inline QImage detailedPicture(QSize size, std::uint32_t seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width() / 3.0, size.height());
    sky.setColorAt(0, randomColour(random));
    sky.setColorAt(0.55, randomColour(random));
    sky.setColorAt(1, randomColour(random));
    painter.fillRect(image.rect(), sky);
    const int blobs = 6 + size.width() * size.height() / 20000;
    for (int k = 0; k < blobs; ++k) {
        const QPointF centre(pick(0, size.width()), pick(0, size.height()));
        const double radius = pick(size.width() / 12 + 2, size.width() / 3 + 4);
        QRadialGradient blob(centre, radius);
        QColor inner = randomColour(random), outer = inner;
        outer.setAlpha(0);
        blob.setColorAt(0, inner);
        blob.setColorAt(1, outer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blob);
        painter.drawEllipse(centre, radius, radius * pick(50, 150) / 100.0);
    }
    for (int k = 0; k < blobs; ++k) {
        painter.setPen(QPen(randomColour(random), pick(1, 4)));
        painter.drawLine(pick(0, size.width()), pick(0, size.height()), pick(0, size.width()), pick(0, size.height()));
        painter.setBrush(randomColour(random));
        painter.drawRect(pick(0, size.width()), pick(0, size.height()), pick(2, size.width() / 4 + 2),
                         pick(2, size.height() / 4 + 2));
    }
    painter.end();
    addNoise(image, 10, seed * 7 + 1);
    return image;
}

// The same content with an alpha channel, as cut-out PNG pictures have it:
// opaque in the middle, fading to clear at the edges, with a clear hole.
inline QImage detailedPictureWithAlpha(QSize size, std::uint32_t seed) {
    QImage image = detailedPicture(size, seed).convertToFormat(QImage::Format_ARGB32);
    const double cx = size.width() / 2.0, cy = size.height() / 2.0;
    const int holeX = size.width() / 4, holeY = size.height() / 4;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            int alpha = std::clamp(int((1.3 - (dx * dx + dy * dy)) * 255), 0, 255);
            if (std::abs(x - holeX) < size.width() / 10 && std::abs(y - holeY) < size.height() / 10) alpha = 0;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality)) {
        std::fprintf(stderr, "cannot encode a %s picture\n", format);
        std::abort();
    }
    return bytes;
}

// A GIF89a of one image: the picture reduced to at most 256 colours (Qt's
// quantiser), a 256-entry global table, 8-bit LZW codes written as literals
// only. A clear code after every 254 literals keeps the decoder's table
// below 512 entries, so every code stays 9 bits wide; the files come out a
// little larger than the raw pixels, as uncompressed GIFs do.
inline QByteArray encodedGif(const QImage& picture) {
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    const int width = indexed.width(), height = indexed.height();
    QByteArray out;
    const auto putByte = [&](int value) { out.append(char(value & 0xFF)); };
    const auto putWord = [&](int value) {
        putByte(value);
        putByte(value >> 8);
    };
    out.append("GIF89a", 6);
    putWord(width);
    putWord(height);
    putByte(0xF7);  // a global table of 2^(7+1) entries, 8 bits per primary
    putByte(0);     // background colour
    putByte(0);     // no aspect ratio
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        putByte(qRed(c));
        putByte(qGreen(c));
        putByte(qBlue(c));
    }
    putByte(0x2C);  // image descriptor: the whole screen, no local table, not interlaced
    putWord(0);
    putWord(0);
    putWord(width);
    putWord(height);
    putByte(0);
    putByte(8);  // minimum code size

    constexpr int kClear = 256, kEnd = 257, kCodeBits = 9, kLiteralsPerClear = 254;
    QByteArray data;
    std::uint32_t bits = 0;
    int bitCount = 0;
    const auto putCode = [&](int code) {
        bits |= std::uint32_t(code) << bitCount;
        bitCount += kCodeBits;
        while (bitCount >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    putCode(kClear);
    int sinceClear = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (sinceClear == kLiteralsPerClear) {
                putCode(kClear);
                sinceClear = 0;
            }
            putCode(line[x]);
            ++sinceClear;
        }
    }
    putCode(kEnd);
    if (bitCount > 0) data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        putByte(int(length));
        out.append(data.constData() + at, length);
    }
    putByte(0);     // end of the image data
    putByte(0x3B);  // trailer
    return out;
}

}  // namespace zk::bench
