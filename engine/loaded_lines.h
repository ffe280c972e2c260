// A decoded file text split into lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevalo {

// Where the lines of a text lie: CR LF, LF alone and CR alone each end one line; LF followed by
// CR ends two lines with an empty one between; a break at the very end adds no empty line; an
// empty text gives no line. Every other byte (NUL, tab) stays in its line. Keeps only where
// each line starts, in 4 bytes for a text under 4 GiB (8 above), and takes its memory at once
// from a count of the lines, so a text of nothing but breaks costs at most 4 bytes (8) a byte.
// A large text is indexed on every core: cut after LFs into stretches (a cut after an LF splits
// no line and no CR LF), each indexed on a thread of its own into its place. The text must
// outlive the index.
class TLineIndex {
 public:
  // Cut into IndexPartsFor(text.size()) stretches.
  explicit TLineIndex(std::string_view text);
  // Cut into at most `parts` stretches; the index is the same whatever their number.
  TLineIndex(std::string_view text, std::size_t parts);

  std::size_t size() const { return count_; }
  std::string_view operator[](std::size_t i) const;

 private:
  template <typename Offset>
  void Build(std::unique_ptr<Offset[]>& starts, std::size_t parts);
  std::size_t Start(std::size_t i) const { return small_ ? small_[i] : large_[i]; }

  std::string_view text_;
  std::size_t count_ = 0;
  std::size_t lastEnd_ = 0;  // where the last line ends: its break, or the end of the text
  std::unique_ptr<std::uint32_t[]> small_;
  std::unique_ptr<std::uint64_t[]> large_;
};

// How many stretches a text of `bytes` is worth indexing in: one per core of the machine, and
// no more than one for each MiB, since a shorter stretch is not worth a thread of its own.
std::size_t IndexPartsFor(std::size_t bytes);

// Read-only access to an ordered list of lines: the lines of a loaded file, or any list of
// views (as tests build them). Copies are cheap; what it shows must outlive it.
class TLineList {
 public:
  TLineList(std::span<const std::string_view> lines) : views_(lines) {}
  TLineList(const std::vector<std::string_view>& lines) : views_(lines) {}
  explicit TLineList(const TLineIndex& index) : index_(&index) {}

  std::size_t size() const { return index_ ? index_->size() : views_.size(); }
  std::string_view operator[](std::size_t i) const { return index_ ? (*index_)[i] : views_[i]; }

 private:
  std::span<const std::string_view> views_;
  const TLineIndex* index_ = nullptr;
};

// Owns a decoded text and its lines. Neither copyable nor movable, so the lines stay valid for
// its whole life; hold it by pointer when it must be passed on.
class TLoadedLines {
 public:
  explicit TLoadedLines(std::string text);
  // The text lies in memory that `owner` keeps alive (a file's bytes used as they are).
  TLoadedLines(std::string_view text, std::shared_ptr<const void> owner);
  TLoadedLines(const TLoadedLines&) = delete;
  TLoadedLines& operator=(const TLoadedLines&) = delete;

  TLineList lines() const { return TLineList(index_); }
  std::size_t size() const { return index_.size(); }
  std::string_view operator[](std::size_t i) const { return index_[i]; }

 private:
  std::string text_;
  std::shared_ptr<const void> owner_;
  TLineIndex index_;
};

}  // namespace trevalo
