// The rules of reading an input whole, run over scripted inputs: a file of known size that turns
// out shorter or longer (it changed while it was read), and an input of unknown size read to its
// end, its buffer growing. The limit of such an input is read for real from /dev/zero
// (read_file_posix_test), as a scripted one would take as long.
#include "platform/detail/read_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/file_error_of.h"

namespace trevalo {
namespace {

// The byte at each place of a scripted input: a pattern whose period is no power of two, so a
// byte read to the wrong place of the buffer shows.
constexpr std::size_t Period = 65521;

const std::string& Pattern() {
  static const std::string pattern = [] {
    std::string bytes(2 * Period, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<char>(i % Period * 7 % 256);
    return bytes;
  }();
  return pattern;
}

// An input as the deliveries a reader meets, in order. A call takes up to its room from the
// deliveries not yet taken, and stops at the end of one: a delivery shorter than the room is the
// end of the input as that call finds it, and the next one what came after that end (a file that
// grew meanwhile). Without deliveries left a call reads nothing.
class TScriptedInput {
 public:
  explicit TScriptedInput(const std::vector<std::size_t>& deliveries)
      : left_(deliveries.begin(), deliveries.end()) {}

  std::size_t operator()(char* into, std::size_t room) {
    if (left_.empty()) return 0;
    const std::size_t count = std::min(room, left_.front());
    for (std::size_t done = 0; done < count;) {
      const std::size_t piece = std::min(count - done, Period);
      std::memcpy(into + done, Pattern().data() + (offset_ + done) % Period, piece);
      done += piece;
    }
    offset_ += count;
    if ((left_.front() -= count) == 0) left_.pop_front();
    return count;
  }

 private:
  std::deque<std::size_t> left_;
  std::size_t offset_ = 0;
};

// "N bytes" when `bytes` are the first N bytes of a scripted input, in order.
std::string Outcome(const TFileBytes& bytes) {
  const std::string_view view = bytes.view();
  for (std::size_t at = 0; at < view.size(); at += Period) {
    const std::size_t piece = std::min(view.size() - at, Period);
    if (view.substr(at, piece) != std::string_view(Pattern()).substr(0, piece))
      return "wrong bytes at " + std::to_string(at);
  }
  return std::to_string(view.size()) + " bytes";
}

constexpr std::size_t FirstRoom = std::size_t{64} << 10;  // of an input of unknown size
const std::string Changed =
    "Unable to open file \"survey.idx\": The file changed while it was read";

struct ReadCase {
  const char* name;
  std::optional<std::size_t> size;  // known at the open; none for a stream
  std::vector<std::size_t> deliveries;
  std::string outcome;  // "N bytes" or the error
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadInputTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadInputTest, ReadsTheWholeInputOrRefusesIt) {
  const ReadCase& c = GetParam();
  TScriptedInput input(c.deliveries);
  const TReadUpTo readUpTo = [&](char* into, std::size_t room) { return input(into, room); };
  std::string outcome;
  const std::string error = testing_support::FileErrorOf([&] {
    outcome = Outcome(c.size ? ReadKnownSize(*c.size, readUpTo, "survey.idx")
                             : ReadToEnd(readUpTo, "survey.idx"));
  });
  EXPECT_EQ(error == "no error" ? outcome : error, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadInputTest,
    testing::Values(
        // A file of known size: exactly that many bytes, then its end.
        ReadCase{"KnownSize", 1000, {1000}, "1000 bytes"},
        ReadCase{"KnownSizeShrank", 1000, {600}, Changed},
        ReadCase{"KnownSizeEmptied", 1000, {}, Changed},
        ReadCase{"KnownSizeGrew", 1000, {1001}, Changed},
        ReadCase{"KnownSizeGrewAfterItsEnd", 1000, {1000, 1}, Changed},
        ReadCase{"KnownSizeShrankAndGrewBack", 1000, {600, 400}, Changed},
        // A stream: to its end, the buffer growing as the bytes come.
        ReadCase{"StreamEmpty", std::nullopt, {}, "0 bytes"},
        ReadCase{"StreamShort", std::nullopt, {1000}, "1000 bytes"},
        ReadCase{"StreamFillingTheFirstRoom", std::nullopt, {FirstRoom}, "65536 bytes"},
        ReadCase{"StreamPastTheFirstRoom", std::nullopt, {FirstRoom + 1}, "65537 bytes"},
        ReadCase{"StreamGrowingRoomByRoom",
                 std::nullopt,
                 {FirstRoom, FirstRoom, 2 * FirstRoom, 3 * FirstRoom + 5},
                 "458757 bytes"},
        ReadCase{
            "StreamEndsAtItsFirstShortRead", std::nullopt, {FirstRoom + 10, 5}, "65546 bytes"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

}  // namespace
}  // namespace trevalo
