/*
 * Runs the parts on threads that share no lock: each part writes only its own slot of `errors`,
 * and the slots are read once every thread has joined.
 */
#include "engine/in_parallel.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace trevalo {

std::size_t Cores() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void RunInParallel(std::size_t parts, const std::function<void(std::size_t)>& work) {
  if (parts <= 1) {
    if (parts == 1) work(0);
    return;
  }
  std::vector<std::exception_ptr> errors(parts);
  const auto runPart = [&](std::size_t k) {
    // An exception that left a thread's function would end the whole program through
    // std::terminate.
    try {
      work(k);
    } catch (...) {
      errors[k] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    for (std::size_t k = 1; k < parts; ++k) {
#ifdef TREVALO_PARTS_ON_THE_CALLING_THREAD
      runPart(k);
#else
      try {
        threads.emplace_back(runPart, k);
      } catch (const std::system_error&) {
        runPart(k);  // no thread to be had: this one does the part
      }
#endif
    }
    runPart(0);
  }
  // By part number, not by time: when parts 3 and 1 both threw, part 1's exception goes out.
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace trevalo
