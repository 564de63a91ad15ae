#include "battle/units/HitEvent.h"

#include "battle/units/FightBehavior.h"

namespace {

// The releaser's record when it is a ship, sharing the record's ownership.
std::shared_ptr<Ship> releaserShip(const FightBehavior* releaser) {
  if (!releaser || !releaser->record) return nullptr;
  Ship* ship = releaser->record->AsShip();
  return ship ? std::shared_ptr<Ship>(releaser->record, ship) : nullptr;
}

}  // namespace

HitEvent::HitEvent(const plat::Vector3& position, float damage, FightBehavior* releaser, std::shared_ptr<Weapon> weapon)
    : m_hitPostion(position),
      m_damageData(damage),
      m_weapon(std::move(weapon)),
      m_releaser(releaser),
      m_ship(releaserShip(releaser)) {}
