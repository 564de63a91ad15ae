/*
 * Turns a blueprint row into the values one shop slot shows, and the slot's two commands into
 * broadcasts. SetOffer fills data first and takes the background, price and grade flag from it;
 * both commands read the same data later, and a sid of 0 makes them do nothing.
 */
#include "strategy/blueprints/BlueMapShopItem.h"

#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"

BlueprintShopItemData::BlueprintShopItemData(const Blueprint& row)
    : sid(row.sid), shipType(row.shipType), level(row.RealLevel()), needDarkmatter(row.costValue) {}

BlueMapShopItem::BlueMapShopItem(std::int16_t shipType) : type(shipType) {
  registerProperty("ShowAll", ShowAllProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BGSprite", BGSpriteProperty);
  registerProperty("HighLevel", HighLevelProperty);
  registerProperty("NeedDarkmatter", NeedDarkmatterProperty);
  registerCommand("ShowInfo", [this] { ShowInfo(); });
  registerCommand("BlueprintBuy", [this] { BlueprintBuy(); });
}

void BlueMapShopItem::SetOffer(const Blueprint& row, std::string icon) {
  data = BlueprintShopItemData(row);
  BGSpriteProperty.set("SK_scienceBG_0" + std::to_string(data.level));
  NeedDarkmatterProperty.set(std::to_string(data.needDarkmatter));
  IconProperty.set(std::move(icon));
  // High means grade 5 and up: level 4 gives false with background SK_scienceBG_04, level 5 gives
  // true with SK_scienceBG_05.
  HighLevelProperty.set(data.level > 4);
  ShowAllProperty.set(true);
}

void BlueMapShopItem::ShowInfo() const {
  auto tables = SampleFactoryComponent::RowTables();
  auto copy = tables && data.sid != 0 ? tables->blueMapsSample.getInstance(data.sid) : nullptr;
  if (!copy) return;
  copy->level = data.level;
  copy->type = static_cast<std::int16_t>(data.shipType);
  Messenger::Broadcast(EGameEvent::E_ShowBlueMapInfo, copy);
}

void BlueMapShopItem::BlueprintBuy() const {
  if (data.sid == 0) return;
  // The sid is widened to match the two std::int32_t arguments of the shop's listener;
  // BuyBlueprint narrows it back without loss.
  Messenger::Broadcast(EGameEvent::E_blueprint_BuyBlueprint, std::int32_t{data.sid}, data.needDarkmatter);
}
