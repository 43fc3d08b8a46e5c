#include "document/message.h"

namespace zk {

std::string Message::text(const char* english, std::initializer_list<std::string_view> parts) {
    const std::string translated = tr(english).toStdString();
    // One pass: a part that itself holds "%2" is put in as it stands.
    std::string composed;
    composed.reserve(translated.size());
    for (size_t i = 0; i < translated.size(); ++i) {
        const char c = translated[i];
        if (c == '%' && i + 1 < translated.size() && translated[i + 1] >= '1' && translated[i + 1] <= '9') {
            const size_t part = static_cast<size_t>(translated[i + 1] - '1');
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

QString Message::qtext(const char* english, std::initializer_list<std::string_view> parts) {
    return QString::fromStdString(text(english, parts));
}

}  // namespace zk
