// The real dialogs of the Win32 window under Wine: each is answered from a timer that runs inside
// its modal loop, finds it among the windows owned by the main window, reads it and closes it.
#include "ui/win32/dialogs_win.h"

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_identity.h"
#include "platform/wide_text_win.h"
#include "platform/windows_path.h"
#include "tests/support/file_bytes.h"
#include "tests/support/long_folders_win.h"
#include "tests/support/owned_dialog_win.h"
#include "ui/win32/form_view_win.h"
#include "workflow/form1.h"

namespace trevalo::win {
namespace {

constexpr int MessageText = 0xFFFF;  // a message box's text
constexpr int FilterBox = 1136;      // a file dialog's filter list

std::string Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

// Whether the box shows an icon (the ids of its parts differ between Windows and Wine).
bool HasIcon(HWND box) {
  bool found = false;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM parameter) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (IsWindowVisible(child) && _wcsicmp(name, L"Static") == 0 &&
            (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0) {
          *reinterpret_cast<bool*>(parameter) = true;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND OwnedDialog(HWND owner) {
  return testing_support::OwnedDialog(owner, testing_support::TDialogSearch::ThisThread);
}

// Runs `show`, which opens a modal dialog owned by `owner`; `answer` is called with the dialog
// once it is visible and must close it. Fails when no dialog shows within 30 s.
void AnswerDialog(HWND owner, const std::function<void()>& show,
                  const std::function<void(HWND)>& answer) {
  static HWND owner_;
  static const std::function<void(HWND)>* answer_;
  static std::chrono::steady_clock::time_point deadline_;
  owner_ = owner;
  answer_ = &answer;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
    if (HWND dialog = OwnedDialog(owner_)) {
      KillTimer(nullptr, id);
      (*answer_)(dialog);
    } else if (std::chrono::steady_clock::now() > deadline_) {
      KillTimer(nullptr, id);
      ADD_FAILURE() << "no dialog showed";
    }
  });
  show();
  KillTimer(nullptr, timer);
}

class DialogsWinTest : public testing::Test {
 protected:
  DialogsWinTest() {
    dialogs.SetOwner(view.Window());
    view.Show(SW_SHOWNOACTIVATE);
  }

  TWin32Dialogs dialogs;
  TWin32FormView view{dialogs, false};
  TForm1 form{dialogs, view};
};

TEST_F(DialogsWinTest, MessagesAreTitledTrevaloAndOnlyErrorsCarryAnIcon) {
  struct TSeen {
    std::string title, text;
    bool icon = false;
  };
  const auto seenBy = [&](const std::function<void()>& show) {
    TSeen seen;
    AnswerDialog(view.Window(), show, [&](HWND box) {
      seen.title = Text(box);
      seen.text = Text(GetDlgItem(box, MessageText));
      seen.icon = HasIcon(box);
      PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    return seen;
  };

  const TSeen about = seenBy([&] { SendMessageW(view.Control(idBtnAbout), BM_CLICK, 0, 0); });
  EXPECT_EQ(about.title, "Trevalo");
  EXPECT_EQ(about.text.rfind("Экспорт списка координат и высот MEAS и FIXиз *.idx в *.txt, "
                             "версия " TREVALO_VERSION "\r\n",
                             0),
            0u)
      << about.text;
  EXPECT_FALSE(about.icon);

  // <b> stays as typed: a message box knows no rich text.
  const TSeen error = seenBy([&] { dialogs.ShowError("Stream <b>write</b> error"); });
  EXPECT_EQ(error.title, "Trevalo");
  EXPECT_EQ(error.text, "Stream <b>write</b> error");
  EXPECT_TRUE(error.icon);  // the only icon a message of ours can have
}

TEST_F(DialogsWinTest, WhileAMessageIsOpenThePreviewTakesNoInput) {
  view.ShowPreview("Выходной файл — a.idx", {"1", "P1 1.000 2.000 3.000"});
  bool previewEnabled = true;
  AnswerDialog(
      view.Window(), [&] { dialogs.ShowMessage("x"); },
      [&](HWND box) {
        previewEnabled = IsWindowEnabled(view.Preview());
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
      });
  EXPECT_FALSE(previewEnabled);
  EXPECT_TRUE(IsWindowEnabled(view.Preview()));
}

// The folder a file dialog shows.
std::wstring FolderShown(HWND dialog) {
  std::vector<wchar_t> folder(32768, L'\0');
  SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(folder.data()));
  return folder.data();
}

TEST_F(DialogsWinTest, TheOpenDialogStartsInDocumentsOffersTheFiltersAndCancelChangesNothing) {
  // The current folder holds a .txt file, as the folder of an installed Trevalo does
  // (readme.txt) when the program is started there: the first open dialog shows the user's
  // Documents all the same.
  const testing_support::TTempFolder programFolder;
  testing_support::WriteBytes(programFolder / "readme.txt", "Trevalo");
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryW(programFolder.path().c_str()));
  std::vector<std::string> filters;
  LRESULT selected = -1;
  std::wstring folder;
  bool readOnlyBox = true;
  AnswerDialog(
      view.Window(), [&] { SendMessageW(view.Control(idBtnOpen), BM_CLICK, 0, 0); },
      [&](HWND dialog) {
        const HWND box = GetDlgItem(dialog, FilterBox);
        for (LRESULT i = 0; i < SendMessageW(box, CB_GETCOUNT, 0, 0); ++i) {
          wchar_t item[128] = {};
          SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
          filters.push_back(Utf8FromWide(item));
        }
        selected = SendMessageW(box, CB_GETCURSEL, 0, 0);
        folder = FolderShown(dialog);
        const HWND readOnly = GetDlgItem(dialog, chx1);
        readOnlyBox = readOnly && IsWindowVisible(readOnly);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      });
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(filters, (std::vector<std::string>{"Файлы данных", "Все файлы"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(Utf8FromWide(folder), Utf8FromWide(DocumentsFolder()));
  EXPECT_FALSE(readOnlyBox) << "a «Только для чтения» box, which means nothing here";
  EXPECT_EQ(form.FileName(), "");
  EXPECT_EQ(Text(view.Control(idLabel1)), "  Файл не выбран");
}

// A file loaded from a folder of 300 characters makes that the folder both dialogs start in,
// which is longer than the dialogs' own room: neither ends the program, and each starts in that
// folder (given in its short form, where the shell finds it so) or in the user's Documents (under
// Wine, whose shell finds no short names).
TEST_F(DialogsWinTest, DialogsGivenAFolderLongerThanTheyTakeStartWhereTheyCan) {
  const testing_support::TTempFolder base;
  const testing_support::TLongFolders long300(
      L"\\\\?\\" + base.path().wstring(),
      {std::wstring(100, L'п'), std::wstring(100, L'р'), std::wstring(100, L'с')});
  const std::string folder = ClassicPath(Utf8FromWide(long300.Deepest()));
  ASSERT_GE(WideFromUtf8(folder).size(), 300u);
  ASSERT_TRUE(FileIdentityOf(folder));
  EXPECT_EQ(DialogStartFolder(testing_support::Utf8Of(base.path())), base.path().wstring())
      << "a folder the dialogs take is given as it is";
  for (const bool save : {false, true}) {
    TFileDialogSettings settings;
    settings.filter = "Все файлы|*.*";
    settings.initialDir = folder;
    settings.fileName = save ? "итог.txt" : "";
    std::wstring shown;
    AnswerDialog(
        view.Window(),
        [&] { save ? dialogs.ChooseFileToSave(settings) : dialogs.ChooseFileToOpen(settings); },
        [&](HWND dialog) {
          shown = FolderShown(dialog);
          PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    const std::optional<TFileIdentity> shownIdentity = FileIdentityOf(Utf8FromWide(shown));
    EXPECT_TRUE(shownIdentity == FileIdentityOf(folder) ||
                shownIdentity == FileIdentityOf(Utf8FromWide(DocumentsFolder())))
        << (save ? "save" : "open") << " dialog in " << Utf8FromWide(shown);
  }
}

TEST(DialogFilterTest, SplitsEntriesAtBarsAndEndsWithTwoNuls) {
  EXPECT_EQ(DialogFilter("Текстовый файл|*.txt|CSV (Excel)|*.csv"),
            std::wstring(L"Текстовый файл\0*.txt\0CSV (Excel)\0*.csv\0\0", 40));
}

}  // namespace
}  // namespace trevalo::win
