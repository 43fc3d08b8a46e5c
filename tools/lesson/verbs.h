#pragma once

#include <string>
#include <vector>

namespace zk::tool {

// Exit statuses of the tool.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

using Arguments = std::vector<std::string>;  // after the verb

int pagesVerb(const Arguments& args);
int linesVerb(const Arguments& args);
int scrambleVerb(const Arguments& args);
int descrambleVerb(const Arguments& args);
int runVerb(const Arguments& args);
int renderVerb(const Arguments& args);
int checkVerb(const Arguments& args);
int movieVerb(const Arguments& args);

// Says what went wrong (through ToolMessages) and gives the exit status.
int usageError(const std::string& what);
int failed(const std::string& what);

}  // namespace zk::tool
