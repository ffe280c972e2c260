// Which file a path names, as the system tells files apart: two paths name the same file when
// their identities are equal, however they are spelled (links, "./", case on Windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trevalo {

struct TFileIdentity {
  std::uint64_t volume = 0;  // POSIX: st_dev; Windows: the volume's serial number
  std::uint64_t file = 0;    // POSIX: st_ino; Windows: the file index

  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

struct TFileIdentityHash {
  std::size_t operator()(const TFileIdentity& identity) const noexcept {
    return std::hash<std::uint64_t>()(identity.file * 0x9E3779B97F4A7C15u ^ identity.volume);
  }
};

// The identity of the file or folder at the UTF-8 path, symbolic links followed; none when
// nothing is there or the system does not tell (no permission to look).
std::optional<TFileIdentity> FileIdentityOf(const std::string& path);

// The identity of the file that standard output writes to, when that is a file on a disk (a
// regular file, as after "> FILE" or ">> FILE"); none for a terminal, a pipe or a device.
std::optional<TFileIdentity> StandardOutputFileIdentity();

// A file name (UTF-8, no folder) as the system compares names within one folder, so that two
// names of one file give the same text: on Windows without trailing dots and spaces, which the
// system drops, and in upper case, since names that differ only in case name one file there;
// elsewhere the name unchanged. (File systems that fold case on Linux, such as vfat, are not
// seen here: a check of the file itself must catch them.)
std::string FileNameKey(std::string_view name);

}  // namespace trevalo
