#pragma once

#include <string>

namespace zk {

// Copies source to destination through a temporary file beside the
// destination, which replaces it only when the copy is complete: a failed
// copy never destroys an existing file. Paths are UTF-8.
bool copyFileWhole(const std::string& source, const std::string& destination);

}  // namespace zk
