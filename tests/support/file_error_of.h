// The text of the file error an action throws, for tests of reading and writing.
#pragma once

#include <string>

#include "platform/file_io.h"

namespace trevalo::testing_support {

// what() of the TFileError that `action` throws, or "no error" when it throws none.
std::string FileErrorOf(auto&& action) {
  try {
    action();
  } catch (const TFileError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace trevalo::testing_support
