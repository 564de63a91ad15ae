/*
 * Finds the tech row one level up and reads the costs and limits of the next upgrade from it,
 * since they are stored on the level being reached.
 */
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Techs.h"

std::shared_ptr<const AmmoTech> AmmoTech::NextLevel() const {
  if (next_) return next_;
  if (nextLevelSid == 0) return nullptr;
  auto tables = SampleFactoryComponent::Tables();
  // A row of another class gives null, as does a missing one. Null is not kept as a result, so the
  // next call looks again.
  next_ = tables ? std::dynamic_pointer_cast<const AmmoTech>(tables->techSample.get(nextLevelSid)) : nullptr;
  return next_;
}

namespace {

// The field of the next level's row; 0 without one.
template <class Field>
std::int32_t ofNextLevel(const AmmoTech& tech, Field AmmoTech::*field) {
  const auto next = tech.NextLevel();
  return next ? (*next).*field : 0;
}

}  // namespace

std::int32_t AmmoTech::GetExp() const { return ofNextLevel(*this, &AmmoTech::exp); }
std::int32_t AmmoTech::GetLevelUpCrystal() const { return ofNextLevel(*this, &AmmoTech::levelUpCrystal); }
std::int32_t AmmoTech::GetLevelUpMetal() const { return ofNextLevel<std::int32_t>(*this, &AmmoTech::levelUpMetal); }
std::int32_t AmmoTech::GetBuildLevelLimit() const { return ofNextLevel<std::int8_t>(*this, &AmmoTech::needBuildingLevel); }
