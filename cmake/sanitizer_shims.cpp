// Linked into every program of a sanitized build.

extern "C" {

/// Mesa keeps memory in its drivers' globals; once they are unloaded it would look leaked.
int dlclose(void* /*library*/) { return 0; }

/// D-Bus, which SDL uses under X11, never frees its connection.
const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
