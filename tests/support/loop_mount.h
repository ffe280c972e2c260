// A small file system image of one kind, made by its mkfs program and loop-mounted for one test,
// for behaviour that only some file systems show (POSIX, as root). When it cannot be made, the
// reason says why, for the test to skip with.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace trevalo::testing_support {

class TLoopMount {
 public:
  // Makes an image of `megabytes` in `folder` with `mkfs` (a command that takes the image's path
  // last, such as "mkfs.ext4 -q -F -I 128"), and mounts it as `type` at folder/mnt.
  TLoopMount(const std::filesystem::path& folder, const std::string& mkfs, const std::string& type,
             int megabytes = 64)
      : point_(folder / "mnt") {
    if (::geteuid() != 0) {
      skipReason = "mounting a " + type + " image needs root";
      return;
    }
    if (!KernelKnows(type)) {
      skipReason = "this kernel has no " + type + " file system (/proc/filesystems)";
      return;
    }
    const std::filesystem::path image = folder / ("image." + type);
    std::filesystem::create_directory(point_);
    const std::string quiet = " >/dev/null 2>&1";
    if (std::system(
            ("truncate -s " + std::to_string(megabytes) + "M '" + image.string() + "'" + quiet)
                .c_str()) != 0 ||
        std::system((mkfs + " '" + image.string() + "'" + quiet).c_str()) != 0) {
      skipReason = "'" + mkfs + "' could not make a " + type + " image (is it installed?)";
      return;
    }
    if (std::system(("mount -t " + type + " -o loop '" + image.string() + "' '" + point_.string() +
                     "'" + quiet)
                        .c_str()) != 0) {
      skipReason = "a " + type + " image could not be loop-mounted here";
      return;
    }
    mounted_ = true;
  }
  TLoopMount(const TLoopMount&) = delete;
  TLoopMount& operator=(const TLoopMount&) = delete;
  ~TLoopMount() {
    if (mounted_) ::umount2(point_.c_str(), MNT_DETACH);
  }

  // Where the file system is mounted.
  const std::filesystem::path& path() const { return point_; }

  std::optional<std::string> skipReason;

 private:
  static bool KernelKnows(const std::string& type) {
    std::ifstream known("/proc/filesystems");
    for (std::string line; std::getline(known, line);) {
      if (line.ends_with("\t" + type)) return true;
    }
    return false;
  }

  std::filesystem::path point_;
  bool mounted_ = false;
};

}  // namespace trevalo::testing_support
