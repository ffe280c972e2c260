// Whole files as bytes, for tests that make inputs and check outputs; paths are UTF-8.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace trevalo::testing_support {

// The file's bytes; empty when it cannot be read.
inline std::string ReadBytes(std::string_view path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(std::string_view path, std::string_view bytes) {
  std::ofstream(PathOf(path), std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// A copy of a file of tests/fixtures at `target`, its folders made as needed; `target`.
inline std::string CopyFixture(std::string_view fixture, const std::string& target) {
  const std::filesystem::path to = PathOf(target);
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(std::filesystem::path(TREVALO_FIXTURES) / PathOf(fixture), to,
                             std::filesystem::copy_options::overwrite_existing);
  return target;
}

}  // namespace trevalo::testing_support
