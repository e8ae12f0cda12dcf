#pragma once
// Runs a built program as a separate process, as a shell or a script would, and collects
// what it wrote and how it ended.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

struct RunOptions {
  std::filesystem::path directory;  // where it runs; empty: this process's own
  // Its whole environment, "NAME=value" each; none: this process's own.
  std::optional<std::vector<std::string>> environment;
  // Where its standard output goes instead of being collected (e.g. /dev/full); empty:
  // collected.
  std::filesystem::path standardOutput;
  std::filesystem::path standardInput;  // the file it reads; empty: /dev/null
  std::chrono::seconds timeout{30};  // then it is killed
};

struct ProgramResult {
  bool started = false;
  int status = -1;    // exit status; -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, if one did
  bool timedOut = false;
  std::string out;
  std::string error;
};

// Runs `program` with `args`, standard input /dev/null unless a file is named.
inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                const RunOptions& options = {}) {
  ProgramResult result;
  int outPipe[2];
  int errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return result;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(
      &actions, 0, options.standardInput.empty() ? "/dev/null" : options.standardInput.c_str(),
      O_RDONLY, 0);
  if (!options.standardOutput.empty())
    posix_spawn_file_actions_addopen(&actions, 1, options.standardOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  else
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  if (!options.directory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());

  auto pointers = [](const std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (const std::string& text : texts) out.push_back(const_cast<char*>(text.c_str()));
    out.push_back(nullptr);
    return out;
  };
  std::vector<std::string> argvTexts = {program};
  argvTexts.insert(argvTexts.end(), args.begin(), args.end());
  std::vector<char*> argv = pointers(argvTexts);
  std::vector<char*> environment;
  if (options.environment) environment = pointers(*options.environment);

  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                  options.environment ? environment.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  if (spawned != 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    result.error = "spawn failed";
    return result;
  }
  result.started = true;

  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.error};
  auto readReady = [&] {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  };

  // Ends with the program, not with its streams: a process it starts may keep them open.
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    const int wait = static_cast<int>(std::min<long long>(left.count(), 10));
    if (poll(fds, 2, wait) > 0) readReady();
  }
  // What it wrote before it ended is in the pipes; take it without waiting for more.
  const auto drained = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < drained && poll(fds, 2, 0) > 0) readReady();
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace testing_support
