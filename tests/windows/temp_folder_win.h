// Windows test helpers: a fresh folder with a Cyrillic name, and UTF-8 <-> path conversion.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trevalo::testing_support {

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

inline std::filesystem::path PathOf(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A fresh empty folder named with Cyrillic letters, removed with its content afterwards.
class TCyrillicTempFolder {
 public:
  TCyrillicTempFolder()
      : path_(std::filesystem::temp_directory_path() /
              PathOf("trevalo-съёмка-" + std::to_string(GetCurrentProcessId()) + "-" +
                     std::to_string(GetTickCount64()))) {
    std::filesystem::create_directory(path_);
  }
  TCyrillicTempFolder(const TCyrillicTempFolder&) = delete;
  TCyrillicTempFolder& operator=(const TCyrillicTempFolder&) = delete;
  ~TCyrillicTempFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  // The UTF-8 path of `name` (UTF-8) inside the folder.
  std::string operator/(std::string_view name) const { return Utf8Of(path_ / PathOf(name)); }

  // The names in the folder, as UTF-8, read through the wide system calls.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(Utf8Of(entry.path().filename()));
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace trevalo::testing_support
