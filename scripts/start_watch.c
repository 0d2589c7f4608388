/* Watches an X display from the moment it starts a program until a time limit, and says when the
 * screen first changed (the window came up) and when it last changed (the window settled into
 * what it then shows). Used by start_time.sh to time the start of the real program from outside,
 * so that any build can be timed the same way, old or new.
 *
 *   start_watch DISPLAY LIMIT_MS PROGRAM [ARGS...]
 *
 * Prints one line: "first <ms> settled <ms> changes <n>", times in milliseconds from just before
 * the program was started. The program is ended (SIGTERM, then SIGKILL) at the limit. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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
    const double t = now_ms() - t0;
    if (t > limit) break;
    const uint64_t h = screen_hash(d, root, a.width, a.height);
    if (h != last) {
      if (first < 0) first = t;
      settled = t;
      ++changes;
      last = h;
    }
    usleep(2000);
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
