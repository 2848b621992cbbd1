// Sanitizer builds only: allocations the system libraries behind SDL keep
// until exit and never free (libdbus's connection buffers), which are not
// leaks of the program.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
