#include "battle/units/HitEvent.h"

#include "battle/units/FightBehavior.h"

HitEvent::HitEvent(const plat::Vector3& position, float damage, FightBehavior* releaser, std::shared_ptr<Weapon> weapon)
    : m_hitPostion(position), m_damageData(damage), m_weapon(std::move(weapon)), m_releaser(releaser) {}
