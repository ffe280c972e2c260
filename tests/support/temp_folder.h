// A fresh empty folder for one test, removed with everything in it afterwards, and the UTF-8
// <-> path conversion that keeps non-ASCII names intact on every system.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace trevalo::testing_support {

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// On Windows a path made from a plain std::string would read it in the ANSI code page.
inline std::filesystem::path PathOf(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The folder's name holds Cyrillic letters, so every test that writes into it also shows
// that such paths reach the system intact.
class TTempFolder {
 public:
  TTempFolder() {
    std::random_device device;
    do {
      path_ = std::filesystem::temp_directory_path() /
              PathOf("trevalo-съёмка-" + std::to_string(device()) + std::to_string(device()));
    } while (!std::filesystem::create_directory(path_));
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder() {
    std::error_code ignored;
    // On Windows a read-only file cannot be deleted; links are left alone, not their targets.
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
      if (!entry.is_symlink(ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  // The UTF-8 path of `name` (UTF-8) inside the folder.
  std::string operator/(std::string_view name) const { return Utf8Of(path_ / PathOf(name)); }

  // The names in the folder, as UTF-8.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(Utf8Of(entry.path().filename()));
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace trevalo::testing_support
