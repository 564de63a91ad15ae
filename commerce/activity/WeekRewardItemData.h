#pragma once
// One reward cell of the login gift (and of the month card's rewards): its
// kind, abbreviated amount, name, icon, what the player holds of it when the
// cell is made, its day label and received mark, and the fly-to-bar effect
// kind with its anchor. Main thread only.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"

class WeekRewardItemData : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t TYPE_MATERIAL = 1, TYPE_UCOIN = 2, TYPE_CRYTAL = 3, TYPE_METAL = 4, TYPE_MERIT = 5,
                                TYPE_GEAR = 6, TYPE_MILITARYINTERGRAL = 7, TYPE_TECHNOLOGYINTERGRAL = 8,
                                TYPE_MINE = 9, TYPE_BLUEMAP = 10;
  static constexpr std::int32_t effectType_Metal = 1, effectType_Crystal = 2, effectType_Coin = 3;

  // sid: the props row of kinds 1 and 6, else 0; day: 0 for a cell without one.
  WeekRewardItemData(std::int32_t type, std::int16_t sid, std::int32_t amount, std::int32_t day);

  plat::bind::Property<std::int32_t> TypeProperty{0};
  plat::bind::Property<std::string> ItemIconProperty;
  plat::bind::Property<std::string> ValueProperty;
  plat::bind::Property<std::string> QualityProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> DayNumProperty;
  plat::bind::Property<std::string> TotalNumProperty;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> ReceivedProperty{false};
  plat::bind::Property<bool> CanShowDayProperty{false};
  std::int32_t m_day = 0;
  std::int16_t sid = 0;
  std::int32_t effectType = 0;
  // The widget's "Root" and the tween on "Root/Complete"; none before binding.
  plat::Ref<plat::GameObject> effectTrans;
  plat::Ref<plat::ui::PlayTween> playTween;

  void ItemObjectInit(plat::GameObject& object) override;

 private:
  void showKind(std::int32_t type);
};
