#pragma once

#include <functional>
#include <string>

namespace zk {

// Copies source to destination through a temporary file beside the
// destination, which replaces it only when the copy is complete: a failed
// copy never destroys an existing file. Paths are UTF-8.
// A source that changes while it is copied (cut short, grown, rewritten) is
// a failed copy. afterFirstBlock runs once the first block is copied: tests
// change the source there.
bool copyFileWhole(const std::string& source, const std::string& destination,
                   const std::function<void()>& afterFirstBlock = {});

}  // namespace zk
