#include "bake/sound/workshop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "bake/files.h"

namespace bake {

Arguments operator+(Arguments first, const Arguments& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

namespace {

/// Each bake step keeps to one thread, so that the build's job count holds the processor too.
/// Both sox and fluidsynth fill an OpenMP pool with a thread a core (fluidsynth while it loads its
/// samples, and has no setting of its own for that), and fluidsynth starts SDL's audio, whose
/// default driver watches for devices on a thread of its own. Neither changes what is rendered.
constexpr std::array one_thread = {"OMP_NUM_THREADS=1", "SDL_AUDIODRIVER=dummy"};

/// The build's environment, with `one_thread` in place of any setting of those names.
std::vector<std::string> tools_environment() {
  std::vector<std::string> environment(one_thread.begin(), one_thread.end());
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view setting = *entry;
    const bool replaced = std::ranges::any_of(one_thread, [&](std::string_view ours) {
      return setting.starts_with(ours.substr(0, ours.find('=') + 1));
    });
    if (!replaced) environment.emplace_back(setting);
  }
  return environment;
}

}  // namespace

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
  std::vector<std::string> environment = tools_environment();
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);

  const std::string log = file("output.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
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
