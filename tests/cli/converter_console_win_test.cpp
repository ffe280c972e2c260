// trevalo-convert.exe writing into a real console whose code page is 866, as cmd.exe on a Russian
// system has it: its messages and the TXT list read as text there, not as the bytes of another
// code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli/console_text_win.h"
#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"

namespace trevalo::win {
namespace {

// A console of this process for the life of the object, with the code page of a Russian cmd.exe.
// The C runtime's standard streams stay ctest's pipes; the system's standard handles become the
// console's while it lives, and it closes them when it goes.
class TRussianConsole {
 public:
  TRussianConsole() {
    FreeConsole();
    made_ = AllocConsole() != FALSE;
    if (made_) SetConsoleOutputCP(866);
    screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  ~TRussianConsole() {
    if (screen_ != INVALID_HANDLE_VALUE) CloseHandle(screen_);
    FreeConsole();
  }
  TRussianConsole(const TRussianConsole&) = delete;
  TRussianConsole& operator=(const TRussianConsole&) = delete;

  bool Made() const { return made_ && screen_ != INVALID_HANDLE_VALUE; }
  HANDLE Screen() const { return screen_; }

  // Everything the console shows, line by line without the padding at their ends.
  std::string Shown() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    std::string shown;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
      std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
      DWORD read = 0;
      ReadConsoleOutputCharacterW(screen_, line.data(), static_cast<DWORD>(line.size()), {0, row},
                                  &read);
      line.resize(read);
      line.erase(line.find_last_not_of(L' ') + 1);
      shown += Utf8FromWide(line) + "\n";
    }
    return shown;
  }

 private:
  bool made_ = false;
  HANDLE screen_ = INVALID_HANDLE_VALUE;
};

// Runs trevalo-convert.exe with these arguments, its standard output and error the console's.
DWORD Convert(const TRussianConsole& console, const std::wstring& arguments) {
  std::wstring command = L"\"" + WideFromUtf8(TREVALO_CONVERT_PROGRAM) + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = console.Screen();
  startup.hStdError = console.Screen();
  SetHandleInformation(console.Screen(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "cannot start trevalo-convert: " << SystemErrorText(GetLastError());
    return 99;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 99;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

std::wstring Fixture(const char* name) {
  return L"\"" + WideFromUtf8(std::string(TREVALO_FIXTURES) + "/" + name) + L"\"";
}

TEST(ConverterConsoleWinTest, MessagesAndTheListReadAsTextOnARussianConsole) {
  const TRussianConsole console;
  ASSERT_TRUE(console.Made()) << "no console: " << SystemErrorText(GetLastError());
  // The TXT list to standard output in Windows-1251, the point ID in Cyrillic letters.
  EXPECT_EQ(Convert(console, L"--codepage 1251 " + Fixture("cyrillic_point_id_cp1251.idx")), 0u);
  // The no-data message to standard error in UTF-8.
  EXPECT_EQ(Convert(console, L"--codepage 1251 " + Fixture("no_database_row.idx")), 1u);
  const std::string shown = console.Shown();
  EXPECT_NE(shown.find("\n     Рп1 2000.250 1000.500 100.125\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Подходящих строк в файле не найдено."), std::string::npos) << shown;
}

TEST(ConverterConsoleWinTest, ACharacterSplitBetweenTwoFlushesShowsWhole) {
  const TRussianConsole console;
  ASSERT_TRUE(console.Made()) << "no console: " << SystemErrorText(GetLastError());
  {
    TConsoleText text(console.Screen(), CodePageUtf8);
    std::ostream out(&text);
    out << "\xD0" << std::flush;  // the first byte of "Ж"
    out << "\x96ук\n" << std::flush;
  }
  EXPECT_NE(console.Shown().find("Жук\n"), std::string::npos) << console.Shown();
}

}  // namespace
}  // namespace trevalo::win
