/*
 * Runs handlers that throw through RunGuarded, each with fresh scripted dialogs, and checks that
 * the exception ends as exactly one shown error and no message.
 */
#include "workflow/guarded_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "tests/workflow/scripted_dialogs.h"

namespace trevalo {
namespace {

TEST(GuardedCallTest, AnErrorLeavingTheHandlerIsShownByItsText) {
  // A thrown int has no what() to show, hence the general text.
  const struct {
    std::function<void()> handler;
    const char* shown;
  } cases[] = {
      {[] { throw std::runtime_error("Stream write error"); }, "Stream write error"},
      {[] { throw std::bad_alloc(); }, "Not enough memory"},
      {[] { throw 42; }, "Unknown error"},
  };
  for (const auto& c : cases) {
    TScriptedDialogs dialogs;
    RunGuarded(dialogs, c.handler);
    ASSERT_EQ(dialogs.errors.size(), 1u) << c.shown;
    EXPECT_EQ(dialogs.errors[0], c.shown);
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

}  // namespace
}  // namespace trevalo
