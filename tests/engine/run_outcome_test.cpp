/*
 * Checks that a parse result counts as data once a line follows the count line; an empty list is
 * NoData.
 */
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

}  // namespace
}  // namespace trevalo
