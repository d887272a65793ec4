// Starts a program on the X display of $DISPLAY and prints the milliseconds from its start until
// its first window is mapped and shows the text of its clock panel (a near-white pixel in the
// panel's box: the strip and its peers all draw white text there, antialiased text need not reach
// pure white, and a background alone, which an X server may fill in before the program paints,
// does not count), then ends it. Ran without a window manager, the program's own window is a child
// of the root. A program that shows no such window within 30 s is ended, and the probe says so and
// exits with 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace {

double NowMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The clock panel's box in the window, in pixels.
constexpr int kClockLeft = 8;
constexpr int kClockWidth = 217;
constexpr int kClockHeight = 11;
constexpr double kGiveUpMs = 30000;

// Every channel at 0xC0 or more: a peer's antialiased white peaks at (246, 246, 251), and the
// backgrounds are dark.
bool NearWhite(unsigned long pixel) {
    return ((pixel >> 16) & 0xFF) >= 0xC0 && ((pixel >> 8) & 0xFF) >= 0xC0 && (pixel & 0xFF) >= 0xC0;
}

bool TextShown(Display* display, Window window) {
    XImage* image = XGetImage(display, window, kClockLeft, 0, kClockWidth, kClockHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool shown = false;
    for (int y = 0; y < kClockHeight && !shown; ++y) {
        for (int x = 0; x < kClockWidth && !shown; ++x) shown = NearWhite(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return shown;
}

// The first window mapped on the display, or 0 once the time is up.
Window FirstMapped(Display* display, double deadline) {
    while (NowMs() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) return event.xmap.window;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    return 0;
}

int Quiet(Display*, XErrorEvent*) { return 0; }  // a window that went away while it was read

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    XSetErrorHandler(Quiet);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const double deadline = start + kGiveUpMs;
    const Window mapped = FirstMapped(display, deadline);
    bool shown = false;
    while (mapped != 0 && !(shown = TextShown(display, mapped)) && NowMs() < deadline) usleep(200);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!shown) {
        std::fprintf(stderr, "%s: %s within %.0f s\n", argv[1],
                     mapped == 0 ? "mapped no window" : "showed no near-white text in its clock panel",
                     kGiveUpMs / 1000);
        return 1;
    }
    std::printf("%.2f\n", NowMs() - start);
    return 0;
}
