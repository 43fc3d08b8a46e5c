#pragma once

#include <string>

namespace zk {

// Where the document and the media store show their fixed messages (a modal
// message box in the player, a recorded line in tests and in the lesson tool).
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& utf8Text) = 0;
};

}  // namespace zk
