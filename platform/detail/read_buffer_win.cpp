#include <cstring>
#include <utility>

#include "platform/detail/read_buffer.h"

namespace trevalo {

// Plain memory from the heap: a mapping would gain nothing here, and `new char[]` leaves the
// bytes unfilled.
TReadBuffer::TReadBuffer(std::size_t capacity, TUse) : capacity_(capacity) {
  if (capacity_ > 0) data_ = new char[capacity_];
}

TReadBuffer::~TReadBuffer() {
  delete[] data_;
}

void TReadBuffer::Grow(std::size_t capacity, std::size_t filled) {
  char* const larger = new char[capacity];
  std::memcpy(larger, data_, filled);
  delete[] std::exchange(data_, larger);
  capacity_ = capacity;
}

TFileBytes TReadBuffer::Release(std::size_t size) {
  char* const data = std::exchange(data_, nullptr);
  if (size == 0) {
    delete[] data;
    return {};
  }
  return TFileBytes(data, size, [](char* bytes, std::size_t) { delete[] bytes; });
}

}  // namespace trevalo
