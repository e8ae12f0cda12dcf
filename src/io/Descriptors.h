#pragma once
// src/io: POSIX descriptor calls the programs share, below every layer but text. Reading
// and writing that go on through short counts, interrupted calls and descriptors that
// would block, and stop only for an error or for a signal the program has noted.

#include <sys/types.h>

#include <csignal>
#include <cstddef>
#include <string_view>

namespace io {

// A signal the program catches to end in good order (quantora-convert's SIGINT and
// SIGTERM): its handler stores the signal and writes a byte into a pipe whose read end
// is `wakeFd`, so that a wait for a descriptor ends at once.
struct Interruption {
  int wakeFd = -1;  // readable once a signal came; -1: none to watch
  const volatile std::sig_atomic_t* signal = nullptr;  // the signal that came, or 0

  bool Happened() const { return signal != nullptr && *signal != 0; }
};

// Writes all of `data` to `fd`, going on after short writes and interrupted calls, and
// waiting while a descriptor opened without blocking is full. Returns 0, or the errno
// that stopped it: EINTR once `interruption` (when given) has happened.
int WriteAll(int fd, std::string_view data, const Interruption* interruption = nullptr);

// Reads at most `size` bytes, waiting while a descriptor opened without blocking has
// none yet. Returns how many were read, 0 at the end, or -1 with errno set: EINTR once
// `interruption` (when given) has happened.
ssize_t ReadSome(int fd, char* buffer, std::size_t size, const Interruption* interruption = nullptr);

}  // namespace io
