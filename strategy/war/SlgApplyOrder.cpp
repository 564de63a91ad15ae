/*
 * Orders the members in two stable passes, where the later pass has the stronger say.
 */
#include "strategy/war/SlgApplyOrder.h"

#include <algorithm>
#include <cstdint>

#include "core/tables/SampleContext.h"
#include "core/tables/rows/Corps.h"

void SortApplyList(std::vector<Proto::SignedMember>& members, const SampleContext<CorpsPosition>* positions) {
  const auto weight = [positions](const Proto::SignedMember& member) -> std::int32_t {
    // Without the table all members weigh 0, so level alone decides the first pass.
    if (!positions || member.position() < INT16_MIN || member.position() > INT16_MAX) return 0;
    const auto row = positions->get(static_cast<std::int16_t>(member.position()));
    return row ? row->sortid : 0;
  };
  std::stable_sort(members.begin(), members.end(), [&](const Proto::SignedMember& a, const Proto::SignedMember& b) {
    const std::int32_t wa = weight(a);
    const std::int32_t wb = weight(b);
    if (wa != wb) return wa > wb;
    return a.level() > b.level();
  });
  // Must follow the sort: a signed member of weight 1 then stands before an unsigned one of weight
  // 9, and each group keeps its sorted order.
  std::stable_partition(members.begin(), members.end(), [](const Proto::SignedMember& m) { return m.issign(); });
}
