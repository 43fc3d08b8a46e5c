#include "tools/lesson/output.h"

#include "document/windows1250.h"

namespace zk::tool {

std::string field(std::string_view lessonText) {
    std::string escaped;
    escaped.reserve(lessonText.size());
    for (char c : lessonText) {
        switch (c) {
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\\': escaped += "\\\\"; break;
        default: escaped += c;
        }
    }
    return win1250::toUtf8(escaped);
}

}  // namespace zk::tool
