// Memory for the bytes of an input that is being read, taken straight from the system: untouched
// until the bytes are read into it, so nothing fills it first.
#pragma once

#include <cstddef>

#include "platform/file_io.h"

namespace trevalo {

class TReadBuffer {
 public:
  enum TUse {
    // A file of known size. On Linux large buffers ask for huge pages, which cut the page faults
    // of the first touch 512-fold; the system may refuse a size it cannot hold.
    WholeFile,
    // Room for an input of unknown length, which grows as the bytes come (Grow).
    Growing,
  };

  // Room for `capacity` bytes; throws std::bad_alloc when the system refuses it.
  TReadBuffer(std::size_t capacity, TUse use);
  TReadBuffer(const TReadBuffer&) = delete;
  TReadBuffer& operator=(const TReadBuffer&) = delete;
  ~TReadBuffer();

  char* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }

  // Room for `capacity` bytes (more than now), the first `filled` bytes kept. On Linux the pages
  // move rather than being copied.
  void Grow(std::size_t capacity, std::size_t filled);

  // Hands the first `size` bytes over; the room past them goes back to the system now.
  TFileBytes Release(std::size_t size);

 private:
  std::size_t capacity_;
  char* data_ = nullptr;
};

}  // namespace trevalo
