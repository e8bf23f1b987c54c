// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Starts a program on the X display and prints how long it took to map its
// first window, in milliseconds, and its resident memory in kB a while after.
// Watching the root window's map events sees the map as it happens, with no
// polling that would take the program's processor time.
//
//   startup_probe SETTLE_MS PROGRAM [ARGUMENT...]    prints "MS KB"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The process that owns a window, as Qt records it on each top-level window.
long WindowPid(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) == Success && data && items == 1 && format == 32)
    pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return pid;
}

// Waits for a window of process `pid` to be mapped; false when the process
// ends first or nothing shows within 30 s.
bool WaitForMap(Display* display, pid_t pid) {
  const auto limit = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < limit) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && WindowPid(display, event.xmap.window) == pid) return true;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 50);
  }
  return false;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_probe SETTLE_MS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_probe: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  if (!WaitForMap(display, pid)) {
    std::fprintf(stderr, "startup_probe: %s showed no window\n", argv[2]);
    kill(pid, SIGKILL);
    return 1;
  }
  const std::chrono::duration<double, std::milli> took = Clock::now() - start;
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
  const long kb = ResidentKb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %ld\n", took.count(), kb);
  return 0;
}
