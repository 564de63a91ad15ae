/*
 * Turns one CorpsEndInfo message into text properties that a view finds by name. The constructor
 * registers them all before the first Refresh fills them, and a later Refresh overwrites them all.
 * A null message changes nothing, so an item built from null keeps its properties' initial values.
 */
#include "strategy/war/CorpsInfoItem.h"

#include "core/ResourceDefine.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Markup.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"

std::string GridShareText(std::int32_t own, std::int32_t total) {
  // The casts come before the division, as integers would give 0 for a part of the total: 1 of 8
  // becomes "12.50%". A total of 0 counts as no share.
  const float share = total != 0 ? static_cast<float>(own) / static_cast<float>(total) : 0.0f;
  return plat::text::toText(share, "0.00%");
}

// Eight hex digits with leading zeros, so 255 gives "000000FF".
std::string CorpsColorText(std::int32_t color) { return plat::text::toText(color, "X8"); }

CorpsInfoItem::CorpsInfoItem(const Proto::CorpsEndInfo* info) {
  registerProperty("Index", IndexProperty);
  registerProperty("CorpsIcon", CorpsIconProperty);
  registerProperty("CorpsColor", CorpsColorProperty);
  registerProperty("Name", NameProperty);
  registerProperty("KillCorps", KillCorpsProperty);
  registerProperty("starScore", starScoreProperty);
  registerProperty("Award", AwardProperty);
  registerProperty("Point", PointProperty);
  registerProperty("CorpsPoints", CorpsPointsProperty);
  registerProperty("TopColor", TopColorProperty);
  Refresh(info);
}

std::string CorpsInfoItem::TopColorOf(std::int32_t rank) {
  switch (rank) {
    case 1:
      return "F2B61B";
    case 2:
      return "BF6BFF";
    case 3:
      return "2EA0FF";
    default:
      return "DCDCDC";
  }
}

void CorpsInfoItem::Refresh(const Proto::CorpsEndInfo* info) {
  if (!info) return;
  IndexProperty.set(plat::text::toText(info->rank()));
  CorpsIconProperty.set(ResourceDefine::GetCorpsIcons(info->corps_icon_index()));
  CorpsColorProperty.set(CorpsColorText(info->icon_color()));
  NameProperty.set(plat::ui::EscapeMarkup(info->corps_name()));
  KillCorpsProperty.set(plat::text::toText(info->kill_corps_num()));
  starScoreProperty.set(plat::text::toText(info->star_war_score()));
  AwardProperty.set(plat::text::toText(info->corps_award()));
  PointProperty.set(Slg::instance().isWorldSLG ? "IC_worldslg_01" : "IC_StarWarPoints_01");
  std::string share = GridShareText(info->own_grid_num(), info->total_grid_num());
  // The test is on the rounded text, so a tiny share such as 1 of 100000 also shows as "0%".
  CorpsPointsProperty.set(share == "0.00%" ? "0%" : std::move(share));
  TopColorProperty.set(TopColorOf(info->rank()));
}
