#pragma once
// One ship type of the formation screen's ship choice box.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Lifeline.h"
#include "platform/bind/Property.h"

class Ship;
class Formation_Model;

class ShipListButton : public plat::bind::Context {
 public:
  // Refreshes at once from the row.
  ShipListButton(std::shared_ptr<Ship> ship, const Formation_Model& model);
  // A button of a blank ship for a model of no screen, which goes at once, for checks of an
  // empty list: the button reads its model only while it lives.
  static std::shared_ptr<ShipListButton> BlankSample();

  void Refresh(std::shared_ptr<Ship> ship);
  void Refresh();
  void refreshShipCount(std::int32_t count) { shipCountProperty.set(count); }

  std::int8_t ShipType = 0;
  std::shared_ptr<Ship> m_ship;
  // The owning model; read only while it lives.
  plat::bind::Handle<plat::bind::Context> model;

  plat::bind::Property<std::string> shipNameProperty;
  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<std::string> SkillIconProperty;
  plat::bind::Property<bool> ShowSkillIconProperty{false};
  plat::bind::Property<std::string> EnergyCostProperty;
  plat::bind::Property<bool> RestrictedProperty{false};
  plat::bind::Property<bool> InAtkFleetDrillProperty{false};
  plat::bind::Property<bool> IsSoloProperty{false};
  plat::bind::Property<std::int32_t> shipCountProperty{0};
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::int32_t> NeedNLProperty{0};

  void SkillIcon(const std::string& icon);

 private:
  // The number shown: the stock outside a drill war, else the energy balance of
  // switching the selected track to this type.
  std::int32_t countShown() const;
};
