#include "platform/detail/own_descriptor_posix.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <string_view>

#include "engine/path_pieces.h"

namespace trevalo {

namespace {

// As many links as the system follows in one path.
constexpr int MaxLinks = 40;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The folder as the system resolves it, or "" when it cannot.
std::string Resolved(const std::string& folder) {
  const std::unique_ptr<char, decltype(&::free)> real(::realpath(folder.c_str(), nullptr), &::free);
  return real ? std::string(real.get()) : std::string();
}

// True for /proc/PID/fd and /proc/PID/task/TID/fd of this process.
bool IsOwnDescriptorFolder(std::string_view folder) {
  const std::string process = "/proc/" + std::to_string(::getpid());
  if (!folder.starts_with(process)) return false;
  folder.remove_prefix(process.size());
  if (folder == "/fd") return true;
  if (!folder.starts_with("/task/") || !folder.ends_with("/fd")) return false;
  folder.remove_prefix(6);
  folder.remove_suffix(3);
  return AllDigits(folder);
}

// The link's target, or "" when `path` is no symbolic link.
std::string LinkTarget(const std::string& path) {
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {};
  std::string target(PATH_MAX, '\0');
  const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return {};
  target.resize(static_cast<std::size_t>(n));
  return target;
}

}  // namespace

std::optional<int> OwnDescriptorNamedBy(const std::string& path) {
  std::string current = path;
  for (int link = 0; link <= MaxLinks; ++link) {
    const std::string prefix(FolderPrefixOfPath(current, TPathStyle::Posix));
    const std::string name(FileNameOfPath(current, TPathStyle::Posix));
    if (AllDigits(name) && IsOwnDescriptorFolder(Resolved(prefix.empty() ? "." : prefix))) {
      int fd = -1;
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), fd);
      if (error == std::errc() && end == name.data() + name.size()) return fd;
      return std::nullopt;
    }
    const std::string target = LinkTarget(current);
    if (target.empty()) return std::nullopt;
    // A relative target is relative to the link's folder.
    current = target.starts_with('/') ? target : prefix + target;
  }
  return std::nullopt;
}

}  // namespace trevalo
