#include "ui/main_window_layout.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace trevalo {

namespace {

// The panel's parts in the order they stand from left to right, with the design's measures.
class TPanelRow {
 public:
  TPanelRow(const TMainWindowDesign& design, std::span<const int> neededWidths, int panelWidth,
            int dpi)
      : design_(design), dpi_(dpi), panelWidth_(panelWidth), order_(design.panelParts.size()) {
    const std::span<const TRect> parts = design.panelParts;
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::sort(order_.begin(), order_.end(),
              [&](std::size_t a, std::size_t b) { return parts[a].left < parts[b].left; });
    int smallestGap = INT_MAX;
    int top = INT_MAX;
    int bottom = 0;
    int right = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
      const TRect& part = parts[order_[i]];
      if (i > 0) smallestGap = std::min(smallestGap, part.left - parts[order_[i - 1]].right);
      top = std::min(top, part.top);
      bottom = std::max(bottom, part.bottom);
      right = std::max(right, part.right);
    }
    smallestGap_ = smallestGap == INT_MAX ? 0 : std::max(smallestGap, 0);
    rowPitch_ = order_.empty() ? 0 : bottom - top + smallestGap_;
    rightMargin_ = std::max(design.clientWidth - right, 0);
    widths_.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const int needed = i < neededWidths.size() ? neededWidths[i] : 0;
      widths_[i] = std::max(ScaleToDpi(parts[i].Width(), dpi_), needed);
    }
  }

  // The parts placed from left to right, on as many rows as they need; the number of rows.
  int Place(std::vector<TRect>& places) const {
    places.assign(order_.size(), TRect{});
    int row = 0;
    std::size_t start = 0;  // of the current row, in order_
    std::size_t end = 0;    // of the parts placed on it so far
    while (end < order_.size()) {
      // The next group, or of a group too wide for any row, as many of its parts as fit.
      std::size_t next = GroupEnd(end);
      if (!Fits(start, next) && start == end) {
        next = end + 1;
        while (next < GroupEnd(end) && Fits(start, next + 1))
          ++next;
      }
      if (start == end || Fits(start, next)) {
        end = next;
        continue;
      }
      PlaceRow(start, end, row++, places);
      start = end;
    }
    if (start < end) PlaceRow(start, end, row++, places);
    return std::max(row, 1);
  }

  int RowPitch() const { return rowPitch_; }

 private:
  const TRect& Designed(std::size_t at) const { return design_.panelParts[order_[at]]; }

  // Where the group of the part at `at` (in order_) ends.
  std::size_t GroupEnd(std::size_t at) const {
    std::size_t end = at + 1;
    while (end < order_.size() && Designed(end).left - Designed(end - 1).right < GroupGap)
      ++end;
    return end;
  }

  // The lefts of the parts [start, end) of order_ on one row: at their designed places as the row
  // starts at the left margin, pushed right by widened parts, then pulled left from the right
  // margin as far as needed.
  std::vector<int> RowLefts(std::size_t start, std::size_t end) const {
    const int shift = Designed(start).left - Designed(0).left;
    const int gap = ScaleToDpi(smallestGap_, dpi_);
    std::vector<int> lefts(end - start);
    for (std::size_t i = start; i < end; ++i) {
      int left = ScaleToDpi(Designed(i).left - shift, dpi_);
      if (i > start) left = std::max(left, lefts[i - start - 1] + widths_[order_[i - 1]] + gap);
      lefts[i - start] = left;
    }
    int limit = panelWidth_ - ScaleToDpi(rightMargin_, dpi_);
    for (std::size_t i = end; i-- > start;) {
      lefts[i - start] = std::min(lefts[i - start], limit - widths_[order_[i]]);
      limit = lefts[i - start] - gap;
    }
    return lefts;
  }

  bool Fits(std::size_t start, std::size_t end) const {
    return RowLefts(start, end).front() >= ScaleToDpi(Designed(0).left, dpi_);
  }

  void PlaceRow(std::size_t start, std::size_t end, int row, std::vector<TRect>& places) const {
    std::vector<int> lefts = RowLefts(start, end);
    // A part wider than any row stands at the left margin.
    if (lefts.front() < ScaleToDpi(Designed(0).left, dpi_)) {
      lefts.front() = ScaleToDpi(Designed(0).left, dpi_);
    }
    for (std::size_t i = start; i < end; ++i) {
      const TRect& designed = Designed(i);
      const int top = ScaleToDpi(designed.top + row * rowPitch_, dpi_);
      places[order_[i]] =
          RectAt(lefts[i - start], top, widths_[order_[i]], ScaleToDpi(designed.Height(), dpi_));
    }
  }

  const TMainWindowDesign& design_;
  int dpi_;
  int panelWidth_;
  std::vector<std::size_t> order_;  // indices of the design's parts, from left to right
  std::vector<int> widths_;         // of each part, in the design's order
  int smallestGap_ = 0;
  int rowPitch_ = 0;
  int rightMargin_ = 0;
};

}  // namespace

TMainWindowPlaces LayOutMainWindow(const TMainWindowDesign& design,
                                   std::span<const int> neededWidths, int clientWidth,
                                   int clientHeight, int dpi) {
  TMainWindowPlaces places;
  const TPanelRow row(design, neededWidths, clientWidth, dpi);
  const int rows = row.Place(places.panelParts);
  const int panelHeight = ScaleToDpi(design.panelHeight + (rows - 1) * row.RowPitch(), dpi);
  places.panel = {0, clientHeight - panelHeight, clientWidth, clientHeight};

  // How far the design lets the file view reach into the panel's empty top.
  const int reach = design.fileView.bottom - (design.clientHeight - design.panelHeight);
  TRect view{ScaleToDpi(design.fileView.left, dpi), ScaleToDpi(design.fileView.top, dpi),
             ScaleToDpi(design.fileView.right, dpi), ScaleToDpi(design.fileView.bottom, dpi)};
  view.bottom = std::min(view.bottom, places.panel.top + ScaleToDpi(reach, dpi));
  view.right = std::min(view.right, clientWidth);
  view.bottom = std::max(view.bottom, view.top);
  view.right = std::max(view.right, view.left);
  places.fileView = view;
  return places;
}

}  // namespace trevalo
