#pragma once
// The entries of the fleet dispatch panel: FleetCol, one march of the attack-fleet or
// colonize-ship list, and CorpsShipItem, one ship of the corps' ship list.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "strategy/map/OperationMode.h"

class CorpsShip;
class FleetColon;
class FleetMarch;
class SlgFleet_Model;

// Held by shared_ptr (the model's lists).
class FleetCol : public plat::bind::Context, public std::enable_shared_from_this<FleetCol> {
 public:
  static constexpr std::string_view kChosenColor = "#000000";
  static constexpr std::string_view kUnchosenColor = "#dcdccd";

  FleetCol(std::weak_ptr<SlgFleet_Model> model, std::shared_ptr<FleetMarch> march);

  std::weak_ptr<SlgFleet_Model> fleetModel;
  std::shared_ptr<FleetMarch> _netData;
  // The colonize part the model knows for a colonize ship, else null.
  std::shared_ptr<FleetColon> fleetConlon;

  plat::bind::Property<std::string> fleetNameProperty;
  plat::bind::Property<bool> onSelectProperty{false};
  plat::bind::Property<std::string> selectColorProperty{std::string(kUnchosenColor)};
  plat::bind::Property<bool> showInatkProperty{false};
  plat::bind::Property<bool> showIncolonProperty{false};
  plat::bind::Property<std::string> stauslabProperty;
  plat::bind::Property<std::string> levelProperty;
  plat::bind::Property<std::int32_t> turretCountProperty{0};
  plat::bind::Property<std::string> memberCountProperty;
  plat::bind::Property<std::string> colonizeIconProperty;

  const std::shared_ptr<FleetMarch>& netData() const { return _netData; }
  // The march's uid (the attack fleet's, or the colonize station's).
  std::int32_t uid() const;
  bool onSelect() const { return onSelectProperty.get(); }
  // Chosen or not, with its colour.
  void onSelect(bool chosen);

  // Fills the texts for the mode.
  void Init(OperationMode mode);
  // Tapping the entry: the panel's model decides.
  void OnSelect();
};

class CorpsShipItem : public plat::bind::Context {
 public:
  explicit CorpsShipItem(std::shared_ptr<CorpsShip> ship);

  std::shared_ptr<CorpsShip> corpShip;
  plat::bind::Property<std::string> IconProperty;
  // The count, or 0 in red when there is none.
  plat::bind::Property<std::string> ShipCountProperty;
  plat::bind::Property<std::int32_t> AllocateCountProperty{0};

  // Raised by 1 while below the ship count; lowered by 1 while above 0.
  void Plus();
  void Minus();
};
