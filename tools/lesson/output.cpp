#include "tools/lesson/output.h"

#include "document/windows1250.h"

namespace zk::tool {

std::string utf8Field(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\\': escaped += "\\\\"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string field(std::string_view lessonText) { return utf8Field(win1250::toUtf8(lessonText)); }

}  // namespace zk::tool
