/*
 * Runs another program with its standard output caught in a pipe, and lets the owner look for its
 * end without waiting. The constructor finds the program, opens the pipe and forks, and `become`
 * turns the new process into the program. While it runs, each `has_ended` call drains the pipe,
 * and the call that sees the end settles whether `output` gives anything. A process number of 0
 * stands both for never started and for already reaped, so the destructor kills only what has not
 * been reaped.
 */
#include "runtime/platform/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "runtime/host/host.h"

namespace rt::platform {
namespace {

/// In the new process, before it becomes the program: only calls that are safe after a fork in a
/// process with threads. Never returns.
[[noreturn]] void become(const char* program, char* const* argv, pid_t owner, int output) {
  // Ended by the system when the owner is. An owner that is gone already set no such signal.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != owner) _exit(EXIT_FAILURE);
  signal(SIGXFSZ, SIG_DFL);  // the owner's own way with file size limits is not the program's
  // The copy that dup2 makes lacks the close-on-exec flag of the pipe's own ends, so it stays open
  // through execve.
  if (dup2(output, STDOUT_FILENO) < 0) _exit(EXIT_FAILURE);
  execve(program, argv, environ);
  _exit(EXIT_FAILURE);
}

}  // namespace

std::optional<std::string> find_program(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  // An empty entry means the current folder: for "ls", a path of "/bin::/opt" tries "/bin/ls",
  // "./ls" and "/opt/ls".
  while (true) {
    const std::size_t end = folders.find(':');
    const std::string_view folder = folders.substr(0, end);
    std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(end + 1);
  }
}

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
  const std::optional<std::string> program = find_program(arguments.front());
  if (!program) {
    report_failure("Cannot start " + arguments.front() + ": is it installed?");
    return;
  }
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return;
  const auto [read_end, write_end] = ends;
  pipe_ = read_end;
  fcntl(pipe_, F_SETFL, O_NONBLOCK);

  // Built before the fork, since allocating in the child of a process with threads could hang on a
  // lock that another thread held.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const pid_t owner = getpid();
  process_ = fork();
  if (process_ == 0) become(program->c_str(), argv.data(), owner, write_end);
  if (process_ < 0) {
    process_ = 0;
    report_failure("Cannot start " + arguments.front() + ": the system has no room for it.");
  }
  close(write_end);
}

ChildProcess::~ChildProcess() {
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
  if (pipe_ >= 0) close(pipe_);
}

bool ChildProcess::has_ended() {
  if (process_ == 0) return true;
  int status = 0;
  const pid_t ended = waitpid(process_, &status, WNOHANG);
  // Read after waitpid, so that what the program printed just before its end is not missed.
  // Reading at each look also keeps a full pipe from blocking the program.
  read_pipe();
  if (ended == 0) return false;
  succeeded_ = ended == process_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  process_ = 0;
  return true;
}

std::optional<std::string> ChildProcess::output() const {
  if (!succeeded_) return std::nullopt;
  return output_.substr(0, output_.size() - (output_.ends_with('\n') ? 1 : 0));
}

void ChildProcess::read_pipe() {
  std::array<char, 4096> block{};
  ssize_t size = 0;
  while ((size = read(pipe_, block.data(), block.size())) > 0) output_.append(block.data(), size);
}

}  // namespace rt::platform
