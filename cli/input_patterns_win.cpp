// windows.h must come before the other Windows headers.
#include <windows.h>

#include <algorithm>

#include "cli/input_patterns.h"
#include "engine/path_pieces.h"
#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"

namespace trevalo {

namespace {

// Owns one search handle and closes it on every way out, including an exception while names are
// collected. Copying is deleted because two owners would close the same handle twice.
class TFind {
 public:
  explicit TFind(HANDLE handle) : handle_(handle) {}
  ~TFind() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  TFind(const TFind&) = delete;
  TFind& operator=(const TFind&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Names in the order NTFS lists a folder: ignoring case, and by code unit where only case
// differs.
bool ComesFirst(const std::wstring& a, const std::wstring& b) {
  // Equal apart from case is not yet a tie: "a.idx" and "A.idx" go on to the code unit comparison,
  // where 'A' (0x41) puts "A.idx" first.
  const int ignoringCase = CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE);
  return ignoringCase != CSTR_EQUAL ? ignoringCase == CSTR_LESS_THAN : a < b;
}

}  // namespace

std::vector<std::string> ExpandInputPattern(const std::string& input) {
  const std::string folder(FolderPrefixOfPath(input));
  // The search starts after the folder part, so a '*' in a folder name does not make a pattern.
  if (input.find_first_of("*?", folder.size()) == std::string::npos) return {input};

  WIN32_FIND_DATAW found{};
  const TFind find(FindFirstFileW(win::SystemPath(input).c_str(), &found));
  std::vector<std::wstring> names;
  if (find.get() != INVALID_HANDLE_VALUE) {
    // FindFirstFileW has already filled `found` with the first match, so the body runs before
    // FindNextFileW.
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
    } while (FindNextFileW(find.get(), &found));
  }
  if (names.empty()) return {input};
  std::sort(names.begin(), names.end(), ComesFirst);
  std::vector<std::string> files;
  for (const std::wstring& name : names)
    files.push_back(folder + win::Utf8FromWide(name));
  return files;
}

}  // namespace trevalo
