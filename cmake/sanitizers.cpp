// Settings that let LeakSanitizer run beside Mesa. Linked into every program of a sanitizer build.
#if defined(__SANITIZE_ADDRESS__)
extern "C" {
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// An unloaded driver takes its pointers with it, and what they held would count as leaked.
int dlclose(void*) { return 0; }
}
#endif
