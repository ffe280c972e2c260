/*
 * Sorts a copy of the list by ID so that equal IDs stand side by side, then adds up the sizes of
 * the groups that qualify.
 */
#include "engine/merged_ids.h"

#include <algorithm>
#include <vector>

namespace trevalo {

std::size_t MergedIdLines(std::span<const TListedPointId> ids) {
  std::vector<TListedPointId> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end(),
            [](const TListedPointId& a, const TListedPointId& b) { return a.id < b.id; });
  std::size_t merged = 0;
  for (auto group = sorted.begin(); group != sorted.end();) {
    // At least one past `group`, whose ID equals itself, so the loop moves on.
    const auto end = std::find_if(group, sorted.end(),
                                  [&](const TListedPointId& next) { return next.id != group->id; });
    const bool anyCut =
        std::any_of(group, end, [](const TListedPointId& listed) { return listed.cut; });
    const auto size = static_cast<std::size_t>(end - group);
    // A (cut), A, B (cut), C, C gives 2: B is alone and no C was cut.
    if (size > 1 && anyCut) merged += size;
    group = end;
  }
  return merged;
}

}  // namespace trevalo
