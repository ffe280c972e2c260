// The window's general error handling: no exception ever crosses a toolkit's event loop.
#pragma once

#include <exception>
#include <new>
#include <string>

#include "engine/run_outcome.h"
#include "workflow/dialogs.h"

namespace trevalo {

// Runs `handler`. An exception that leaves it is shown with its own text in a modal error box
// (running out of memory as NotEnoughMemoryText); then the call returns normally, with the
// window in whatever state the handler had reached.
template <typename Handler>
void RunGuarded(TDialogs& dialogs, Handler&& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    dialogs.ShowError(std::string(NotEnoughMemoryText));
  } catch (const std::exception& error) {
    dialogs.ShowError(error.what());
  } catch (...) {
    dialogs.ShowError("Unknown error");
  }
}

}  // namespace trevalo
