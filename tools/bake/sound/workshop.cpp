#include "bake/sound/workshop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "bake/files.h"

namespace bake {

Arguments operator+(Arguments first, const Arguments& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Workshop::Workshop(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

Workshop::~Workshop() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::run(Arguments command, const Line& cause) const {
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const std::string log = file("output.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    cause.fail(fmt::format("cannot start {}: {}", argv[0], std::generic_category().message(error)));
  }

  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    cause.fail(fmt::format("{} failed:\n{}", argv[0], read_file(log)));
  }
  return read_file(log);
}

void Workshop::sox(const Arguments& arguments, const Line& cause) const {
  const std::string said = run(Arguments{"sox", "-R", "-D"} + arguments, cause);
  if (said.find(" clipped ") != std::string::npos) cause.fail("the sound clips:\n" + said);
}

Arguments Workshop::mix_of(const std::vector<std::string>& files) {
  if (files.size() == 1) return files;
  Arguments arguments = {"--combine", "mix"};
  for (const std::string& name : files) arguments = arguments + Arguments{"--volume", "1", name};
  return arguments;
}

double Workshop::seconds_of(const std::string& sound_file, const Line& cause) const {
  return std::stod(run({"sox", "--info", "-D", sound_file}, cause));
}

}  // namespace bake
