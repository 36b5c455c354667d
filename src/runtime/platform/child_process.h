#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt::platform {

/// Another program, started without a shell. It is ended with its owner.
class ChildProcess {
 public:
  /// The first argument names the program.
  explicit ChildProcess(std::vector<std::string> arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Never waits. True also when the program could not be started.
  bool has_ended();
  /// What it printed, less the last line break; none unless it has ended with success.
  std::optional<std::string> output() const;

 private:
  void read_pipe();

  int process_ = 0;
  int pipe_ = -1;
  bool succeeded_ = false;
  std::string output_;
};

}  // namespace rt::platform
