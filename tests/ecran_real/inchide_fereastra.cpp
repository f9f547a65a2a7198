// Asks a program's windows to close, the way a window manager's close button
// does: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to each
// window whose _NET_WM_PID names the given process.
//
// Usage: inchide_fereastra PID     (on $DISPLAY)
// Exit: 0 sent, 1 no window of that process, 2 a window that does not take
// WM_DELETE_WINDOW, 3 bad use or no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

static Atom a_pid, a_protocoale, a_sterge;

static bool al_procesului(Display* d, Window w, unsigned long pid)
{
    Atom tip;
    int format;
    unsigned long n, rest;
    unsigned char* date = nullptr;
    if (XGetWindowProperty(d, w, a_pid, 0, 1, False, XA_CARDINAL, &tip, &format, &n, &rest, &date) != Success)
        return false;
    bool da = date != nullptr && tip == XA_CARDINAL && format == 32 && n == 1 &&
              *reinterpret_cast<unsigned long*>(date) == pid;
    if (date != nullptr) XFree(date);
    return da;
}

static bool ia_stergerea(Display* d, Window w)
{
    Atom* protocoale = nullptr;
    int n = 0;
    bool da = false;
    if (XGetWMProtocols(d, w, &protocoale, &n)) {
        for (int i = 0; i < n; i++) da = da || protocoale[i] == a_sterge;
        XFree(protocoale);
    }
    return da;
}

// Walks the whole window tree under w; returns how many windows got the message.
static int inchide(Display* d, Window w, unsigned long pid, bool& refuzat)
{
    int trimise = 0;
    if (al_procesului(d, w, pid)) {
        if (!ia_stergerea(d, w)) {
            std::fprintf(stderr, "inchide_fereastra: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
            refuzat = true;
        } else {
            XEvent e = {};
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = a_protocoale;
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(a_sterge);
            e.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, w, False, NoEventMask, &e);
            trimise++;
        }
    }
    Window radacina, parinte, *copii = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, w, &radacina, &parinte, &copii, &n)) {
        for (unsigned int i = 0; i < n; i++) trimise += inchide(d, copii[i], pid, refuzat);
        if (copii != nullptr) XFree(copii);
    }
    return trimise;
}

int main(int argc, char** argv)
{
    char* sfarsit = nullptr;
    unsigned long pid = argc == 2 ? std::strtoul(argv[1], &sfarsit, 10) : 0;
    if (pid == 0 || *sfarsit != '\0') {
        std::fprintf(stderr, "usage: inchide_fereastra PID\n");
        return 3;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "inchide_fereastra: cannot open display\n");
        return 3;
    }
    a_pid = XInternAtom(d, "_NET_WM_PID", False);
    a_protocoale = XInternAtom(d, "WM_PROTOCOLS", False);
    a_sterge = XInternAtom(d, "WM_DELETE_WINDOW", False);

    bool refuzat = false;
    int trimise = inchide(d, DefaultRootWindow(d), pid, refuzat);
    XSync(d, False);
    XCloseDisplay(d);
    if (refuzat) return 2;
    if (trimise == 0) {
        std::fprintf(stderr, "inchide_fereastra: no window of process %lu\n", pid);
        return 1;
    }
    return 0;
}
