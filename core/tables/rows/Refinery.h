#pragma once
// Refinery level rows of colonize stations, with the live state of an owned
// refinery: its stock, its refinery ships, its running speed-up. Owned
// refineries are copies of their level row; a copy never shares the ship list
// or the timers of the row it was made from.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEvent.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

// The speed-up of a refinery: int8 building type, then the common timer record.
class RefineSpeedUpEvent : public TimeEvent {
 public:
  std::int8_t buildingType = 0;
  template <class Buffer>
  RefineSpeedUpEvent& bytesRead(Buffer& buffer) {
    buildingType = buffer.readByte();
    TimeEvent::bytesRead(buffer);
    return *this;
  }
};

class RefineBuilding : public Row<RefineBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "RefineBuilding";
  static constexpr std::int32_t REFINE_TYPE_CRYSTAL = 1, REFINE_TYPE_METAL = 2;
  // The buff-target kind of a refinery in battle.
  static constexpr std::int32_t ENTITY_REFINE = 8;
  // Own cap plus next cap of the last attribute lines built.
  static inline std::int32_t CAP_MAX = 0;
  static inline std::int32_t CRYSTAL_MAX = 0;

  // ---- row columns ----
  std::int32_t costMine = 0;
  std::int32_t shipCount = 1;
  std::int32_t refineType = REFINE_TYPE_CRYSTAL;
  std::int32_t speedCosts = 0;
  std::int32_t resourceCap = 0;
  std::int32_t proResource = 0;
  std::int32_t repairValue = 0;
  std::int32_t fixCrystal = 0;
  std::int32_t destroyCrystal = 0;
  std::int32_t destroyMetal = 0;
  // The buff-target kind in battle: ENTITY_REFINE.
  std::int32_t entityType = 0;

  // ---- owned state ----
  std::int32_t colonizeShipUid = 0;
  std::int8_t state = 0;
  bool isDamage = false;
  // Battle form: the armour kind and its three arguments.
  std::int8_t armorType = 0;
  float armorArgs[3] = {0, 0, 0};
  std::vector<std::shared_ptr<RefineShip>> refineShips;
  // Called with the new stock on every set of ResCount, also when unchanged.
  std::function<void(std::int32_t)> resCountChange;
  // Who set resCountChange: only it takes it off (rows are shared by the objects of a station).
  const void* resCountOwner = nullptr;
  // Called with the new flag on every set of InSpeedUp.
  std::function<void(bool)> speedUpChange;

  std::int32_t ResCount() const { return resCount_; }
  void ResCount(std::int32_t value);
  bool InSpeedUp() const { return inSpeedUp_; }
  void InSpeedUp(bool value);
  const std::shared_ptr<RefineSpeedUpEvent>& SpeedupEvent() const { return speedupEvent_; }
  // Makes the timer's end clear InSpeedUp, and sets InSpeedUp when a timer is given.
  void SpeedupEvent(std::shared_ptr<RefineSpeedUpEvent> event);
  void speedUpOver() { InSpeedUp(false); }

  // A new row: the location, battle kind and order key of a refinery.
  void init() override;
  // A copy with its own, empty ship list and no live callbacks or timers.
  std::shared_ptr<Sample> Clone() const override;

  // The shared row of the next level from the given lookup; none at the top.
  using RowLookup = std::function<std::shared_ptr<const RefineBuilding>(std::int16_t sid)>;
  std::shared_ptr<const RefineBuilding> nextRefine(const RowLookup& lookup) const;

  bool isCrystal() const { return refineType == REFINE_TYPE_CRYSTAL; }
  std::int32_t GetMineCap() const { return resourceCap; }
  bool isFull() const { return resCount_ >= resourceCap; }
  std::string getResIcon() const { return isCrystal() ? "IC_crystal_01" : "IC_mineral"; }
  std::string GetResIconRefine() const { return isCrystal() ? "IC_building_refine_02" : "IC_building_refine"; }
  std::string GetResColorHex() const { return isCrystal() ? "5ac7ff" : "f19a12"; }
  plat::Color GetResColor() const;
  std::shared_ptr<RefineShip> getRefineShip(std::int32_t uid) const;
  plat::Vector3 position() const { return {positionX, positionY, positionZ}; }

  static const plat::refl::Fields<RefineBuilding>& fields();

 private:
  // Lets a timer's action reach this row while it lives, and nothing after;
  // a copy of the row gets a handle of its own.
  struct SelfHandle {
    SelfHandle() = default;
    SelfHandle(const SelfHandle&) {}
    SelfHandle& operator=(const SelfHandle&) { return *this; }
    ~SelfHandle() {
      if (self) *self = nullptr;
    }
    std::shared_ptr<RefineBuilding*> self;
  };
  std::weak_ptr<RefineBuilding*> handle();

  std::int32_t resCount_ = 0;
  bool inSpeedUp_ = false;
  std::shared_ptr<RefineSpeedUpEvent> speedupEvent_;
  SelfHandle handle_;
};
