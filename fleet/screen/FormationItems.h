#pragma once
// The small list items of the formation screen: a formation type, a track and a share
// target (the presets' items are the formation manager's AtkFleetListItem).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

// One formation type; shared by the formation screen and the battle's ready panel.
class FormationListItem : public plat::bind::Context {
 public:
  explicit FormationListItem(std::int32_t formationType);
  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<std::int32_t> IndexProperty{0};
};

// One track of the track list.
class IndexListItem : public plat::bind::Context {
 public:
  IndexListItem(std::int32_t number, bool locked, bool full);
  // The lock and full marks, and the unlock tip on the track the hangar opens next.
  void Refresh(bool locked, bool full);
  // Selects the track: E_FormationChange with Index - 1.
  void OnClick();

  plat::bind::Property<std::int32_t> IndexProperty{0};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<bool> IsFullProperty{false};
  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<bool> ShowLockTipProperty{false};
  plat::bind::Property<std::string> LockTipProperty;
};

// One channel of a share menu: 1 the channel open to all players, 2 the corps channel.
class ShareButton : public plat::bind::Context {
 public:
  explicit ShareButton(std::int32_t index);
  // Broadcasts E_ClickShareShip with the index; the open share menu's screen sends the share.
  void ShareAttackFleetToOther();
  plat::bind::Property<std::int32_t> IndexProperty{0};
};
