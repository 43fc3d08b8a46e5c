/*
 * Looks up a message by its English text and then fills in its parts, so the lookup sees the bare
 * text with its placeholders still in it. The plain, QString and counted forms all end in the same
 * single substitution pass, working on UTF-8 bytes. Error numbers take the same path when they
 * have wording here. Nothing is kept between calls.
 */
#include "document/message.h"

#include <cerrno>
#include <cstring>

namespace zk {
namespace {

// One pass: a part that itself holds "%2" is put in as it stands.
std::string compose(const std::string& translated, std::initializer_list<std::string_view> parts) {
    std::string composed;
    composed.reserve(translated.size());
    for (size_t i = 0; i < translated.size(); ++i) {
        const char c = translated[i];
        // Only one digit is read, so "%10" is part 1 followed by a "0". A "%" at the very end, or
        // before anything but 1 to 9, is copied as it stands.
        if (c == '%' && i + 1 < translated.size() && translated[i + 1] >= '1' && translated[i + 1] <= '9') {
            const size_t part = static_cast<size_t>(translated[i + 1] - '1');
            // With two parts, "%2" gives index 1 and is replaced, while "%3" gives index 2 and
            // stays in the text as written.
            if (part < parts.size()) {
                composed += *(parts.begin() + part);
                ++i;
                continue;
            }
        }
        composed += c;
    }
    return composed;
}

}  // namespace

std::string Message::text(const char* english, std::initializer_list<std::string_view> parts) {
    return compose(tr(english).toStdString(), parts);
}

QString Message::qtext(const char* english, std::initializer_list<std::string_view> parts) {
    return QString::fromStdString(text(english, parts));
}

std::string Message::counted(const char* english, const char* counting, int n,
                             std::initializer_list<std::string_view> parts) {
    // tr puts the number in for %n, in the form the translation chose for
    // it; a negative number it leaves out, so it goes in here.
    QString translated = tr(english, counting, n);
    // Done before the parts go in, so a "%n" inside a part, such as a file name, is left alone.
    if (n < 0) translated.replace(QLatin1String("%n"), QString::number(n));
    return compose(translated.toStdString(), parts);
}

std::string Message::systemError(int code) {
    switch (code) {
    case ENOENT: return text("No such file or directory");
    case EACCES: return text("Permission denied");
    case EPERM: return text("Operation not permitted");
    case EISDIR: return text("Is a directory");
    case ENOTDIR: return text("Not a directory");
    case ELOOP: return text("Too many levels of symbolic links");
    case ENAMETOOLONG: return text("File name too long");
    case ENOSPC: return text("No space left on device");
    case EDQUOT: return text("Disk quota exceeded");
    case EFBIG: return text("File too large");
    case EROFS: return text("Read-only file system");
    case EMFILE: return text("Too many open files");
    case EIO: return text("Input/output error");
    case EEXIST: return text("File exists");
    case EBUSY: return text("Device or resource busy");
    case ETXTBSY: return text("Text file busy");
    case ENXIO: return text("No such device or address");
    // This text does not pass through tr, so it does not follow the installed translation.
    default: return std::strerror(code);
    }
}

}  // namespace zk
