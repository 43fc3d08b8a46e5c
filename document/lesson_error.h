#pragma once

#include <stdexcept>
#include <string>

namespace zk {

// Anything that abandons an operation on the lesson's content: a missing file,
// a picture the decoder refuses, a number that is not a number. The message is
// UTF-8 and names what failed; it is shown to the user and the program goes on.
class LessonError : public std::runtime_error {
public:
    explicit LessonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zk
