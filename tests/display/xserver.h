// A private X server for a test: Xvfb picks a free display and tells it on a pipe, so that
// parallel tests never share one. Ended by its pid.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace zutest {

// Starts argv as a child process; its pid, or -1.
inline pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Runs a command to its end; its exit status, or -1.
inline int Run(const std::vector<std::string>& args) {
  pid_t pid = Spawn(args);
  if (pid < 0) return -1;
  int st = 0;
  if (waitpid(pid, &st, 0) != pid) return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline bool HaveProgram(const char* name) {
  std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

class XServer {
 public:
  // Starts Xvfb; display() is empty when it could not start.
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
      close(fds[0]);
      return;
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }
  // Ends the server now, as a crash of it would look to its clients.
  void Kill() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A server for a test suite, made the display the library opens; null when Xvfb is missing.
inline XServer* StartSuiteServer() {
  if (!HaveProgram("Xvfb")) return nullptr;
  auto* server = new XServer;
  if (!server->display().empty()) {
    setenv("DISPLAY", server->display().c_str(), 1);
    unsetenv("ZU_DISPLAY");
  }
  return server;
}

// A suite of cases on its own server: started before the first case, stopped after the last.
class XSuite : public ::testing::Test {
 protected:
  // Starts the suite's server; false when there is none to draw on.
  static bool StartServer() {
    server_ = StartSuiteServer();
    return Running();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static bool Running() { return server_ && !server_->display().empty(); }

  static inline XServer* server_ = nullptr;
};

}  // namespace zutest
