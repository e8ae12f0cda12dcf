// quantora-convert - on the streams a pipeline may hand it: descriptors opened without
// blocking, on either side, and SIGINT or SIGTERM in the middle of a run whose output
// goes in blocks.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli/RunProgram.h"
#include "support/Files.h"

namespace {

using namespace std::chrono_literals;

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) {
      read = ends[0];
      write = ends[1];
    }
  }
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  ~Pipe() {
    Close(read);
    Close(write);
  }
};

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// quantora-convert with its standard input and output the given pipe ends, its errors
// collected by the caller through `errors`.
pid_t Start(const std::vector<std::string>& args, int input, int output, int errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, errors, 2);
  std::vector<std::string> texts = {cli_testing::ConvertProgram()};
  texts.insert(texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment =
      cli_testing::EnvironmentWithConfigHome(cli_testing::EmptyConfigHome());
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Everything `fd` gives until its end, or until a minute has passed.
std::string ReadToEnd(int fd) {
  std::string text;
  char block[65536];
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, 1000) <= 0) continue;
    const ssize_t got = read(fd, block, sizeof block);
    if (got <= 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  return text;
}

struct Ending {
  int status = -1;  // the exit status, or -1
  int signal = 0;   // the signal that ended it
};

Ending Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  Ending ending;
  if (WIFEXITED(status)) ending.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  return ending;
}

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// A reader that is slow to start: the pipe fills, and a write finds no room (EAGAIN).
TEST(BatchStreamsTest, AnOutputThatWouldBlockIsWaitedFor) {
  constexpr int kLines = 100000;
  testing_support::TemporaryDirectory here("quantora-streams");
  const std::filesystem::path file = here.Path() / "input";
  testing_support::WriteFile(file, Repeat("1\n", kLines));
  const int input = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  Pipe output;
  Pipe errors;
  SetNonBlocking(output.write);
  const pid_t pid = Start({"-", "mi", "--to", "km"}, input, output.write, errors.write);
  close(input);
  ASSERT_GT(pid, 0);
  Pipe::Close(output.write);
  Pipe::Close(errors.write);
  std::this_thread::sleep_for(300ms);
  const std::string out = ReadToEnd(output.read);
  const std::string reported = ReadToEnd(errors.read);
  const Ending ending = Wait(pid);
  EXPECT_EQ(0, ending.status) << reported;
  EXPECT_EQ("", reported);
  const std::string expected = Repeat("1.60934\n", kLines);
  EXPECT_EQ(expected.size(), out.size());
  EXPECT_TRUE(out == expected) << "every line's output, in order";
}

// A writer that is slow to start: a read finds nothing yet (EAGAIN), and more comes later.
TEST(BatchStreamsTest, AnInputWithNothingYetIsWaitedFor) {
  signal(SIGPIPE, SIG_IGN);  // a program that ended early must fail the test, not end it
  Pipe input;
  Pipe output;
  Pipe errors;
  SetNonBlocking(input.read);
  const pid_t pid = Start({"-", "mi", "--to", "km"}, input.read, output.write, errors.write);
  ASSERT_GT(pid, 0);
  Pipe::Close(input.read);
  Pipe::Close(output.write);
  Pipe::Close(errors.write);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(4, write(input.write, "1\n2\n", 4));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(2, write(input.write, "3\n", 2));
  Pipe::Close(input.write);
  const std::string out = ReadToEnd(output.read);
  const std::string reported = ReadToEnd(errors.read);
  const Ending ending = Wait(pid);
  EXPECT_EQ(0, ending.status) << reported;
  EXPECT_EQ("", reported);
  EXPECT_EQ("1.60934\n3.21869\n4.82803\n", out);
}

// Lines converted but not yet written in a block are written before the signal ends the
// program, as the signal would have ended it.
TEST(BatchStreamsTest, ASignalWritesTheLinesConvertedAndEndsAsTheSignalWould) {
  signal(SIGPIPE, SIG_IGN);
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    constexpr int kLines = 1000;  // well under a block of output
    Pipe input;
    Pipe output;
    Pipe errors;
    const pid_t pid = Start({"-", "mi", "--to", "km"}, input.read, output.write, errors.write);
    ASSERT_GT(pid, 0);
    Pipe::Close(input.read);
    Pipe::Close(output.write);
    Pipe::Close(errors.write);
    const std::string lines = Repeat("1\n", kLines);
    ASSERT_EQ(static_cast<ssize_t>(lines.size()), write(input.write, lines.data(), lines.size()));
    // Once the program has read them all, and had time to convert them, the input stays
    // open: the program waits for more.
    int unread = 1;
    for (int i = 0; i < 600 && unread > 0; ++i) {
      ioctl(input.write, FIONREAD, &unread);
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(0, unread);
    std::this_thread::sleep_for(300ms);
    kill(pid, signal);
    const std::string out = ReadToEnd(output.read);
    const std::string reported = ReadToEnd(errors.read);
    const Ending ending = Wait(pid);
    EXPECT_EQ(signal, ending.signal);
    EXPECT_EQ("", reported);
    EXPECT_EQ(Repeat("1.60934\n", kLines), out);
  }
}

}  // namespace
