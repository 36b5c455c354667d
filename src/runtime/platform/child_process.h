#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace rt::platform {

/// Another program, started without a shell. It is ended with its owner, and by the system with
/// the owner's process however that ends, even by a kill that the owner cannot catch; so start it
/// from a thread that lasts as long as the owner.
class ChildProcess {
 public:
  /// The first argument names the program, which is looked for on the search path.
  explicit ChildProcess(std::vector<std::string> arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Never waits. True also when the program could not be started.
  bool has_ended();
  /// What it printed, less the last line break; none unless it has ended with success.
  std::optional<std::string> output() const;
  /// Its process, while it runs; 0 once it has ended or where it could not start.
  pid_t id() const { return process_; }

 private:
  void read_pipe();

  pid_t process_ = 0;
  int pipe_ = -1;
  bool succeeded_ = false;
  std::string output_;
};

/// Where the program of that name is on the search path; a name with a folder in it is its own.
std::optional<std::string> find_program(const std::string& name);

}  // namespace rt::platform
