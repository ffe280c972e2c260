// Refuses one allocation after another during a whole conversion run: whichever fails, the run
// reports "Not enough memory" (never the text of std::bad_alloc) or, where the program could go
// on, gives exactly the normal result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>

#include "cli/convert_run.h"

namespace {

bool gCounting = false;
long gAllocations = 0;  // counted while gCounting
long gRefused = 0;      // the allocation to refuse, counted from 1; 0: none

}  // namespace

void* operator new(std::size_t size) {
  if (gCounting && ++gAllocations == gRefused) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

// The blocks come from malloc above, whatever the compiler assumes of a replaced operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace trevalo {
namespace {

// A stream buffer that never allocates, so the messages survive a refused allocation.
class TFixedBuffer : public std::streambuf {
 public:
  TFixedBuffer() { setp(bytes_, bytes_ + sizeof bytes_); }
  std::string text() const { return std::string(pbase(), pptr()); }

 private:
  char bytes_[1 << 16];
};

struct TRun {
  int status;
  std::string out;
  std::string err;
};

TRun ConvertRefusing(const TConvertOptions& options, long refused) {
  TFixedBuffer outBuffer;
  TFixedBuffer errBuffer;
  std::ostream out(&outBuffer);
  std::ostream err(&errBuffer);
  gAllocations = 0;
  gRefused = refused;
  gCounting = true;
  const int status = RunConversion(options, TRegionalSettings{',', ' '}, CodePage1251, out, err);
  gCounting = false;
  return {status, outBuffer.text(), errBuffer.text()};
}

TEST(ConvertOutOfMemoryTest, EveryRefusedAllocationSaysNotEnoughMemory) {
  TConvertOptions options;
  options.inputs = {std::string(TREVALO_FIXTURES) + "/cyrillic_point_id_cp1251.idx"};
  options.printReport = true;
  const TRun normal = ConvertRefusing(options, 0);
  ASSERT_EQ(normal.status, ExitAllData);
  const long allocations = gAllocations;
  ASSERT_GT(allocations, 10);
  for (long refused = 1; refused <= allocations; ++refused) {
    const TRun run = ConvertRefusing(options, refused);
    if (run.status == normal.status && run.out == normal.out && run.err == normal.err) continue;
    EXPECT_EQ(run.status, ExitFailure) << "allocation " << refused << ": " << run.err;
    EXPECT_NE(run.err.find("Not enough memory\n"), std::string::npos)
        << "allocation " << refused << ": " << run.err;
  }
}

}  // namespace
}  // namespace trevalo
