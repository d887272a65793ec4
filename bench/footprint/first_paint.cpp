// Starts a program on the X display of $DISPLAY and prints the milliseconds from its start until
// its first window is mapped and shows the text of its clock panel (a white pixel in the panel's
// box: the strip and its peers all draw white text there, and a background alone, which an X
// server may fill in before the program paints, does not count), then ends it. Ran without a
// window manager, the program's own window is a child of the root.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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
constexpr unsigned long kWhite = 0xFFFFFF;

bool TextShown(Display* display, Window window) {
    XImage* image = XGetImage(display, window, kClockLeft, 0, kClockWidth, kClockHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool white = false;
    for (int y = 0; y < kClockHeight && !white; ++y) {
        for (int x = 0; x < kClockWidth && !white; ++x) {
            white = (XGetPixel(image, x, y) & kWhite) == kWhite;
        }
    }
    XDestroyImage(image);
    return white;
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
    Window mapped = 0;
    while (mapped == 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) mapped = event.xmap.window;
    }
    while (!TextShown(display, mapped)) usleep(200);
    std::printf("%.2f\n", NowMs() - start);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
