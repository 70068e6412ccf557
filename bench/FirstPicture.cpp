// Starts a program and tells how long it took, from its exec to the first
// picture on the screen, as a user sees it: the first time a row of the X
// screen shows the band's pink (255, 220, 255) across at least kBandRun
// pixels. It watches the screen through the X server's DAMAGE extension: at
// each change, it reads the changed area back and looks for the band there,
// so it costs the screen nothing until something is drawn. On Wayland the
// screen is the X server the compositor draws into.
//   first_picture [--screen DISPLAY] [--keep MS] [--timeout S] PROGRAM [ARGS...]
// --screen: the X display to watch (else DISPLAY); the program gets the
// environment as it is. It first waits until no band is on the screen (a
// window of an earlier run may still be fading out). Once the band shows,
// the program runs on for --keep milliseconds (default 0), then it and what
// it started (its process group: a tracer and the program it traces) get
// SIGTERM.
// Prints the milliseconds, or "-" when no band came within --timeout seconds
// (default 30); exits 1 then, or when the program ended before it showed one.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

constexpr unsigned long kPink = 0xffdcff;
// The band is 298 pixels wide inside its outline at 1x; nothing else on the
// screen has its colour.
constexpr int kBandRun = 290;

double NowMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Whether the area of the root window holds a row with the band.
bool ShowsBand(Display* display, Window root, int x, int y, unsigned w, unsigned h) {
    if (w < unsigned(kBandRun)) return false;
    XImage* image = XGetImage(display, root, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (unsigned row = 0; row < h && !found; ++row) {
        int run = 0;
        for (unsigned column = 0; column < w && !found; ++column) {
            run = (XGetPixel(image, column, row) & 0xffffff) == kPink ? run + 1 : 0;
            found = run >= kBandRun;
        }
    }
    XDestroyImage(image);
    return found;
}

bool ScreenShowsBand(Display* display, Window root) {
    XWindowAttributes screen;
    XGetWindowAttributes(display, root, &screen);
    return ShowsBand(display, root, 0, 0, screen.width, screen.height);
}

// Waits for the next damage to the screen, until the deadline; false when
// none came or the display went.
bool NextDamage(Display* display, int damageEvent, XRectangle& area, double deadline) {
    while (true) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                area = reinterpret_cast<XDamageNotifyEvent&>(event).area;
                return true;
            }
        }
        const double left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, int(left) + 1) < 0) return false;
        // Reads what came, so that XPending sees it.
        if (fd.revents & POLLIN) XEventsQueued(display, QueuedAfterReading);
        if (fd.revents & (POLLERR | POLLHUP)) return false;
    }
}

bool Ended(pid_t child) {
    int status;
    return waitpid(child, &status, WNOHANG) == child;
}

}  // namespace

int main(int argc, char** argv) {
    const char* screenName = nullptr;
    double keepMs = 0, timeoutS = 30;
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        const std::string option = argv[at];
        if (option == "--screen")
            screenName = argv[at + 1];
        else if (option == "--keep")
            keepMs = std::atof(argv[at + 1]);
        else if (option == "--timeout")
            timeoutS = std::atof(argv[at + 1]);
        else
            break;
    }
    if (at >= argc || std::strncmp(argv[at], "--", 2) == 0) {
        std::fprintf(stderr,
                     "usage: first_picture [--screen DISPLAY] [--keep MS] [--timeout S] "
                     "PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(screenName);
    int damageEvent, damageError;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_picture: no X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const double clearBy = NowMs() + 10000;
    while (ScreenShowsBand(display, root) && NowMs() < clearBy) usleep(10000);

    // Every drawing on the screen from here on is reported, as rectangles.
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    const double started = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        close(ConnectionNumber(display));
        execvp(argv[at], argv + at);
        _exit(127);
    }
    setpgid(child, child);
    const double deadline = started + timeoutS * 1000;
    double shownMs = -1;
    XRectangle area;
    while (shownMs < 0 && NextDamage(display, damageEvent, area, deadline)) {
        XDamageSubtract(display, damage, None, None);
        if (ShowsBand(display, root, area.x, area.y, area.width, area.height))
            shownMs = NowMs() - started;
    }
    const bool ended = Ended(child);
    if (shownMs >= 0 && !ended && keepMs > 0) usleep(useconds_t(keepMs * 1000));
    if (!ended) {
        kill(-child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (shownMs < 0) {
        std::puts("-");
        return 1;
    }
    std::printf("%.1f\n", shownMs);
    return 0;
}
