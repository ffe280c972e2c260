/*
 * Checks how the status label shortens a status that is too wide for it. A status has three parts,
 * and SetStatus takes them together: the text before the path, the path, and a note after it. The
 * tests compare text(), which keeps the whole status, with ShownText(), which is what fits on the
 * screen. The tooltip offers the whole text only when something was cut.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/qt/qt_text.h"
#include "ui/qt/status_line.h"

namespace trevalo {
namespace {

// 184 characters, so a label 500 pixels wide would have less than 3 pixels for each.
const std::string LongPath = "/home/геодезист/" + std::string(150, 'd') + "/Съёмка/survey.idx";

struct ElisionCase {
  TStatusText status;
  std::string head;  // the shown text begins with it
  std::string tail;  // and ends with it
};

// Serves both the parameterized test and the plain ones. A TEST_F has no parameter, so it must not
// call GetParam.
class StatusLineTest : public testing::TestWithParam<ElisionCase> {
 protected:
  StatusLineTest() {
    label.resize(500, 22);
    label.show();
  }
  std::string Shown() const { return ToUtf8(label.ShownText()); }
  int ShownWidth() const { return label.fontMetrics().horizontalAdvance(label.ShownText()); }
  // The tooltip the label offers when the mouse rests on it.
  QString ToolTip() {
    // The event goes first, so that a label which sets its tooltip only on request has done so
    // before it is read.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&label, &event);
    return label.toolTip();
  }

  TStatusLine label;
};

TEST_P(StatusLineTest, LongPathLosesItsMiddleOnScreenOnly) {
  const ElisionCase& c = GetParam();
  label.SetStatus(c.status);
  EXPECT_EQ(ToUtf8(label.text()), c.status.Whole());
  EXPECT_TRUE(Shown().starts_with(c.head)) << Shown();
  EXPECT_TRUE(Shown().ends_with(c.tail)) << Shown();
  EXPECT_NE(Shown().find("…"), std::string::npos) << Shown();
  // Measured with the label's own font, so the limit holds whatever font the platform picks.
  EXPECT_LE(ShownWidth(), label.contentsRect().width());
  EXPECT_EQ(ToUtf8(ToolTip()), c.status.Whole());
}

INSTANTIATE_TEST_SUITE_P(
    , StatusLineTest,
    testing::Values(ElisionCase{{"Файл: ", LongPath, "   (подготовлено строк данных: 10000)"},
                                "Файл: /home/",
                                "survey.idx   (подготовлено строк данных: 10000)"},
                    ElisionCase{{"Файл: ", LongPath, "   (данных нет)"},
                                "Файл: /home/",
                                "survey.idx   (данных нет)"},
                    // A folder named like the note: only the path gives way.
                    ElisionCase{{"Файл: ", "/x   (y)/" + LongPath, "   (данных нет)"},
                                "Файл: /x",
                                "survey.idx   (данных нет)"}));

TEST_F(StatusLineTest, TextThatFitsIsShownWholeWithoutTooltip) {
  // The first status has no path or note at all, the second has all three parts but is short.
  for (const TStatusText& status : {TStatusText{"  Файл не выбран", "", ""},
                                    TStatusText{"Файл: ", "/a/survey.idx", "   (данных нет)"}}) {
    label.SetStatus(status);
    EXPECT_EQ(label.ShownText(), label.text());
    EXPECT_TRUE(ToolTip().isEmpty());
  }
}

TEST_F(StatusLineTest, PathTooLongForAnyRoomKeepsTheNote) {
  // The text before the path and the note have 43 characters together: at 7 pixels each they take
  // 301 of the 330, leaving almost nothing for the path. So no part of the path is expected here,
  // only what stands around it.
  label.resize(330, 22);
  const TStatusText status{"Файл: ", LongPath, "   (подготовлено строк данных: 10000)"};
  label.SetStatus(status);
  EXPECT_TRUE(Shown().ends_with("   (подготовлено строк данных: 10000)")) << Shown();
  EXPECT_TRUE(Shown().starts_with("Файл: ")) << Shown();
  EXPECT_EQ(ToUtf8(label.text()), status.Whole());
}

}  // namespace
}  // namespace trevalo
