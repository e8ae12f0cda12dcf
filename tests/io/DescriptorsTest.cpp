// Writing and reading through descriptors that would block, and the signal that ends a
// wait for one: the helpers the settings file and quantora-convert's runs share.

#include "io/Descriptors.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace io {
namespace {

using namespace std::chrono_literals;

// Owns both ends. An end closed early must be set to -1, or the destructor would close that number
// again, by then perhaps another descriptor's.
struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() { EXPECT_EQ(0, pipe2(ends, O_CLOEXEC)); }
  ~Pipe() {
    for (const int end : ends)
      if (end >= 0) close(end);
  }
  int Read() const { return ends[0]; }
  int Write() const { return ends[1]; }
  void CloseRead() {
    close(ends[0]);
    ends[0] = -1;
  }
};

// Keeps the flags already set; the pipe's other end still blocks.
void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Everything the pipe gives until its writer closes it, read slowly at first.
std::string Drain(int fd) {
  // Gives the writer time to fill the pipe, so that it meets a write that would block.
  std::this_thread::sleep_for(100ms);
  std::string text;
  char block[4096];
  for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;)
    text.append(block, static_cast<std::size_t>(got));
  return text;
}

TEST(DescriptorsTest, AWriteToAFullDescriptorThatWouldBlockWaitsAndWritesAll) {
  Pipe pipe;
  SetNonBlocking(pipe.Write());
  const std::string text(1 << 20, 'q');  // far more than a pipe holds
  std::string drained;
  std::thread reader([&] { drained = Drain(pipe.Read()); });
  EXPECT_EQ(0, WriteAll(pipe.Write(), text));
  // Drain ends only when read returns 0, which needs the write end closed; joining first would
  // hang.
  close(pipe.ends[1]);
  pipe.ends[1] = -1;
  reader.join();
  EXPECT_EQ(text.size(), drained.size());
  // A plain truth check keeps a megabyte of text out of the failure message.
  EXPECT_TRUE(drained == text);
}

TEST(DescriptorsTest, AReadFromADescriptorWithNothingYetWaitsForIt) {
  Pipe pipe;
  SetNonBlocking(pipe.Read());
  std::thread writer([&] {
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(0, WriteAll(pipe.Write(), "later"));
  });
  char block[16];
  const ssize_t got = ReadSome(pipe.Read(), block, sizeof block);
  writer.join();
  // A failed read gives -1, which cast to size_t would be a huge length, so it counts as empty
  // text.
  EXPECT_EQ("later", std::string(block, got > 0 ? static_cast<std::size_t>(got) : 0));
}

TEST(DescriptorsTest, ASignalNotedEndsAWaitAndAnErrorIsTold) {
  Pipe full;
  SetNonBlocking(full.Write());
  Pipe wake;
  volatile std::sig_atomic_t caught = 0;
  const Interruption interruption{wake.Read(), &caught};
  std::thread signaller([&] {
    std::this_thread::sleep_for(100ms);
    // The signal number is stored before the byte is written, so whoever the byte wakes finds it
    // already set.
    caught = SIGTERM;
    EXPECT_EQ(1, write(wake.Write(), "", 1));
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(EINTR, WriteAll(full.Write(), std::string(1 << 20, 'q'), &interruption))
      << "nobody reads, so only the signal ends the wait";
  signaller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
  char block[16];
  errno = 0;
  // caught still holds SIGTERM. This is a write-only end, so a read actually tried would give
  // EBADF, not EINTR.
  EXPECT_EQ(-1, ReadSome(wake.Write(), block, sizeof block, &interruption));
  EXPECT_EQ(EINTR, errno) << "a signal noted ends a read before it starts";

  ::signal(SIGPIPE, SIG_IGN);
  Pipe closed;
  closed.CloseRead();
  // With SIGPIPE ignored, writing to a pipe without a reader returns an error instead of killing
  // the test process.
  EXPECT_EQ(EPIPE, WriteAll(closed.Write(), "lost"));
}

}  // namespace
}  // namespace io
