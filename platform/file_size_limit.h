#pragma once

#include <csignal>

namespace zk {

// Called first in main: past the process's file size limit (ulimit -f) a
// write then fails with EFBIG and is said as a write error, where the
// signal SIGXFSZ would end the program.
inline void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace zk
