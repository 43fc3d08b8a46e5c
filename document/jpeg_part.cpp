#include "document/jpeg_part.h"

#include "document/pictures.h"

#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <vector>

namespace zk {

QRect centrePart(QSize whole, QSize most) {
    if (whole.isEmpty() || most.isEmpty()) return {};
    const int width = std::min(whole.width(), most.width()), height = std::min(whole.height(), most.height());
    return QRect((whole.width() - width) / 2, (whole.height() - height) / 2, width, height);
}

namespace {

// libjpeg reports a fault by calling error_exit, which must not return: it
// jumps back to where the decoding began. A warning (damaged data the
// library would go on past) ends the decoding the same way; the whole
// decode then says what is wrong.
struct JumpingErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->back, 1); }

void jumpBackOnWarning(j_common_ptr info, int level) {
    if (level < 0) jumpBack(info);
}

// The library's state, made and freed outside the functions that mark the
// jump, so that a jump skips no destructor.
struct Decompressor {
    jpeg_decompress_struct info{};
    JumpingErrors errors;
    Decompressor() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpBack;
        errors.manager.emit_message = jumpBackOnWarning;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }  // nothing to free before it was made
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

bool inPart(const jpeg_decompress_struct& info) {
    if (info.progressive_mode) return false;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE: return info.num_components == 1;
    case JCS_YCbCr:
    case JCS_RGB: return info.num_components == 3;
    default: return false;
    }
}

// Reads the header; false where libjpeg meets a fault. The jump comes back
// here: everything with a destructor lives in the callers.
bool readHeader(Decompressor& d, const QByteArray& bytes) {
    if (setjmp(d.errors.back)) return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    return true;
}

// Decodes part into image (made here, of part's size), the header read;
// false where libjpeg meets a fault. The jump comes back here.
bool readPart(Decompressor& d, QRect part, QImage& image, std::vector<JSAMPLE>& row) {
    if (setjmp(d.errors.back)) return false;
    jpeg_decompress_struct& info = d.info;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    // As the whole decode gives them: RGB32 (one 32-bit word 0xffRRGGBB a
    // pixel, whatever the byte order), Grayscale8 for grey files.
    info.out_color_space = grey ? JCS_GRAYSCALE
                           : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA
                                                                            : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    // One block row and column beyond the part wherever the picture has
    // them: the colour of an edge pixel is smoothed from its neighbours'.
    const int marginX = info.max_h_samp_factor * DCTSIZE, marginY = info.max_v_samp_factor * DCTSIZE;
    JDIMENSION left = static_cast<JDIMENSION>(std::max(0, part.left() - marginX));
    JDIMENSION width =
        static_cast<JDIMENSION>(std::min(static_cast<int>(info.output_width), part.right() + 1 + marginX)) - left;
    jpeg_crop_scanline(&info, &left, &width);  // widened to whole blocks
    const auto top = static_cast<JDIMENSION>(std::max(0, part.top() - marginY));
    if (jpeg_skip_scanlines(&info, top) != top) return false;
    image = QImage(part.size(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull()) return false;
    row.resize(static_cast<size_t>(info.output_width) * static_cast<size_t>(components));
    const auto bottom = static_cast<JDIMENSION>(part.bottom() + 1);
    const size_t from = (static_cast<size_t>(part.left()) - left) * static_cast<size_t>(components);
    const size_t bytes = static_cast<size_t>(part.width()) * static_cast<size_t>(components);
    while (info.output_scanline < bottom) {
        JSAMPROW rows[1] = {row.data()};
        if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
        const int y = static_cast<int>(info.output_scanline) - 1;
        if (y >= part.top()) std::memcpy(image.scanLine(y - part.top()), row.data() + from, bytes);
    }
    // The rows below the part are never read.
    jpeg_abort_decompress(&info);
    return true;
}

}  // namespace

std::optional<QSize> jpegDecodableInPart(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFF\xD8")) return std::nullopt;
    Decompressor d;
    if (!readHeader(d, bytes) || !inPart(d.info)) return std::nullopt;
    return QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
}

std::optional<QImage> decodeJpegPart(const QByteArray& givenBytes, QRect part, const std::string& name) {
    if (!givenBytes.startsWith("\xFF\xD8")) return std::nullopt;
    const QByteArray bytes = jpegWithEndMark(givenBytes, name);
    Decompressor d;
    if (!readHeader(d, bytes) || !inPart(d.info)) return std::nullopt;
    const QSize whole(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
    checkPixelCount(whole.width(), whole.height(), name);  // as the whole decode is checked
    if (part.isEmpty() || !QRect(QPoint(0, 0), whole).contains(part)) return std::nullopt;
    QImage image;
    std::vector<JSAMPLE> row;
    if (!readPart(d, part, image, row)) return std::nullopt;
    return image;
}

}  // namespace zk
