// Built only with LETTERFALL_SANITIZE: settings the sanitizers ask for at
// start-up, and the release of the font libraries' caches at exit.
#include <dlfcn.h>

#include <cstdlib>

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:detect_stack_use_after_return=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Mesa's GLX library, which GTK asks on an X display which visuals suit
// OpenGL, leaves memory behind that the leak check finds no pointer to (Debian
// 13's Mesa; Debian 12's does not). It is the library's: the game uses no
// OpenGL. The check keeps quiet about what it suppressed, since the tests
// take anything on standard error for a fault.
const char* __lsan_default_suppressions() { return "leak:libGLX_mesa.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

}  // extern "C"

namespace {

// fontconfig keeps the parts of its patterns as offsets from the pattern, not
// as pointers, so the leak check cannot follow them and takes every font that
// pango has looked up and cached for a leak. Releasing pango's font map and
// fontconfig's caches before the check frees them for real. Both libraries are
// already loaded through GTK; they are looked up, not linked.
void ReleaseFontCaches() {
    using SetDefault = void (*)(void*);
    using Fini = void (*)();
    if (auto release = reinterpret_cast<SetDefault>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_set_default")))
        release(nullptr);
    if (auto fini = reinterpret_cast<Fini>(dlsym(RTLD_DEFAULT, "FcFini"))) fini();
}

// Registered after the sanitizer's own exit hook, so it runs before the check.
const int kRegistered = std::atexit(ReleaseFontCaches);

}  // namespace
