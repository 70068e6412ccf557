// Preloaded into a program under measurement (LD_PRELOAD): counts its timer
// events and the DCs it creates, which tells how many ticks and scene passes
// ran, how many pictures were copied to the screen, and when the first copy
// happened. The counts, and the file they live in: bench/ScreenCounts.h.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "bench/ScreenCounts.h"

namespace {

ScreenCounts* Shared() {
    static ScreenCounts* counts = [] {
        static ScreenCounts local{};
        const char* path = std::getenv("SCREEN_COUNTER_FILE");
        if (!path) return &local;
        const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ftruncate(fd, sizeof(ScreenCounts)) != 0) return &local;
        void* map = mmap(nullptr, sizeof(ScreenCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        return map == MAP_FAILED ? &local : static_cast<ScreenCounts*>(map);
    }();
    return counts;
}

void ScreenCopy(std::uint64_t ScreenCounts::*which) {
    ScreenCounts* counts = Shared();
    if (counts->firstScreenNs == 0) {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        counts->firstScreenNs = std::uint64_t(now.tv_sec) * 1000000000u + now.tv_nsec;
    }
    ++(counts->*which);
}

template <typename Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// By their mangled names: wxTimerImpl::SendEvent(), which delivers every timer
// event, and the constructors wxMemoryDC(), wxClientDC(wxWindow*) and
// wxPaintDC(wxWindow*). Each counts, then runs the library's own.
extern "C" {

void _ZN11wxTimerImpl9SendEventEv(void* self) {
    static auto real = Next<void (*)(void*)>("_ZN11wxTimerImpl9SendEventEv");
    ++Shared()->ticks;
    real(self);
}

void _ZN10wxMemoryDCC1Ev(void* self) {
    static auto real = Next<void (*)(void*)>("_ZN10wxMemoryDCC1Ev");
    ++Shared()->memory;
    real(self);
}

void _ZN10wxClientDCC1EP8wxWindow(void* self, void* window) {
    static auto real = Next<void (*)(void*, void*)>("_ZN10wxClientDCC1EP8wxWindow");
    ScreenCopy(&ScreenCounts::client);
    real(self, window);
}

void _ZN9wxPaintDCC1EP8wxWindow(void* self, void* window) {
    static auto real = Next<void (*)(void*, void*)>("_ZN9wxPaintDCC1EP8wxWindow");
    ScreenCopy(&ScreenCounts::paint);
    real(self, window);
}

}  // extern "C"
