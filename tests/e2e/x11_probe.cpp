// Reads what the X server knows of a client's window, and asks it to close the way a window manager
// would (WM_DELETE_WINDOW), so end-to-end tests need no window manager.
//
//   x11_probe find <pid> <timeout-ms>   prints the id of the pid's largest mapped top-level window
//   x11_probe size <window>             prints "<width>x<height>"
//   x11_probe min-size <window>         prints the minimum size hint "<width>x<height>", or "none"
//   x11_probe close <window>            sends WM_DELETE_WINDOW
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining, &data) == Success
        && data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// Windows come and go while a program starts; a window that vanished between two requests is skipped,
// not a reason to stop.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

Window findWindow(Display *display, long pid)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window best = 0;
    long bestArea = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (windowPid(display, children[i]) != pid)
            continue;
        const long area = long(attributes.width) * attributes.height;
        if (area > bestArea) {
            bestArea = area;
            best = children[i];
        }
    }
    if (children)
        XFree(children);
    return best;
}

int usage()
{
    std::fputs("usage: x11_probe find <pid> <timeout-ms> | size <window> | min-size <window> | close <window>\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("x11_probe: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    const char *command = argv[1];
    if (std::strcmp(command, "find") == 0 && argc == 4) {
        const long pid = std::atol(argv[2]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atol(argv[3]));
        while (std::chrono::steady_clock::now() < deadline) {
            if (const Window window = findWindow(display, pid)) {
                std::printf("0x%lx\n", window);
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    if (std::strcmp(command, "size") == 0) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes))
            return 1;
        std::printf("%dx%d\n", attributes.width, attributes.height);
        return 0;
    }
    if (std::strcmp(command, "min-size") == 0) {
        XSizeHints hints;
        long supplied = 0;
        if (!XGetWMNormalHints(display, window, &hints, &supplied) || !(hints.flags & PMinSize))
            std::puts("none");
        else
            std::printf("%dx%d\n", hints.min_width, hints.min_height);
        return 0;
    }
    if (std::strcmp(command, "close") == 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        // A round trip, so the server has delivered the message before this process lets go of the display.
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    return usage();
}
