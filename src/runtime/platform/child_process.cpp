#include "runtime/platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "runtime/host/host.h"

namespace rt::platform {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return;
  const auto [read_end, write_end] = ends;
  pipe_ = read_end;
  fcntl(pipe_, F_SETFL, O_NONBLOCK);

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, write_end, STDOUT_FILENO);
  if (posix_spawnp(&process_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    process_ = 0;
    report_failure("Cannot start " + arguments.front() + ": is it installed?");
  }
  posix_spawn_file_actions_destroy(&actions);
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
