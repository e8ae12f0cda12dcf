#include "io/Descriptors.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace io {
namespace {

// Waits until `fd` is ready for `events` or the interruption happens; false, with errno
// set, when the wait itself fails or is interrupted.
bool Wait(int fd, short events, const Interruption* interruption) {
  for (;;) {
    if (interruption != nullptr && interruption->Happened()) {
      errno = EINTR;
      return false;
    }
    pollfd watched[2] = {{fd, events, 0}, {-1, POLLIN, 0}};
    nfds_t count = 1;
    if (interruption != nullptr && interruption->wakeFd >= 0) {
      watched[1].fd = interruption->wakeFd;
      count = 2;
    }
    const int ready = ::poll(watched, count, -1);
    if (ready < 0 && errno != EINTR) return false;
    // Ready, closed or in error: the call that follows says which.
    if (ready > 0 && watched[0].revents != 0) return true;
  }
}

}  // namespace

int WriteAll(int fd, std::string_view data, const Interruption* interruption) {
  while (!data.empty()) {
    // Waiting first lets a signal end the wait on a reader that has stopped reading.
    if (interruption != nullptr && !Wait(fd, POLLOUT, interruption)) return errno;
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
      if (!Wait(fd, POLLOUT, interruption)) return errno;
      continue;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size, const Interruption* interruption) {
  for (;;) {
    if (interruption != nullptr && !Wait(fd, POLLIN, interruption)) return -1;
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    if (!Wait(fd, POLLIN, interruption)) return -1;
  }
}

}  // namespace io
