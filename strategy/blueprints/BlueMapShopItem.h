#pragma once
// One offer slot of the blueprint shop: the blueprint row it sells, its grade and
// its price, and the values the slot shows. Its commands broadcast to the shop's model.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class Blueprint;

struct BlueprintShopItemData {
  std::int16_t sid = 0;  // 0: no row
  std::int32_t shipType = 0;
  std::int32_t level = 0;
  std::int32_t needDarkmatter = 0;

  BlueprintShopItemData() = default;
  explicit BlueprintShopItemData(const Blueprint& row);
};

class BlueMapShopItem : public plat::bind::Context {
 public:
  explicit BlueMapShopItem(std::int16_t shipType);

  BlueprintShopItemData data;
  std::int16_t type = 0;

  plat::bind::Property<bool> ShowAllProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> BGSpriteProperty;
  plat::bind::Property<bool> HighLevelProperty{false};
  plat::bind::Property<std::string> NeedDarkmatterProperty;

  bool ShowAll() const { return ShowAllProperty.get(); }
  const std::string& NeedDarkmatter() const { return NeedDarkmatterProperty.get(); }
  const std::string& BGSprite() const { return BGSpriteProperty.get(); }
  const std::string& Icon() const { return IconProperty.get(); }
  bool HighLevel() const { return HighLevelProperty.get(); }

  // Shows the row as this slot's offer with the ship's build icon.
  void SetOffer(const Blueprint& row, std::string icon);
  // E_ShowBlueMapInfo with a copy of the slot's row at the slot's grade and type.
  void ShowInfo() const;
  // E_blueprint_BuyBlueprint with the slot's own row and the price it shows.
  void BlueprintBuy() const;
};
