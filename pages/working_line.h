#pragma once

#include "document/lesson_document.h"

#include <string>
#include <string_view>

namespace zk {

// The copy of a line's attributes that a page build works on. What a branch
// writes here is gone when the line is done; the document never changes.
class WorkingLine {
public:
    WorkingLine(const LessonDocument& document, int lineIndex)
        : index(lineIndex), attributes_(document.attributesOf(lineIndex)), side_(document.sideSetting) {}

    const int index;
    const std::string& tag() const { return attributes_.front(); }
    std::string value(std::string_view name) const;
    bool has(std::string_view name) const { return !value(name).empty(); }
    NumberList numbers(std::string_view name) const { return parseNumberList(value(name), side_); }
    void set(std::string_view name, const std::string& value);

private:
    LineAttributes attributes_;
    std::string side_;
};

}  // namespace zk
