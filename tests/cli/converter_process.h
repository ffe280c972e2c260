// Runs the built trevalo-convert as a child process and collects its exit status and the
// bytes it wrote to standard output and standard error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/support/file_bytes.h"

namespace trevalo::testing_support {

struct TProgramRun {
  int exitCode = -1;  // -1 when the program did not end normally
  std::string out;
  std::string err;
  std::size_t peakMemory = 0;  // the child's peak resident memory in bytes (POSIX only)
};

struct TRunConditions {
  // Where standard output goes; empty: into a file that becomes TProgramRun::out.
  std::filesystem::path stdoutPath;
  // Standard output appends to stdoutPath (">>") instead of replacing what it holds (">").
  bool appendToStdout = false;
#ifndef _WIN32
  // RLIMIT_FSIZE in bytes for the child, which ignores SIGXFSZ so that a write fails instead.
  std::optional<rlim_t> fileSizeLimit;
#endif
};

#ifdef _WIN32

inline std::wstring QuotedArgument(const std::wstring& arg) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

inline HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs the program with its standard output and error going to these files; its exit status
// (and peak memory) only.
inline TProgramRun RunWithOutputs(const std::filesystem::path& program,
                                  const std::vector<std::string>& args,
                                  const std::filesystem::path& outPath,
                                  const std::filesystem::path& errPath,
                                  const TRunConditions& conditions) {
  std::wstring commandLine = QuotedArgument(program.wstring());
  for (const std::string& arg : args) {
    commandLine += L" " + QuotedArgument(PathOf(arg).wstring());
  }
  const HANDLE in = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = conditions.appendToStdout
                         ? InheritableFile(outPath, FILE_APPEND_DATA, OPEN_ALWAYS)
                         : InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  TProgramRun run;
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     nullptr, &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) run.exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  return run;
}

#else

inline TProgramRun RunWithOutputs(const std::filesystem::path& program,
                                  const std::vector<std::string>& args,
                                  const std::filesystem::path& outPath,
                                  const std::filesystem::path& errPath,
                                  const TRunConditions& conditions) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out =
        open(outPath.c_str(), O_WRONLY | O_CREAT | (conditions.appendToStdout ? O_APPEND : O_TRUNC),
             0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (conditions.fileSizeLimit) {
      const rlimit limit{*conditions.fileSizeLimit, *conditions.fileSizeLimit};
      signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  TProgramRun run;
  int status = 0;
  rusage usage{};
  if (child > 0 && wait4(child, &status, 0, &usage) == child) {
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.peakMemory = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  }
  return run;
}

#endif

// Runs the program with `args`; what it writes is captured in files of `captureDir`.
inline TProgramRun RunProgram(const std::filesystem::path& program,
                              const std::vector<std::string>& args,
                              const std::filesystem::path& captureDir,
                              const TRunConditions& conditions = {}) {
  const std::filesystem::path outPath =
      conditions.stdoutPath.empty() ? captureDir / "stdout" : conditions.stdoutPath;
  const std::filesystem::path errPath = captureDir / "stderr";
  TProgramRun run = RunWithOutputs(program, args, outPath, errPath, conditions);
  if (conditions.stdoutPath.empty()) run.out = ReadBytes(Utf8Of(outPath));
  run.err = ReadBytes(Utf8Of(errPath));
  return run;
}

}  // namespace trevalo::testing_support
