/*
 * Reads an input whole into a TReadBuffer and hands over the filled part. A known size is checked
 * against what arrives, while an unknown one is read into room that doubles until a read comes up
 * short. A one-byte probe tells an exact fit from a longer input.
 */
#include "platform/detail/read_input.h"

#include <algorithm>

#include "platform/detail/file_errors.h"
#include "platform/detail/read_buffer.h"

namespace trevalo {

namespace {

// True when one more byte can be read: the input goes on past what was expected of it.
bool GoesOn(const TReadUpTo& readUpTo) {
  char probe;
  return readUpTo(&probe, 1) != 0;
}

}  // namespace

TFileBytes ReadKnownSize(std::size_t size, const TReadUpTo& readUpTo, const std::string& path) {
  TReadBuffer buffer(size, TReadBuffer::WholeFile);
  if (readUpTo(buffer.data(), size) != size || GoesOn(readUpTo))
    throw OpenError(path, Texts().fileChanged.text());
  return buffer.Release(size);
}

TFileBytes ReadToEnd(const TReadUpTo& readUpTo, const std::string& path) {
  constexpr std::size_t FirstRoom = std::size_t{64} << 10;
  TReadBuffer buffer(FirstRoom, TReadBuffer::Growing);
  std::size_t filled = 0;
  for (;;) {
    filled += readUpTo(buffer.data() + filled, buffer.capacity() - filled);
    // Below the limit, an input that exactly fills the room grows it once more and ends with a
    // read of zero bytes.
    if (filled < buffer.capacity()) return buffer.Release(filled);
    if (filled == MaxStreamBytes) break;
    // Capping the room at MaxStreamBytes lets the equality test above catch the limit exactly.
    buffer.Grow(std::min(2 * buffer.capacity(), MaxStreamBytes), filled);
  }
  if (GoesOn(readUpTo)) throw OpenError(path, Texts().endlessInput.text());
  return buffer.Release(filled);
}

}  // namespace trevalo
