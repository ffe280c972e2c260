// The real Win32 window under Wine, driven through its controls (BM_CLICK, keys, a dropped file)
// with scripted dialogs: its design, focus order, file view, preview window and clipboard.
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/ui/win32/window_fixture_win.h"
#include "tests/workflow/window_messages.h"
#include "ui/win32/button_tips_win.h"
#include "ui/win32/dpi_win.h"

namespace trevalo::win {
namespace {

TEST_F(WindowWinTest, StartsWithTheDesignAt96Dpi) {
  // Every place in the table is in pixels, so at another DPI the comparisons would mean nothing;
  // the assertion ends the test there.
  ASSERT_EQ(WindowDpi(view.Window()), 96u) << "the places below are those at 96 DPI";
  EXPECT_EQ(Text(view.Window()), "Trevalo — версия " TREVALO_VERSION);
  RECT client;
  GetClientRect(view.Window(), &client);
  EXPECT_EQ(client.right, 967);
  EXPECT_EQ(client.bottom, 628);

  struct TExpected {
    TControlId id;
    const char* text;
    RECT place;  // in the parent's client area: left, top, right, bottom
    bool enabled;
    bool checked;
  };
  // The buttons and check boxes are children of idPanel1, so their tops count from the panel's top
  // edge: idBtnOpen at 16 lies 584 + 16 = 600 pixels down the main window. The memo ends at 592, 8
  // pixels below the panel's top.
  const TExpected parts[] = {
      {idLabel1, "  Файл не выбран", {0, 0, 967, 22}, true, false},
      {idMemo1, "", {0, 22, 967, 592}, true, false},
      {idPanel1, "", {0, 584, 967, 628}, true, false},
      {idBtnOpen, "Открыть файл...", {8, 16, 138, 41}, true, false},
      {idBtnSaveTxt, "Сохранить в *.txt", {144, 16, 274, 41}, false, false},
      {idBtnSaveCsv, "Сохранить в *.csv", {280, 16, 410, 41}, false, false},
      {idBtnNext, "Другой файл...", {416, 16, 546, 41}, false, false},
      {idBtnAbout, "About", {888, 16, 963, 41}, true, false},
      {idChkExportMEAS, "Экспорт MEAS", {592, 22, 689, 41}, true, true},
      {idChkExportFIX, "Экспорт FIX", {704, 22, 786, 41}, true, false},
  };
  for (const TExpected& part : parts) {
    SCOPED_TRACE(part.text);
    const HWND control = Part(part.id);
    EXPECT_EQ(Text(control), part.text);
    const RECT place = PlaceInParent(control);
    EXPECT_EQ(place.left, part.place.left);
    EXPECT_EQ(place.top, part.place.top);
    EXPECT_EQ(place.right, part.place.right);
    EXPECT_EQ(place.bottom, part.place.bottom);
    EXPECT_EQ(IsWindowEnabled(control) != 0, part.enabled);
    // The message goes to the label, list and panel as well; they are no check boxes, and the
    // table expects them not to answer BST_CHECKED.
    EXPECT_EQ(SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED, part.checked);
  }
  EXPECT_EQ(GetParent(Part(idBtnOpen)), Part(idPanel1));
  EXPECT_EQ(ListView_GetItemCount(Part(idMemo1)), 0);
  // With LVS_OWNERDATA the list view stores no line text and asks its parent for each line it
  // needs, so the item count alone tells it how long the file is.
  EXPECT_NE(GetWindowLongW(Part(idMemo1), GWL_STYLE) & LVS_OWNERDATA, 0);
}

TEST_F(WindowWinTest, TabFollowsTheDesignedFocusOrder) {
  // These three start disabled, and GetNextDlgTabItem passes over disabled controls, so without
  // this step they would be missing from the walk.
  for (TFormButton button :
       {TFormButton::btnSaveTxt, TFormButton::btnSaveCsv, TFormButton::btnNext})
    view.SetEnabled(button, true);
  std::vector<TControlId> order;
  for (const TPartDesign& part : MainWindowParts()) {
    if (TakesFocus(part.kind)) order.push_back(part.id);
  }
  // With the first id repeated at the end, n parts give n steps, and the last step checks the wrap
  // from the last part to the first.
  order.push_back(order.front());  // and round again
  HWND at = Part(order.front());
  for (std::size_t i = 1; i < order.size(); ++i) {
    // FALSE asks for the next control, not the previous one. The buttons sit inside the panel, and
    // the search enters a child window only if that has WS_EX_CONTROLPARENT, so this also covers
    // the panel's style.
    at = GetNextDlgTabItem(view.Window(), at, FALSE);
    EXPECT_EQ(GetDlgCtrlID(at), order[i]) << "step " << i;
  }
}

TEST_F(WindowWinTest, DisabledSaveButtonsIgnoreClicks) {
  Click(idBtnSaveTxt);
  Click(idBtnSaveCsv);
  Click(idBtnNext);
  // A handler that ran would have left a record in the scripted dialogs: the save buttons in
  // saveShown, idBtnNext in openShown.
  EXPECT_TRUE(dialogs.saveShown.empty());
  EXPECT_TRUE(dialogs.openShown.empty());
}

TEST_F(WindowWinTest, OpenShowsTheLinesTheStateAndThePreview) {
  const std::string path = OpenSurvey();

  const HWND memo = Part(idMemo1);
  // The survey's last line ends with a line break too, and that break must not add an empty eighth
  // item.
  EXPECT_EQ(ListView_GetItemCount(memo), SurveyLines);
  EXPECT_EQ(ItemText(memo, 0), "DATABASE");
  // A list view draws no tab: the view expands it; the line itself keeps it.
  EXPECT_EQ(ItemText(memo, 2), "\"P1\",   700.5,  300.125,        12.25,  MEAS;");
  // The file has four point lines, but the FIX check box starts unchecked, so F1 is left out and 3
  // are counted.
  EXPECT_EQ(Text(Part(idLabel1)), "Файл: " + path + "   (подготовлено строк данных: 3)");
  for (TControlId id : {idBtnSaveTxt, idBtnSaveCsv, idBtnNext})
    EXPECT_TRUE(IsWindowEnabled(Part(id)));

  const HWND preview = view.Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(IsWindowVisible(preview));
  // The preview is an owned top-level window, not a child: Windows keeps it above its owner, and
  // it can lie outside the owner's client area.
  EXPECT_EQ(GetWindow(preview, GW_OWNER), view.Window());
  EXPECT_EQ(Text(preview), "Выходной файл — съёмка.idx");
  RECT client;
  GetClientRect(preview, &client);
  EXPECT_EQ(client.right, 720);
  EXPECT_EQ(client.bottom, 480);
  RECT frame;
  GetWindowRect(preview, &frame);
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  // Left plus right is twice the centre, which avoids halving. The tolerance of 1 covers an odd
  // remainder: a 730 pixel frame in a 1001 pixel area starts at 135 and ends at 865, and the sums
  // are 1000 and 1001.
  EXPECT_NEAR(frame.left + frame.right, area.left + area.right, 1) << "centred across";
  EXPECT_NEAR(frame.top + frame.bottom, area.top + area.bottom, 1) << "centred down";

  const HWND text = view.PreviewText();
  EXPECT_NE(GetWindowLongW(text, GWL_STYLE) & ES_READONLY, 0);
  EXPECT_EQ(GetWindowLongW(text, GWL_STYLE) & (ES_AUTOHSCROLL | ES_AUTOVSCROLL),
            ES_AUTOHSCROLL | ES_AUTOVSCROLL)
      << "no wrap";
  // The first line is the number of points. Each point then has North before East, the reverse of
  // the survey's columns, with three decimals: East 700.5 and North 300.125 become "300.125
  // 700.500". No line break follows the last point.
  EXPECT_EQ(Text(text),
            "3\r\nP1 300.125 700.500 12.250\r\nP2 301.125 701.500 13.250\r\n"
            "P3 303.125 703.500 15.250");
}

TEST_F(WindowWinTest, ClosingThePreviewHidesItUntilTheNextList) {
  OpenSurvey();
  const HWND preview = view.Preview();
  // The default answer to WM_CLOSE destroys a window, so a handle that is still valid shows that
  // the preview only hides itself.
  SendMessageW(preview, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(preview));
  EXPECT_FALSE(IsWindowVisible(preview));

  OpenSurvey("второй.idx");
  // The same handle means that the hidden window is shown again with a new title, not replaced by
  // a second one.
  EXPECT_EQ(view.Preview(), preview);
  EXPECT_TRUE(IsWindowVisible(preview));
  EXPECT_EQ(Text(preview), "Выходной файл — второй.idx");
}

// A move to a monitor of another DPI: every part and the preview get fonts for it, and the fonts
// they had are freed, not leaked.
TEST_F(WindowWinTest, NewDpiGivesEveryPartNewFontsAndFreesTheOld) {
  OpenSurvey();
  const auto fontOf = [](HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  };
  const auto heightOf = [](HFONT font) {
    // GetObjectW returns 0 for a handle that is no longer a GDI object; the height is then 0,
    // which the check for a height above 0 catches.
    LOGFONTW description{};
    return GetObjectW(font, sizeof description, &description) ? description.lfHeight : 0;
  };
  // The preview's text is in another top-level window, which gets no WM_DPICHANGED in this test,
  // so the main window has to pass the new DPI on.
  const HWND parts[] = {Part(idLabel1), Part(idMemo1), Part(idBtnOpen), view.PreviewText()};
  // The old handles must be noted before the message, since afterwards the controls can no longer
  // tell them.
  std::vector<HFONT> before;
  for (HWND part : parts)
    before.push_back(fontOf(part));

  RECT frame;
  GetWindowRect(view.Window(), &frame);
  // wParam carries the DPI across and down, here 144, which is 150% of 96. lParam points to the
  // suggested frame; the present one will do, as the test checks fonts and not places.
  SendMessageW(view.Window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&frame));

  for (std::size_t i = 0; i < std::size(parts); ++i) {
    SCOPED_TRACE(i);
    const HFONT after = fontOf(parts[i]);
    EXPECT_NE(after, before[i]);
    // GetObjectType returns 0 for a handle that names no GDI object, which is how a deleted font
    // shows.
    EXPECT_EQ(GetObjectType(before[i]), 0u) << "the old font is still there";
    // A LOGFONT height is negative when it gives the character height without the internal
    // leading, so only its size is compared.
    const int height = std::abs(heightOf(after));
    EXPECT_GT(height, 0);
    if (parts[i] == Part(idLabel1)) {
      // 13 * 144 / 96 is 19.5, rounded up to 20.
      EXPECT_EQ(height, 20) << "13 pixels at 96 DPI, scaled";
    } else if (parts[i] == Part(idMemo1)) {
      // A point is 1/72 inch, so 10 * 144 / 72 is exactly 20.
      EXPECT_EQ(height, 20) << "10 points at 144 DPI";
    }
  }
  // The file view and the preview share one font handle, so it must be freed once, and only after
  // both have been given another.
  EXPECT_EQ(fontOf(view.PreviewText()), fontOf(Part(idMemo1)));
}

TEST_F(WindowWinTest, NextEmptiesTheWindowAndThePreviewWithItsTitle) {
  OpenSurvey();
  // The dialog ends without a path. The window is expected to be empty even so, which means that
  // the click drops the loaded file whether or not another is chosen.
  dialogs.openAnswers.push_back(std::nullopt);
  Click(idBtnNext);

  // Here the caption has no leading blanks, unlike the "  Файл не выбран" of a window that has not
  // yet opened a file.
  EXPECT_EQ(Text(Part(idLabel1)), "Файл не выбран");
  EXPECT_EQ(ListView_GetItemCount(Part(idMemo1)), 0);
  for (TControlId id : {idBtnSaveTxt, idBtnSaveCsv, idBtnNext})
    EXPECT_FALSE(IsWindowEnabled(Part(id)));
  EXPECT_EQ(Text(view.PreviewText()), "");
  EXPECT_EQ(Text(view.Preview()), "Выходной файл") << "an empty preview names no file";
  EXPECT_TRUE(IsWindowVisible(view.Preview()));
}

TEST_F(WindowWinTest, FileWithoutDataEmptiesThePreviewOfTheFileBefore) {
  OpenSurvey();
  const std::string path = temp / "пусто.idx";
  // The file has the header lines but no point, so there is nothing to export, and the output of
  // the survey opened before must not stay in the preview.
  testing_support::WriteBytes(path,
                              "DATABASE\r\nPOINTS(PointID, East, North, Elevation, CLASS)\r\n");
  dialogs.openAnswers.push_back(path);
  Click(idBtnOpen);
  EXPECT_EQ(Text(Part(idLabel1)), "Файл: " + path + "   (данных нет)");
  EXPECT_EQ(Text(view.PreviewText()), "");
  EXPECT_EQ(Text(view.Preview()), "Выходной файл");
  EXPECT_TRUE(IsWindowVisible(view.Preview()));
}

TEST_F(WindowWinTest, AnotherFileLeavesNoLineSelectedOrFocused) {
  OpenSurvey();
  const HWND memo = Part(idMemo1);
  ListView_SetItemState(memo, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(memo, 5, LVIS_SELECTED, LVIS_SELECTED);
  // The selection mark is the line from which a Shift selection extends; it is kept apart from the
  // selected and focused states, so it needs its own reset to -1.
  ListView_SetSelectionMark(memo, 2);
  OpenSurvey("второй.idx");
  EXPECT_EQ(ListView_GetItemCount(memo), SurveyLines);
  EXPECT_EQ(ListView_GetSelectedCount(memo), 0u);
  EXPECT_EQ(ListView_GetNextItem(memo, -1, LVNI_FOCUSED), -1);
  EXPECT_EQ(ListView_GetSelectionMark(memo), -1);
}

TEST_F(WindowWinTest, SaveButtonsWriteTheChosenFiles) {
  OpenSurvey();
  dialogs.saveAnswers = {temp / "вывод.txt", temp / "вывод.csv"};
  Click(idBtnSaveTxt);
  Click(idBtnSaveCsv);
  ASSERT_EQ(dialogs.saveShown.size(), 2u);
  // The suggested name is that of the opened file with the extension of the chosen format.
  EXPECT_EQ(dialogs.saveShown[0].fileName, "съёмка.txt");
  EXPECT_EQ(dialogs.saveShown[1].fileName, "съёмка.csv");
  EXPECT_TRUE(std::filesystem::exists(testing_support::PathOf(temp / "вывод.txt")));
  EXPECT_TRUE(std::filesystem::exists(testing_support::PathOf(temp / "вывод.csv")));
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(WindowWinTest, CtrlCCopiesTheSelectedLinesWhole) {
  OpenSurvey();
  const HWND memo = Part(idMemo1);
  ListView_SetItemState(memo, 3, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetItemState(memo, 2, LVIS_SELECTED, LVIS_SELECTED);

  BYTE keys[256];
  GetKeyboardState(keys);
  BYTE pressed[256];
  std::memcpy(pressed, keys, sizeof keys);
  // SendMessageW presses no key, so Ctrl has to be set in this thread's key table, where the high
  // bit 0x80 means that a key is down.
  pressed[VK_CONTROL] = 0x80;
  SetKeyboardState(pressed);
  SendMessageW(memo, WM_KEYDOWN, 'C', 0);
  // The table belongs to the thread and outlives the test, so without this Ctrl would seem held in
  // the tests that follow.
  SetKeyboardState(keys);

  ASSERT_TRUE(OpenClipboard(view.Window()));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  // The memory belongs to the clipboard, so the text is copied into a string before it is unlocked
  // and the clipboard closed.
  const std::string copied =
      data ? Utf8FromWide(static_cast<const wchar_t*>(GlobalLock(data))) : std::string("(none)");
  if (data) GlobalUnlock(data);
  CloseClipboard();
  // The copy has the line's real tabs, not the blanks that the view draws for them, and a line
  // break between lines but none after the last.
  EXPECT_EQ(copied,
            "\"P1\",\t700.5,\t300.125,\t12.25,\tMEAS;\r\n\"P2\", 701.5, 301.125, 13.25, MEAS;");
  EXPECT_TRUE(dialogs.errors.empty());
}

// An HDROP as the shell makes it for a drop of these files.
HDROP DropOf(const std::vector<std::string>& paths) {
  // The names form one block: a zero after each and one more at the end. "a" and "bc" give a, 0,
  // b, c, 0, 0, which is 6 characters or 12 bytes after the header.
  std::wstring names;
  for (const std::string& path : paths)
    names += WideFromUtf8(path) + L'\0';
  names += L'\0';
  const std::size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  // GMEM_ZEROINIT leaves the drop point and the fNC flag at zero, so only the other two fields
  // need filling.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // pFiles is an offset in bytes from the start of the header, not a pointer; fWide says that the
  // names are UTF-16.
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(),
              names.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  // Nothing here frees the block: as in a real drop, the receiver of WM_DROPFILES has to release
  // it with DragFinish.
  return static_cast<HDROP>(memory);
}

TEST_F(WindowWinTest, OneDroppedFileIsOpenedSeveralOrAFolderSayOneAtATime) {
  const std::string first = WriteSurvey("первый.idx");
  const std::string second = WriteSurvey("второй.idx");
  SendMessageW(view.Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({first, second})), 0);
  // A folder comes as a single path, so counting the paths is not enough to turn it down.
  SendMessageW(view.Window(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(DropOf({testing_support::Utf8Of(temp.path())})), 0);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>(2, OneFileAtATimeMessage));
  EXPECT_EQ(Text(Part(idLabel1)), "  Файл не выбран");

  SendMessageW(view.Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({first})), 0);
  EXPECT_EQ(form.FileName(), first);
  EXPECT_EQ(ListView_GetItemCount(Part(idMemo1)), SurveyLines);
  EXPECT_TRUE(dialogs.openShown.empty());
}

TEST_F(WindowWinTest, AFileDroppedOnThePreviewIsOpenedAsOnTheMainWindow) {
  OpenSurvey();
  const HWND preview = view.Preview();
  // The shell offers drops only to a window with this style. The message below is sent directly
  // and would arrive without it, so the style is checked by itself.
  EXPECT_NE(GetWindowLongW(preview, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  const std::string second = WriteSurvey("второй.idx");
  SendMessageW(preview, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({second})), 0);
  EXPECT_EQ(form.FileName(), second);
  EXPECT_EQ(Text(preview), "Выходной файл — второй.idx");
}

// Keys as they are typed: posted to the control, with Ctrl and Shift held as asked, and taken
// through the window's own message loop.
class WindowKeysWinTest : public WindowWinTest {
 protected:
  void Type(HWND control, UINT key, bool ctrl = false, bool shift = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE pressed[256];
    std::memcpy(pressed, keys, sizeof keys);
    if (ctrl) pressed[VK_CONTROL] = 0x80;
    if (shift) pressed[VK_SHIFT] = 0x80;
    SetKeyboardState(pressed);
    // The keys are posted and then passed to view.Dispatch, because a shortcut handled in the
    // message loop would never see a message sent straight to the control. The 1 is the repeat
    // count.
    PostMessageW(control, WM_KEYDOWN, key, 1);
    // The two top bits say that the key was down and is now being released; the low 1 is the
    // repeat count.
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
    MSG message;
    // The null window takes the messages of all windows of this thread, the preview's too, and the
    // loop runs until the queue is empty.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      view.Dispatch(message);
    // Only now may the keys be restored: Ctrl and Shift are looked up while the messages are
    // dispatched.
    SetKeyboardState(keys);
  }
};

TEST_F(WindowKeysWinTest, CtrlOOpensAFileAndOnceOneIsLoadedAnother) {
  dialogs.openAnswers.push_back(std::nullopt);
  Type(Part(idMemo1), 'O', true);
  EXPECT_EQ(dialogs.openShown.size(), 1u) << "«Открыть файл...»";
  EXPECT_EQ(Text(Part(idLabel1)), "  Файл не выбран");

  OpenSurvey();
  dialogs.openAnswers.push_back(std::nullopt);
  Type(Part(idMemo1), 'O', true);
  // The three are the first Ctrl+O, the click in OpenSurvey and the second Ctrl+O.
  EXPECT_EQ(dialogs.openShown.size(), 3u);
  EXPECT_EQ(Text(Part(idLabel1)), "Файл не выбран") << "«Другой файл...»";
}

TEST_F(WindowKeysWinTest, CtrlSAndCtrlShiftSSaveOnlyWhileTheirButtonsAreEnabled) {
  Type(Part(idMemo1), 'S', true);
  Type(Part(idMemo1), 'S', true, true);
  EXPECT_TRUE(dialogs.saveShown.empty());

  OpenSurvey();
  // Three answers without a path, one for each shortcut below, so no file is written.
  dialogs.saveAnswers = {std::nullopt, std::nullopt, std::nullopt};
  Type(Part(idMemo1), 'S', true);
  Type(Part(idBtnAbout), 'S', true, true);
  Type(view.PreviewText(), 'S', true);  // from the preview as well
  ASSERT_EQ(dialogs.saveShown.size(), 3u);
  EXPECT_EQ(dialogs.saveShown[0].title, "Сохранить как TXT");
  EXPECT_EQ(dialogs.saveShown[1].title, "Сохранить как CSV");
  EXPECT_EQ(dialogs.saveShown[2].title, "Сохранить как TXT");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WindowKeysWinTest, EscapeClosesThePreviewOnly) {
  OpenSurvey();
  // Escape typed in the main window must leave the preview open; only Escape typed in the preview
  // itself hides it.
  Type(Part(idMemo1), VK_ESCAPE);
  EXPECT_TRUE(IsWindowVisible(view.Preview()));
  Type(view.PreviewText(), VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(view.Preview()));
  EXPECT_TRUE(IsWindow(view.Preview()));
  EXPECT_TRUE(IsWindowVisible(view.Window()));
}

TEST_F(WindowKeysWinTest, CtrlASelectsEveryLineOfTheFileView) {
  OpenSurvey();
  Type(Part(idMemo1), 'A', true);
  EXPECT_EQ(ListView_GetSelectedCount(Part(idMemo1)), static_cast<UINT>(SurveyLines));
}

TEST_F(WindowWinTest, TooltipsNameTheShortcutsAndTheCaptionsStay) {
  // idBtnOpen and idBtnNext share Ctrl+O, since the same shortcut opens the first file and later
  // another.
  const struct {
    TControlId id;
    const char* keys;
  } buttons[] = {
      {idBtnOpen, "(Ctrl+O)"},
      {idBtnSaveTxt, "(Ctrl+S)"},
      {idBtnSaveCsv, "(Ctrl+Shift+S)"},
      {idBtnNext, "(Ctrl+O)"},
  };
  for (const auto& button : buttons) {
    EXPECT_TRUE(
        Utf8FromWide(ButtonTipText(view.ButtonTips(), Part(button.id))).ends_with(button.keys))
        << button.id;
    EXPECT_EQ(Text(Part(button.id)), DesignOf(button.id).caption);
  }
}

TEST_F(WindowWinTest, ThePreviewComesBackWhereTheUserMovedIt) {
  OpenSurvey();
  const HWND preview = view.Preview();
  // SWP_NOSIZE makes the two zero sizes ignored, so the preview only moves. The first opening
  // centred it; the second must not centre it again.
  SetWindowPos(preview, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(preview, WM_CLOSE, 0, 0);
  OpenSurvey("второй.idx");
  RECT frame;
  GetWindowRect(preview, &frame);
  EXPECT_EQ(frame.left, 30);
  EXPECT_EQ(frame.top, 40);
}

}  // namespace
}  // namespace trevalo::win
