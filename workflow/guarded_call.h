// The window's general error handling: no exception ever crosses a toolkit's event loop.
#pragma once

#include <exception>

#include "engine/error_text.h"
#include "workflow/dialogs.h"

namespace trevalo {

// Runs `handler`. An exception that leaves it is shown in a modal error box with the text
// ErrorTextOf gives it; then the call returns normally, with the window in whatever state the
// handler had reached.
template <typename Handler>
void RunGuarded(TDialogs& dialogs, Handler&& handler) {
  try {
    handler();
  } catch (...) {
    dialogs.ShowError(ErrorTextOf(std::current_exception()));
  }
}

}  // namespace trevalo
