/*
 * Copies what the strip needs from a military rank row, then looks up the widget's sprite later,
 * when a widget is attached.
 */
#include "social/rankings/RewardListItem.h"

RewardListItem::RewardListItem(const MilitaryRank& rank) : name(rank.name), UbCount(rank.rewardUicon) {
  registerProperty("Icon", Icon);
  Icon.set(rank.rankIcon);
}

void RewardListItem::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  plat::GameObject* sp = object.FindChild("sp");
  uiSp = plat::Ref<plat::ui::Sprite>(sp ? sp->GetComponent<plat::ui::Sprite>() : nullptr);
}
