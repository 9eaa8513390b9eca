// Each player takes up to three sockets, and a process is usually allowed a thousand.
#pragma once

#include <sys/resource.h>

namespace server {

inline void AllowAllOpenFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace server
