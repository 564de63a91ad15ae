#pragma once
// The cells of the station equipment screen: EquipButton (one item of the
// player's list), EquipContainerButton (one of the eight slots) and
// EquipComponentButton (one item of the components pop-up).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

// "LV" localised, then the number.
std::string LevelText(std::int32_t level);
// "IC_equipTip1_" and the first position the item accepts (minus 4 from 5 on
// when folded); none when it accepts none.
std::optional<std::string> PosIconText(const Equipment& item, bool foldRight);

class EquipButton : public plat::ui::ItemContext {
 public:
  explicit EquipButton(std::shared_ptr<Equipment> item);

  std::shared_ptr<Equipment> myEquipment;
  std::int32_t uid = 0;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> PosIconProperty;
  plat::bind::Property<std::string> QualityProperty;
  plat::bind::Property<std::string> LevelProperty;

  void Refresh(std::shared_ptr<Equipment> item);
};

class EquipContainerButton : public plat::ui::ItemContext {
 public:
  explicit EquipContainerButton(std::uint8_t pos);

  std::shared_ptr<Equipment> myEquipment;
  const std::uint8_t myConstPos;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> BGProperty;
  plat::bind::Property<bool> IsEquipedProperty{false};
  plat::bind::Property<std::string> FrameProperty;
  plat::bind::Property<bool> IsLockedProperty{true};
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> IsSpecialProperty{false};
  plat::bind::Property<std::string> UnlockLevelProperty;

  bool IsLocked() const { return IsLockedProperty.get(); }
  void Refresh(std::shared_ptr<Equipment> item, bool locked);
  void DeequipSuc() { Refresh(nullptr, false); }
};

class EquipComponentButton : public plat::ui::ItemContext {
 public:
  EquipComponentButton();

  std::shared_ptr<Equipment> myEquipment;
  std::int32_t uid = 0;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> IsChoosedProperty{false};
  plat::bind::Property<std::string> PosIconProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> ToggleProperty{false};

  void Choose() { IsChoosedProperty.set(!IsChoosedProperty.get()); }
  void SetEquipment(std::shared_ptr<Equipment> item);
};
