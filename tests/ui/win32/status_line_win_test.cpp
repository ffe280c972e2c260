// The status line of the Win32 window: a long path gives up its middle so the count stays in
// sight, and the whole text shows as a tooltip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/ui/win32/window_fixture_win.h"
#include "ui/win32/status_line_win.h"

namespace trevalo::win {
namespace {

// Every character one unit wide.
int Characters(std::wstring_view text) {
  return static_cast<int>(text.size());
}

TEST(ElidedStatusTextTest, TheMiddleOfThePathGivesWay) {
  const struct {
    TStatusText text;
    int room;
    std::string shown;
  } cases[] = {
      {{"Файл: ", "C:\\d\\s.idx", "   (данных нет)"}, 31, "Файл: C:\\d\\s.idx   (данных нет)"},
      {{"Файл: ", "C:\\data\\s.idx", "   (данных нет)"}, 31, "Файл: C:\\da….idx   (данных нет)"},
      {{"Файл: ", "C:\\data\\s.idx", "   (данных нет)"}, 30, "Файл: C:\\d….idx   (данных нет)"},
      // No room even for one character of the path: it is "…" alone; the count stays.
      {{"Файл: ", "C:\\data\\s.idx", "   (подготовлено строк данных: 3)"},
       10,
       "Файл: …   (подготовлено строк данных: 3)"},
      // A text without a path is drawn as it is.
      {{"  Файл не выбран", "", ""}, 5, "  Файл не выбран"},
      // A character outside the basic plane is given up whole.
      {{"Файл: ", "𝔸𝔹𝔻𝔼", "   (данных нет)"}, 26, "Файл: 𝔸…𝔼   (данных нет)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromWide(ElidedStatusText(WideStatusText(c.text), c.room, Characters)), c.shown)
        << c.room;
  }
}

class StatusLineWinTest : public WindowWinTest {
 protected:
  HWND Label() const { return Part(idLabel1); }
  int TextWidth(const std::wstring& text) const {
    HDC context = GetDC(Label());
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(Label(), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(Label(), context);
    return size.cx;
  }
};

TEST_F(StatusLineWinTest, ALongPathLeavesTheCountInSightAndTheWholeTextInTheTooltip) {
  const std::string folder =
      "Исходные данные съёмки участка № 17 в масштабе 1-500\\полевой сезон 2024 года, бригада "
      "Петрова\\окончательная версия после камеральной обработки";
  std::filesystem::create_directories(testing_support::PathOf(temp / folder));
  const std::string path = OpenSurvey(folder + "\\съёмка.idx");
  const std::string whole = "Файл: " + path + "   (подготовлено строк данных: 3)";
  ASSERT_EQ(Text(Label()), whole);
  const std::string shown = Utf8FromWide(view.ShownStatus());
  EXPECT_TRUE(shown.starts_with("Файл: ")) << shown;
  EXPECT_TRUE(shown.ends_with("съёмка.idx   (подготовлено строк данных: 3)")) << shown;
  EXPECT_NE(shown.find("…"), std::string::npos) << shown;
  RECT client;
  GetClientRect(Label(), &client);
  EXPECT_LE(TextWidth(view.ShownStatus()), client.right);
  EXPECT_EQ(Utf8FromWide(StatusTipText(view.StatusTip(), Label())), whole);

  // A path that fits is shown whole, without a tooltip.
  OpenSurvey("s.idx");
  EXPECT_EQ(Utf8FromWide(view.ShownStatus()), Text(Label()));
  EXPECT_EQ(Utf8FromWide(StatusTipText(view.StatusTip(), Label())), "");
}

}  // namespace
}  // namespace trevalo::win
