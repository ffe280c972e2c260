#include "engine/run_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevalo {
namespace {

TEST(RunOutcomeTest, DataNeedsAtLeastOneLineAfterTheCountLine) {
  EXPECT_EQ(OutcomeOfParse({}), TRunOutcome::NoData);
  EXPECT_EQ(OutcomeOfParse({"0"}), TRunOutcome::NoData);
  EXPECT_EQ(OutcomeOfParse({"1", "P1 2.000 1.000 3.000"}), TRunOutcome::Data);
}

TEST(RunOutcomeTest, MessagesCarryTheirTextsExactly) {
  EXPECT_EQ(NoDataMessage("R1\r\nR2"), "Подходящих строк в файле не найдено.\r\n\r\nR1\r\nR2");
  EXPECT_EQ(OpenFailedMessage("Unable to open file \"a.idx\": denied"),
            "Не удалось открыть файл: Unable to open file \"a.idx\": denied");
}

}  // namespace
}  // namespace trevalo
