#pragma once
// An entry of the map panel's colonize-ship list: a march and its kind (1 a
// colonize ship on the map, 0 the slot for adding one), its hold, minerals and
// status line.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class FleetMarch;

class SlgViewConItem : public plat::ui::ItemContext {
 public:
  SlgViewConItem(std::shared_ptr<FleetMarch> march, std::int32_t index);

  // The state text, for kind 1 only; other states leave the text.
  void ShowState();
  // Drill-war flag, state, name, icon, "current/capacity" population and names.
  void ShowFleetUI();

  bool ifselect() const { return ifselectProperty.get(); }
  void ifselect(bool value);
  bool IsFull() const { return isFull_; }
  // Re-applies the colours.
  void IsFull(bool value);
  std::int32_t ShowIndex() const { return ShowIndexProperty.get(); }

  std::shared_ptr<FleetMarch> fleetData;
  // The ship is being sent back.
  bool isColonizeFailBack = false;

  plat::bind::Property<std::string> fleetNameProperty;
  plat::bind::Property<std::string> stauslabProperty;
  plat::bind::Property<std::string> memberCountProperty;
  plat::bind::Property<std::string> colonizeIconProperty;
  plat::bind::Property<std::string> Name1Property;
  plat::bind::Property<std::string> Name2Property;
  plat::bind::Property<std::string> MineralCountProperty;
  plat::bind::Property<bool> BeSoloProperty{false};
  plat::bind::Property<std::int32_t> curStateProperty{0};
  plat::bind::Property<bool> ifselectProperty{false};
  plat::bind::Property<std::string> selectColorProperty;
  plat::bind::Property<std::string> selectColor2Property;
  plat::bind::Property<std::int32_t> ShowIndexProperty{0};

 private:
  void applyColours();
  bool isFull_ = false;
};
