/*
 * Cuts a getWay text into typed items: "1, a:12,x" gives way 1, star 12 and a Bad item, in that
 * order.
 */
#include "base/items/popups/MaterialWayTexts.h"

#include "platform/text/Parse.h"
#include "platform/text/Trim.h"

std::vector<MaterialWayItem> ParseMaterialWays(std::string_view getWay) {
  std::vector<MaterialWayItem> items;
  if (getWay.empty()) return items;
  while (true) {
    const std::size_t comma = getWay.find(',');
    MaterialWayItem item;
    item.text = plat::text::Trim(getWay.substr(0, comma));
    if (const std::size_t colon = item.text.find(':'); colon != std::string::npos) {
      const std::string star = plat::text::Trim(std::string_view(item.text).substr(colon + 1));
      if (auto sid = plat::text::TryParse<std::int16_t>(star, false)) {
        item.kind = MaterialWayItem::Kind::Star;
        item.value = *sid;
      }
    } else if (auto way = plat::text::TryParse<std::int32_t>(item.text, false)) {
      item.kind = MaterialWayItem::Kind::Way;
      item.value = *way;
    }
    items.push_back(std::move(item));
    // Empty pieces count as items, so "1," yields two, the second with empty text. The guide's
    // single-item test depends on this count.
    if (comma == std::string_view::npos) return items;
    getWay.remove_prefix(comma + 1);
  }
}
