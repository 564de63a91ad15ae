/*
 * Keeps the live state of a refinery beside its level columns and tells listeners of changes. The
 * stock and speed-up setters store the new value before they call back, so a listener that reads
 * the row sees the new state. A speed-up timer reaches the row through a weak handle, and its end
 * clears the flag through the same setter that raised it.
 */
#include "core/tables/rows/Refinery.h"

void RefineBuilding::ResCount(std::int32_t value) {
  resCount_ = value;
  if (resCountChange) resCountChange(value);
}

void RefineBuilding::InSpeedUp(bool value) {
  inSpeedUp_ = value;
  if (speedUpChange) speedUpChange(value);
}

// Made on first use and owned by this row, so the weak copies given out expire with it.
std::weak_ptr<RefineBuilding*> RefineBuilding::handle() {
  if (!handle_.self) handle_.self = std::make_shared<RefineBuilding*>(this);
  return handle_.self;
}

void RefineBuilding::SpeedupEvent(std::shared_ptr<RefineSpeedUpEvent> event) {
  speedupEvent_ = std::move(event);
  if (!speedupEvent_) return;
  // The action holds the handle, not `this`: a timer that outlives the row finds nothing to lock
  // and does nothing.
  speedupEvent_->timeOverAction = [self = handle()] {
    if (auto row = self.lock(); row && *row) (*row)->speedUpOver();
  };
  InSpeedUp(true);
}

void RefineBuilding::init() {
  buildLocation = LOCATION_COLONIZE;
  entityType = ENTITY_REFINE;
  sortIndex = sid;
}

std::shared_ptr<Sample> RefineBuilding::Clone() const {
  auto copy = std::make_shared<RefineBuilding>(*this);
  // The member copy has just shared these pointers and callbacks with the source; they are dropped
  // so that the copy neither lists the source's ships nor calls its listeners.
  copy->refineShips.clear();
  copy->resCountChange = nullptr;
  copy->resCountOwner = nullptr;
  copy->speedUpChange = nullptr;
  copy->speedupEvent_.reset();
  copy->upgradeEvent.reset();
  return copy;
}

std::shared_ptr<const RefineBuilding> RefineBuilding::nextRefine(const RowLookup& lookup) const {
  if (IsMax() || !lookup) return nullptr;
  return lookup(nextLevelSid);
}

plat::Color RefineBuilding::GetResColor() const {
  return isCrystal() ? plat::Color(0.352f, 0.78f, 1.0f, 1.0f) : plat::Color(0.945f, 0.603f, 0.07f, 1.0f);
}

std::shared_ptr<RefineShip> RefineBuilding::getRefineShip(std::int32_t uid) const {
  for (const auto& ship : refineShips) {
    // Null entries are passed over; an unknown uid gives null.
    if (ship && ship->uid == uid) return ship;
  }
  return nullptr;
}

const plat::refl::Fields<RefineBuilding>& RefineBuilding::fields() {
  static const plat::refl::Fields<RefineBuilding> f =
      plat::refl::Fields<RefineBuilding>(std::string(kClassName))
          .base<Building>()
          .field("costMine", &RefineBuilding::costMine)
          .field("shipCount", &RefineBuilding::shipCount)
          .field("refineType", &RefineBuilding::refineType)
          .field("speedCosts", &RefineBuilding::speedCosts)
          .field("resourceCap", &RefineBuilding::resourceCap)
          .field("proResource", &RefineBuilding::proResource)
          .field("repairValue", &RefineBuilding::repairValue)
          .field("fixCrystal", &RefineBuilding::fixCrystal)
          .field("destroyCrystal", &RefineBuilding::destroyCrystal)
          .field("destroyMetal", &RefineBuilding::destroyMetal);
  return f;
}
