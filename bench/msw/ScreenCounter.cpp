// Linked into a Windows build of the game under measurement: the counts that
// bench/ScreenCounter.cpp takes on Linux by preloading, taken here by the
// linker's --wrap (bench/CMakeLists.txt), which sends the program's calls of
// the functions below through these first. The counts, and the file they
// live in: bench/ScreenCounts.h.
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "bench/ScreenCounts.h"

namespace {

ScreenCounts* Shared() {
    static ScreenCounts* counts = [] {
        static ScreenCounts local{};
        const char* path = std::getenv("SCREEN_COUNTER_FILE");
        if (!path) return &local;
        HANDLE file =
            CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return &local;
        HANDLE mapping =
            CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, sizeof(ScreenCounts), nullptr);
        CloseHandle(file);
        if (!mapping) return &local;
        void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(ScreenCounts));
        CloseHandle(mapping);
        return view ? static_cast<ScreenCounts*>(view) : &local;
    }();
    return counts;
}

// Windows counts 100 ns steps from 1601.
std::uint64_t NowNs() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const std::uint64_t steps = (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (steps - 116444736000000000u) * 100;
}

void ScreenCopy(std::uint64_t ScreenCounts::*which) {
    ScreenCounts* counts = Shared();
    if (counts->firstScreenNs == 0) counts->firstScreenNs = NowNs();
    ++(counts->*which);
}

}  // namespace

// By their mangled names: wxTimerImpl::SendEvent(), which delivers every timer
// event, and the constructors wxMemoryDC(), wxClientDC(wxWindow*) and
// wxPaintDC(wxWindow*). Each counts, then runs the library's own (__real_).
extern "C" {

void __real__ZN11wxTimerImpl9SendEventEv(void* self);
void __real__ZN10wxMemoryDCC1Ev(void* self);
void __real__ZN10wxClientDCC1EP8wxWindow(void* self, void* window);
void __real__ZN9wxPaintDCC1EP8wxWindow(void* self, void* window);

void __wrap__ZN11wxTimerImpl9SendEventEv(void* self) {
    ++Shared()->ticks;
    __real__ZN11wxTimerImpl9SendEventEv(self);
}

void __wrap__ZN10wxMemoryDCC1Ev(void* self) {
    ++Shared()->memory;
    __real__ZN10wxMemoryDCC1Ev(self);
}

void __wrap__ZN10wxClientDCC1EP8wxWindow(void* self, void* window) {
    ScreenCopy(&ScreenCounts::client);
    __real__ZN10wxClientDCC1EP8wxWindow(self, window);
}

void __wrap__ZN9wxPaintDCC1EP8wxWindow(void* self, void* window) {
    ScreenCopy(&ScreenCounts::paint);
    __real__ZN9wxPaintDCC1EP8wxWindow(self, window);
}

}  // extern "C"
