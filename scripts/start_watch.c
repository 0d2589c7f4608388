/* Watches an X display from the moment it starts a program until a time limit, and says when the
 * screen first changed (the window came up) and when it last changed (the window settled into
 * what it then shows). Used by start_time.sh to time the start of the real program from outside,
 * so that any build can be timed the same way, old or new.
 *
 *   start_watch DISPLAY LIMIT_MS PROGRAM [ARGS...]
 *
 * Prints one line: "first <ms> settled <ms> changes <n>", times in milliseconds from just before
 * the program was started. The program is ended (SIGTERM, then SIGKILL) at the limit.
 *
 * The screen is read only when the server says something was drawn on it (the DAMAGE extension,
 * through libXdamage when the system has it), and a change counts only when the pixels differ
 * from the last reading. Reading the whole screen every few milliseconds instead keeps the
 * server busy copying it out, and the program being timed waits behind those copies for its own
 * requests (tens of milliseconds over a start); that way is kept for a server without DAMAGE. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <dlfcn.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* libXdamage's calls and its one event, as its header declares them (the header is a development
 * package the system may lack; the library itself comes with every X desktop). */
typedef XID Damage;
typedef struct {
  int type;
  unsigned long serial;
  Bool send_event;
  Display* display;
  Drawable drawable;
  Damage damage;
  int level;
  Bool more;
  Time timestamp;
  XRectangle area;
  XRectangle geometry;
} DamageNotifyEvent;
enum { damage_notify = 0, damage_report_non_empty = 3 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static uint64_t screen_hash(Display* d, Window root, int w, int h) {
  XImage* im = XGetImage(d, root, 0, 0, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
  if (!im) return 0;
  uint64_t x = 1469598103934665603ull;
  const size_t n = (size_t)im->bytes_per_line * (size_t)h;
  const unsigned char* p = (const unsigned char*)im->data;
  for (size_t i = 0; i + 8 <= n; i += 8) {
    uint64_t v;
    memcpy(&v, p + i, 8);
    x = (x ^ v) * 1099511628211ull;
  }
  XDestroyImage(im);
  return x;
}

/* The root window's damage, through libXdamage: `base` is the extension's first event, -1 when
 * the display or the system has no DAMAGE (then the screen is polled). */
typedef struct {
  int base;
  Damage damage;
  void (*subtract)(Display*, Damage, XserverRegion, XserverRegion);
} Watch;

static Watch watch_damage(Display* d, Window root) {
  Watch w = {-1, 0, NULL};
  void* lib = dlopen("libXdamage.so.1", RTLD_NOW);
  if (!lib) return w;
  Bool (*query)(Display*, int*, int*) = NULL;
  Damage (*create)(Display*, Drawable, int) = NULL;
  *(void**)&query = dlsym(lib, "XDamageQueryExtension");
  *(void**)&create = dlsym(lib, "XDamageCreate");
  *(void**)&w.subtract = dlsym(lib, "XDamageSubtract");
  int base = 0, error = 0;
  if (!query || !create || !w.subtract || !query(d, &base, &error)) return w;
  w.damage = create(d, root, damage_report_non_empty);
  w.base = base;
  return w;
}

/* Waits for the display's next event up to `until` (ms since t0); true when one is there. */
static int wait_event(Display* d, double t0, double until) {
  if (XPending(d)) return 1;
  const double left = until - (now_ms() - t0);
  if (left <= 0) return 0;
  fd_set in;
  FD_ZERO(&in);
  FD_SET(ConnectionNumber(d), &in);
  struct timeval tv = {(time_t)(left / 1000.0), (suseconds_t)((long)left % 1000 * 1000)};
  return select(ConnectionNumber(d) + 1, &in, NULL, NULL, &tv) > 0 && XPending(d);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: start_watch DISPLAY LIMIT_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(argv[1]);
  if (!d) {
    fprintf(stderr, "start_watch: can't open display %s\n", argv[1]);
    return 2;
  }
  const double limit = atof(argv[2]);
  const Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  const Watch damage = watch_damage(d, root);
  /* A bare server leaves the pointer in the middle of the screen, over the window to come: what
   * lies under it there (a door's tooltip on a big plan) would show a while after the window has
   * settled and count as its last change. The pointer waits in the screen's corner instead. */
  XWarpPointer(d, None, root, 0, 0, 0, 0, a.width - 1, a.height - 1);
  XSync(d, False);
  /* The window of a program timed just before may still be going: the screen is taken as it
   * stands once nothing has been drawn on it for a tenth of a second. */
  if (damage.base >= 0) {
    for (double quiet_since = now_ms();;) {
      const double t = now_ms();
      if (t - quiet_since >= 100.0) break;
      if (!wait_event(d, t, 100.0)) continue;
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == damage.base + damage_notify) {
        damage.subtract(d, damage.damage, None, None);
        quiet_since = now_ms();
      }
    }
  }
  const uint64_t blank = screen_hash(d, root, a.width, a.height);

  const double t0 = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", argv[1], 1);
    char origin[32];
    snprintf(origin, sizeof origin, "%lld", (long long)(t0 * 1e6));
    setenv("GRIMSELL_START_TIMES", origin, 1);
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  uint64_t last = blank;
  double first = -1, settled = -1;
  int changes = 0;
  for (;;) {
    double t = now_ms() - t0;
    if (t > limit) break;
    if (damage.base >= 0) {
      if (!wait_event(d, t0, limit)) continue;
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != damage.base + damage_notify) continue;
      t = now_ms() - t0;
      /* The damage is cleared before the screen is read, so that drawing landing during the
       * reading is told by an event of its own and read again. */
      damage.subtract(d, damage.damage, None, None);
    }
    const uint64_t h = screen_hash(d, root, a.width, a.height);
    if (h != last) {
      if (first < 0) first = t;
      settled = t;
      ++changes;
      last = h;
    }
    if (damage.base < 0) usleep(2000);
  }
  kill(child, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(child, NULL, WNOHANG) == child) goto done;
    usleep(20000);
  }
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
done:
  printf("first %.0f settled %.0f changes %d\n", first, settled, changes);
  XCloseDisplay(d);
  return 0;
}
