/*
 * Checks the table of Ctrl shortcuts: a letter and the Shift state give a shortcut, and that
 * shortcut picks a button according to which ones a predicate reports as enabled. Letter case does
 * not matter, and keys left to the file view give null.
 */
#include "ui/shortcuts.h"

#include <gtest/gtest.h>

#include <set>

namespace trevalo {
namespace {

TEST(ShortcutsTest, KeysChooseTheFirstEnabledOfTheirButtons) {
  const std::set<TPanelButton> allEnabled = {TPanelButton::btnOpen, TPanelButton::btnSaveTxt,
                                             TPanelButton::btnSaveCsv, TPanelButton::btnNext};
  const std::set<TPanelButton> noFile = {TPanelButton::btnOpen};
  const struct {
    char key;
    bool shift;
    // A reference to one of the sets above, which therefore have to outlive the table.
    const std::set<TPanelButton>& enabled;
    std::optional<TPanelButton> pressed;
  } cases[] = {
      {'O', false, noFile, TPanelButton::btnOpen},
      {'o', false, allEnabled, TPanelButton::btnNext},
      {'S', false, allEnabled, TPanelButton::btnSaveTxt},
      {'S', false, noFile, std::nullopt},
      {'S', true, allEnabled, TPanelButton::btnSaveCsv},
      {'s', true, noFile, std::nullopt},
  };
  // Ctrl+O serves two buttons, with btnNext asked first: when everything is enabled it gives
  // btnNext, and with no file loaded it falls through to btnOpen. A known key whose buttons are
  // all disabled gives nullopt, not a null shortcut.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + (c.shift ? " with Shift" : ""));
    const TShortcut* shortcut = ShortcutOf(c.key, c.shift);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(ButtonToPress(*shortcut, [&](TPanelButton b) { return c.enabled.contains(b); }),
              c.pressed);
  }
  EXPECT_EQ(ShortcutOf('O', true), nullptr);
  EXPECT_EQ(ShortcutOf('A', false), nullptr) << "the file view's own";
  EXPECT_EQ(ShortcutOf('C', false), nullptr) << "the file view's own";
}

TEST(ShortcutsTest, TooltipsNameTheKeys) {
  EXPECT_EQ(ToolTipOf(TPanelButton::btnOpen), "Открыть файл IDX (Ctrl+O)");
  EXPECT_EQ(ToolTipOf(TPanelButton::btnNext), "Закрыть этот файл и открыть другой (Ctrl+O)");
  EXPECT_EQ(ToolTipOf(TPanelButton::btnSaveTxt), "Сохранить список в файл TXT (Ctrl+S)");
  EXPECT_EQ(ToolTipOf(TPanelButton::btnSaveCsv), "Сохранить список в файл CSV (Ctrl+Shift+S)");
  EXPECT_EQ(ToolTipOf(TPanelButton::btnAbout), "");
}

}  // namespace
}  // namespace trevalo
