#pragma once
// The cells of the shipyard screen's two lists. ShipBuildButton: one of the five
// queue slots, a ship type with the units of it still queued. ShipButton: one ship
// type the yard shown can build, owned or still locked, with its owned count and
// the price and population of one unit. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/production/PipelineData.h"

class Ship;

namespace plat::ui {
class Tweener;
}

class ShipBuildButton : public plat::ui::ItemContext {
 public:
  ShipBuildButton();

  std::int8_t m_shipType = 0;
  plat::bind::Property<std::int32_t> BuildCountProperty{0};
  plat::bind::Property<std::string> ShipiconProperty;
  plat::bind::Property<bool> IsEmptyProperty{true};

  bool IsEmpty() const { return IsEmptyProperty.get(); }
  std::int32_t BuildCount() const { return BuildCountProperty.get(); }

  // Empty, count 0, type 0; the icon stays as it was.
  void Reset();
  // Shows the entry; one without units empties the slot.
  void Refresh(const PipelineData& entry);
};

class ShipButton : public plat::ui::ItemContext {
 public:
  explicit ShipButton(std::shared_ptr<Ship> ship);

  std::shared_ptr<Ship> m_ship;
  std::int8_t ShipType = 0;
  std::int32_t ShipNeedMetal = 0;
  // The count label's animation was started by finish-now.
  bool isPlay = false;

  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::int32_t> ShipCountProperty{0};
  plat::bind::Property<std::int32_t> PopProperty{0};
  plat::bind::Property<std::int32_t> SelectShipCostProperty{0};
  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<std::string> UpConditionProperty;

  bool IsLock() const { return IsLockProperty.get(); }
  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool on) { ToggleProperty.set(on); }

  void RefreshShip(std::shared_ptr<Ship> ship);
  // Command of the cell: only tells the tutorial guide.
  void buildShip();
  // Keeps the count label "shipCount" and its scale animation, which plays back once
  // after a run that finish-now started.
  void ItemObjectInit(plat::GameObject& object) override;
  // Finish-now: the count label's animation plays forward.
  void PlayCount();

  plat::Ref<plat::GameObject> countLabel;

 private:
  plat::Ref<plat::ui::Tweener> countTween_;
  plat::bind::Subscription countFinished_;
};
