/*
 * Rethrows a held exception to sort it by type, giving a fixed text or its own what().
 */
#include "engine/error_text.h"

#include <new>
#include <stdexcept>

#include "texts/texts.h"

namespace trevalo {

std::string ErrorTextOf(const std::exception_ptr& error) {
  try {
    // The handlers' order matters: bad_alloc and length_error derive from std::exception, whose
    // handler would otherwise take them.
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return std::string(Texts().notEnoughMemory.text());
  } catch (const std::length_error&) {
    return std::string(Texts().notEnoughMemory.text());
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return std::string(Texts().unknownError.text());
  }
}

}  // namespace trevalo
