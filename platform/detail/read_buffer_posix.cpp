/*
 * Backs the read buffer with private anonymous mappings, whose pages take memory only once
 * touched. The constructor maps the room, Grow enlarges it, and Release unmaps the unused tail and
 * passes the rest on together with the function that unmaps it. Release leaves data_ null, so the
 * destructor then has nothing to unmap.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <utility>

#include "platform/detail/read_buffer.h"

namespace trevalo {

namespace {

constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

// `size` rounded up to whole pages, as munmap takes the length of a mapping.
std::size_t WholePages(std::size_t size) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // With 4096-byte pages 5000 becomes 8192, while 4096 and 0 stay as they are.
  return (size + page - 1) / page * page;
}

}  // namespace

TReadBuffer::TReadBuffer(std::size_t capacity, TUse use) : capacity_(capacity) {
  // mmap refuses a length of zero, so an empty buffer keeps its null pointer.
  if (capacity_ == 0) return;
  void* const memory =
      ::mmap(nullptr, capacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(memory);
#ifdef MADV_HUGEPAGE
  if (use == WholeFile && capacity_ >= HugePageBytes) ::madvise(data_, capacity_, MADV_HUGEPAGE);
#else
  (void)use;
#endif
}

TReadBuffer::~TReadBuffer() {
  if (data_ != nullptr) ::munmap(data_, capacity_);
}

void TReadBuffer::Grow(std::size_t capacity, std::size_t filled) {
#ifdef MREMAP_MAYMOVE
  (void)filled;
  void* const moved = ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
  // A failed mremap leaves the old mapping in place, and the members still describe it for the
  // destructor.
  if (moved == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(moved);
  capacity_ = capacity;
#else
  TReadBuffer larger(capacity, Growing);
  std::memcpy(larger.data_, data_, filled);
  // After the swaps `larger` owns the old mapping and unmaps it on return.
  std::swap(data_, larger.data_);
  std::swap(capacity_, larger.capacity_);
#endif
}

TFileBytes TReadBuffer::Release(std::size_t size) {
  const std::size_t kept = WholePages(size);
  // For size 0 this unmaps the whole buffer; when the last kept page is also the mapping's last,
  // nothing is cut.
  if (kept < capacity_) ::munmap(data_ + kept, capacity_ - kept);
  char* const data = std::exchange(data_, nullptr);
  if (kept == 0) return {};
  return TFileBytes(data, size,
                    [](char* bytes, std::size_t length) { ::munmap(bytes, WholePages(length)); });
}

}  // namespace trevalo
