// The manifests embedded in the built programs.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace trevalo {
namespace {

// The text of the program's manifest (resource 1 of type RT_MANIFEST), or "" without one.
std::string ManifestOf(const wchar_t* program) {
  const HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::string text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (const HGLOBAL loaded = LoadResource(module, found))
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
  }
  FreeLibrary(module);
  return text;
}

TEST(ManifestTest, BothProgramsDeclareLongPaths) {
  for (const wchar_t* program : {L"" TREVALO_CONVERT_PROGRAM, L"" TREVALO_WINDOW_PROGRAM}) {
    EXPECT_NE(ManifestOf(program).find("<longPathAware "
                                       "xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                                       "WindowsSettings\">true</longPathAware>"),
              std::string::npos)
        << program;
  }
}

}  // namespace
}  // namespace trevalo
