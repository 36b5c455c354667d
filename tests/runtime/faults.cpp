/*
 * Stands between callers and five system functions through the linker's __wrap_ and __real_ names,
 * so that a test can order a failure. A Failing fills in one shared plan, the wrappers consult it
 * through `fails`, and the destructor switches it off. As there is a single plan, two Failing
 * objects alive at once would overwrite each other's.
 */
#include "faults.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstdio>

extern "C" {
int __real_close(int file);
int __real_fchmod(int file, mode_t mode);
int __real_flock(int file, int operation);
int __real_fchown(int file, uid_t user, gid_t group);
int __real_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags);
}

namespace rt::test {
namespace {

struct Armed {
  std::atomic<bool> on{false};
  Call call{};
  int error = 0;
  bool after_rename = false;
  std::atomic<bool> renamed{false};
  std::atomic<int> failed{0};
};
Armed armed;

/// Whether a call of that kind fails now, setting `errno` where it does.
bool fails(Call call) {
  if (!armed.on || armed.call != call || (armed.after_rename && !armed.renamed)) return false;
  ++armed.failed;
  errno = armed.error;
  return true;
}

}  // namespace

Failing::Failing(Call call, int error, bool after_rename) {
  armed.call = call;
  armed.error = error;
  armed.after_rename = after_rename;
  armed.renamed = false;
  armed.failed = 0;
  // Switched on last, so that a wrapper called in another thread finds the rest of the plan filled
  // in.
  armed.on = true;
}

Failing::~Failing() { armed.on = false; }

int Failing::failed() const { return armed.failed; }

}  // namespace rt::test

using rt::test::Call;
using rt::test::fails;

extern "C" {

int __wrap_close(int file) {
  const bool failing = fails(Call::close);
  // The real close may change errno, so the ordered error is kept here and put back afterwards.
  const int error = errno;
  const int closed = __real_close(file);
  if (!failing) return closed;
  errno = error;
  return -1;
}

int __wrap_fchmod(int file, mode_t mode) {
  return fails(Call::fchmod) ? -1 : __real_fchmod(file, mode);
}

int __wrap_flock(int file, int operation) {
  return fails(Call::flock) ? -1 : __real_flock(file, operation);
}

int __wrap_fchown(int file, uid_t user, gid_t group) {
  return fails(Call::fchown) ? -1 : __real_fchown(file, user, group);
}

int __wrap_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags) {
  const int renamed = __real_renameat2(from_folder, from, to_folder, to, flags);
  // Noted only once the rename has succeeded, which is what after_rename waits for.
  if (renamed == 0) rt::test::armed.renamed = true;
  return renamed;
}
}
