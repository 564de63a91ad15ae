#pragma once
// One reward cell beside the chest stage: the item's icon, name, quality colour,
// the amount the caller gives and the player's holding. In the store's chest mode
// (a lucky box on show) and for previews every row is a prop row; loot outside it
// must be a gear row. A row that is missing or of the wrong kind changes nothing.
// Main thread only.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"

class ChestItem : public plat::ui::ItemContext {
 public:
  ChestItem(std::int16_t sid, const std::string& num, bool isLoot);

  // The store's chest mode, read by every cell; the store sets it.
  static inline bool chestMode = false;

  plat::bind::Property<bool> HasOpenProperty{false};
  plat::bind::Property<std::string> ItemIconProperty;
  plat::bind::Property<std::string> ValueProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> QulityProperty;
  plat::bind::Property<bool> IsShowProperty{false};
  plat::bind::Property<bool> IsLootProperty{false};
  plat::bind::Property<std::string> TotalNumProperty;
  plat::bind::Property<bool> ShowQualityProperty{false};
  plat::Ref<plat::ui::PlayTween> mTween;

  void Refresh(std::int16_t sid, const std::string& num, bool isLoot);
  // Takes the widget's play-tween (reset when played) and plays it for loot.
  void ItemObjectInit(plat::GameObject& object) override;
  void PlayTween();
};
