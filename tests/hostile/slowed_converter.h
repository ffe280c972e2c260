// trevalo-convert slowed down at a chosen system call by strace's fault injection, so that a test
// changes the files it works on in a gap that is otherwise too short to hit.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <cstdlib>
#include <string>
#include <vector>

namespace trevalo::testing_support {

constexpr char Strace[] = "/usr/bin/strace";

// Starts trevalo-convert with `args` under strace, each call of the system call `call` held
// `microseconds` (on entering it, or on leaving it with `onExit`); standard error goes to
// `errPath`. The process id of strace, which ends as the converter ends.
inline pid_t StartSlowedConverter(const std::vector<std::string>& args, const std::string& errPath,
                                  const std::string& call, int microseconds, bool onExit) {
  std::vector<std::string> command = {
      Strace,
      "-o",
      "/dev/null",
      "-e",
      "trace=" + call,
      "-e",
      "inject=" + call + (onExit ? ":delay_exit=" : ":delay_enter=") + std::to_string(microseconds),
      TREVALO_CONVERT_PROGRAM};
  command.insert(command.end(), args.begin(), args.end());
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0) ::_exit(127);
    ::dup2(err, 2);
    // LeakSanitizer cannot work under ptrace; in a sanitizer build it would end the traced run.
    const char* const asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : command)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(Strace, argv.data());
    ::_exit(127);
  }
  return child;
}

// True once the converter that strace `tracer` runs is held in the system call numbered `call`
// (as /proc/PID/syscall tells), within 20 s; false when that cannot be seen. The converter's own
// process is strace's child.
inline bool WaitUntilHeldIn(pid_t tracer, long call) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::string children =
      "/proc/" + std::to_string(tracer) + "/task/" + std::to_string(tracer) + "/children";
  while (std::chrono::steady_clock::now() < deadline) {
    pid_t converter = 0;
    std::ifstream(children) >> converter;
    long current = -1;
    if (converter > 0) std::ifstream("/proc/" + std::to_string(converter) + "/syscall") >> current;
    if (current == call) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace trevalo::testing_support
