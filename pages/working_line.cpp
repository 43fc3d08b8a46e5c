/*
 * Reads and replaces the "name=value" entries of one line's working copy, passing over entry 0,
 * the tag.
 */
#include "pages/working_line.h"

#include "document/windows1250.h"

namespace zk {

namespace {
// The "=" must follow the name directly, so "size" does not match "sizes=3".
bool named(const std::string& entry, const std::string& lowerName) {
    return entry.size() > lowerName.size() && entry.compare(0, lowerName.size(), lowerName) == 0 &&
           entry[lowerName.size()] == '=';
}
}  // namespace

// The first match wins. A missing attribute and an empty one both give "".
std::string WorkingLine::value(std::string_view name) const {
    const std::string wanted = win1250::lower(name);
    for (size_t k = 1; k < attributes_.size(); ++k)
        if (named(attributes_[k], wanted)) return attributes_[k].substr(wanted.size() + 1);
    return {};
}

// Replaces the entry value() would find, or appends one.
void WorkingLine::set(std::string_view name, const std::string& value) {
    const std::string wanted = win1250::lower(name);
    for (size_t k = 1; k < attributes_.size(); ++k)
        if (named(attributes_[k], wanted)) {
            attributes_[k] = wanted + "=" + value;
            return;
        }
    attributes_.push_back(wanted + "=" + value);
}

}  // namespace zk
