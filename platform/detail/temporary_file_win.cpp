/*
 * Creates a save's temporary file in the target's own folder, under a name made of the target's
 * name, the process id and a counter. CREATE_NEW checks for the name and creates the file in one
 * step, so a file already there is never opened or emptied; the counter moves on instead. The
 * constructor either returns with an open file or throws.
 */
#include "platform/detail/temporary_file_win.h"

#include <cstddef>

#include "platform/detail/file_errors.h"
#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"

namespace trevalo::win {

namespace {

// Keeps "~NAME.PID.N.tmp" within the limit of 255 UTF-16 units of a file name.
constexpr std::size_t TempNameStemUnits = 200;

}  // namespace

TTemporaryFile::TTemporaryFile(const std::wstring& target, const std::string& userPath) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  std::wstring name = slash == std::wstring::npos ? target : target.substr(slash + 1);
  if (name.size() > TempNameStemUnits) {
    // Not between the two halves of a surrogate pair.
    const bool splitsPair =
        name[TempNameStemUnits - 1] >= 0xD800 && name[TempNameStemUnits - 1] <= 0xDBFF;
    // With a high surrogate at index 199 the name is cut to 199 units instead of 200.
    name.resize(TempNameStemUnits - (splitsPair ? 1 : 0));
  }
  const std::wstring stem = folder + L"~" + name + L"." + std::to_wstring(GetCurrentProcessId());
  for (unsigned attempt = 0;; ++attempt) {
    path_ = stem + L"." + std::to_wstring(attempt) + L".tmp";
    file_.Reset(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file_.valid()) return;
    const DWORD error = GetLastError();
    // Attempts 0 to 99 give 100 names; any other error throws at once.
    if (error != ERROR_FILE_EXISTS || attempt == 99) {
      throw CreateError(userPath, SystemErrorText(error));
    }
  }
}

}  // namespace trevalo::win
