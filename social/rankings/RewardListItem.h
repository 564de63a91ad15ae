#pragma once
// One rank of the military ranks page's reward strip, made from a military rank
// row: its icon, its name key and the count of its second reward item, and the
// sprite of its widget's child "sp", whose size the strip changes. Here, below the
// ranking screen that reads it.
#include <cstdint>
#include <string>

#include "core/tables/rows/Progress.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ItemContext.h"

class RewardListItem : public plat::ui::ItemContext {
 public:
  explicit RewardListItem(const MilitaryRank& rank);

  plat::bind::Property<std::string> Icon;
  // The rank's name key and the count of its second reward item.
  std::string name;
  std::int32_t UbCount = 0;
  // Empty until a widget with a child "sp" sprite is attached.
  plat::Ref<plat::ui::Sprite> uiSp;

  void ItemObjectInit(plat::GameObject& object) override;
};
