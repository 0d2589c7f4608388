// A test tool for the scripts that drive the real program: asks a window to close the way a
// window manager's close button does (a WM_DELETE_WINDOW message), so the program goes through
// its own leaving, prompts included, rather than being killed or losing its window under it.
//
// usage: grimsell_close_request <window id>
// Exits 0 once the message is sent, 2 on bad arguments, 1 when the display or window can't be
// reached.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool window_gone = false;

int note_error(Display*, XErrorEvent* event) {
  if (event->error_code == BadWindow) window_gone = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grimsell_close_request <window id>\n");
    return 2;
  }
  char* end = nullptr;
  errno = 0;
  const unsigned long id = std::strtoul(argv[1], &end, 0);
  if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
    std::fprintf(stderr, "not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "the display can't be reached\n");
    return 1;
  }
  XSetErrorHandler(note_error);
  const Window window = static_cast<Window>(id);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  // The round trip brings back an error for a window that isn't there.
  XSync(display, False);
  XCloseDisplay(display);
  if (window_gone) {
    std::fprintf(stderr, "no window %s\n", argv[1]);
    return 1;
  }
  return 0;
}
