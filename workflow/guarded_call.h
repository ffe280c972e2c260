// The window's general error handling: no exception ever crosses a toolkit's event loop.
#pragma once

#include <exception>

#include "workflow/dialogs.h"

namespace trevalo {

// Runs `handler`. An exception that leaves it is shown with its own text in a modal error box;
// then the call returns normally, with the window in whatever state the handler had reached.
template <typename Handler>
void RunGuarded(TDialogs& dialogs, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.ShowError(error.what());
  } catch (...) {
    dialogs.ShowError("Unknown error");
  }
}

}  // namespace trevalo
