// A fresh empty folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace trevalo::testing_support {

class TTempFolder {
 public:
  TTempFolder() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("trevalo-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directory(path_);
  }
  // Not copyable, since the destructor of one copy would delete the folder while the other still
  // used it.
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder() {
    // The overload with an error code does not report a failed removal by throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  // The UTF-8 path of `name` inside the folder.
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

  // Lists direct entries only, in no particular order, so sort before comparing several names.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the function returns.
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace trevalo::testing_support
