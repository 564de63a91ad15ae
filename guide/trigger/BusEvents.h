#pragma once
// Guide events heard on the event bus: each registers one listener (the event
// object and its handler) in init, removes the same pair in Release, and fires
// when the bus event passes its test. A field marked "0 = any" lets every value pass.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/EnumRecords.h"
#include "guide/trigger/Event.h"
#include "player/Player.h"

class Building;

// An event class of kind D: its field-by-field copy.
template <class D>
class BusEvent : public Corvane::Trigger::Event {
 protected:
  std::shared_ptr<Corvane::Trigger::Event> copy() const override {
    return std::make_shared<D>(static_cast<const D&>(*this));
  }
};

// 2: a building selected in the building list; its type against buildingType as 8 bits (0 = any).
class WhenSelectBuilding : public BusEvent<WhenSelectBuilding> {
 public:
  static constexpr std::int32_t kTag = 2;
  std::int32_t buildingType = 0;
  void init() override;
  void Release() override;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenSelectBuilding>& fields();

 private:
  void selected(std::shared_ptr<Building> building);
};

// 5: a panel entered and shown.
class WhenEnterUI : public BusEvent<WhenEnterUI> {
 public:
  static constexpr std::int32_t kTag = 5;
  Corvane::UI::UiTag ui = Corvane::UI::UiTag::None;
  void init() override;
  void Release() override;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenEnterUI>& fields();

 private:
  void entered(Corvane::UI::UiTag tag);
};

// 6: the player's missions changed.
class WhenMissionRefresh : public BusEvent<WhenMissionRefresh> {
 public:
  static constexpr std::int32_t kTag = 6;
  void init() override;
  void Release() override;
  std::string ToString() const override { return "WhenMissionRefresh"; }
  static const plat::refl::Fields<WhenMissionRefresh>& fields();

 private:
  void changed(std::shared_ptr<Player::MissionMap> missions);
};

// 38: a building's detail panel entered from the list (0 = any, compared as 8 bits).
class WhenClickBuilding : public BusEvent<WhenClickBuilding> {
 public:
  static constexpr std::int32_t kTag = 38;
  std::int32_t buildingType = 0;
  void init() override;
  void Release() override;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenClickBuilding>& fields();

 private:
  void clicked(std::shared_ptr<Building> building);
};

// 49: the main screen open with no queued pop-up.
class WhenMainReady : public BusEvent<WhenMainReady> {
 public:
  static constexpr std::int32_t kTag = 49;
  void init() override;
  void Release() override;
  std::string ToString() const override { return "WhenMainReady"; }
  static const plat::refl::Fields<WhenMainReady>& fields();

 private:
  void ready();
};

// 68: a panel entered from preUi (the panel current before the switch) when it is toUi.
class WhenBackUI : public BusEvent<WhenBackUI> {
 public:
  static constexpr std::int32_t kTag = 68;
  Corvane::UI::UiTag toUi = Corvane::UI::UiTag::None;
  Corvane::UI::UiTag preUi = Corvane::UI::UiTag::None;
  void init() override;
  void Release() override;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenBackUI>& fields();

 private:
  void entered(Corvane::UI::UiTag tag);
};

// 70: the overlay's last talk line dismissed; sid is stored and not read.
class WhenTapToContinue : public BusEvent<WhenTapToContinue> {
 public:
  static constexpr std::int32_t kTag = 70;
  std::int16_t sid = 0;
  void init() override;
  void Release() override;
  std::string ToString() const override { return "WhenTapToContinue"; }
  static const plat::refl::Fields<WhenTapToContinue>& fields();

 private:
  void tapped();
};

// Registers every class above with the event kind table.
void RegisterBusEvents();
