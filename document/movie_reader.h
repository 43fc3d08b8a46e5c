#pragma once

// Reading a Flash movie's bytes: little-endian fields and the bit fields the
// format packs its records into, never past the end of what is read.

#include "document/lesson_error.h"
#include "document/message.h"

#include <QtGlobal>
#include <string>

namespace zk {

[[noreturn]] inline void refuseMovie(const std::string& name, const std::string& why) {
    throw LessonError(Message::text("Cannot read the movie \"%1\": %2.", {name, why}));
}

// Bytes and bit fields of one span of memory, read front to back. Nothing is
// read past the span's end: a field that does not fit refuses the movie with
// the reason given for "cut short".
class MovieReader {
public:
    MovieReader(const char* data, qsizetype size, const std::string& name, std::string cutShort)
        : data_(data), size_(size), name_(name), cutShort_(std::move(cutShort)) {}

    qsizetype remaining() const { return size_ - at_; }

    quint8 u8() { return quint8(*take(1)); }
    quint16 u16() {
        const auto* b = reinterpret_cast<const uchar*>(take(2));
        return quint16(b[0] | b[1] << 8);
    }
    quint32 u32() {
        const auto* b = reinterpret_cast<const uchar*>(take(4));
        return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    }
    const char* take(qsizetype count) {
        align();
        if (count < 0 || count > remaining()) refuseMovie(name_, cutShort_);
        const char* at = data_ + at_;
        at_ += count;
        return at;
    }

    // Bit fields run from the most significant bit of each byte down.
    quint32 bits(int count) {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            if (at_ >= size_) refuseMovie(name_, cutShort_);
            value = value << 1 | ((uchar(data_[at_]) >> (7 - bit_)) & 1u);
            if (++bit_ == 8) {
                bit_ = 0;
                ++at_;
            }
        }
        return value;
    }
    qint32 signedBits(int count) {
        if (count == 0) return 0;
        quint32 value = bits(count);
        if (count < 32 && (value & (1u << (count - 1)))) value |= ~0u << count;
        return qint32(value);
    }
    // Fields after bit fields start at the next whole byte.
    void align() {
        if (bit_ == 0) return;
        bit_ = 0;
        ++at_;
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype at_ = 0;
    int bit_ = 0;
    const std::string& name_;
    std::string cutShort_;
};

}  // namespace zk
