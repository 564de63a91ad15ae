#pragma once
// Shot templates: one projectile template per shot family (none carries a self-ending
// lifetime, so clearing a battle never hands a shot to another pool), their hit and fire
// effects, the tactical laser's mount "missile_03", and a weapon row per family. The
// package's where it holds one (the bullet, laser and missile, "fx_hit", "missile_03").
//
//   testing_support::BattleRig rig;
//   testing_support::UseShotTemplates();
//   auto weapon = testing_support::ShotWeapon(testing_support::ShotFamily::Bullet);
#include <memory>
#include <string_view>

#include "core/tables/rows/Weapon.h"
#include "platform/ui/template/Template.h"

namespace testing_support {

enum class ShotFamily { Bullet, PointBullet, Laser, BigLaser, PenetrateLaser, Chain, CureLaser, Missile, BomberMissile };

// The template of a shot path ("ammo_bullet", "ammo_laser", "ammo_missile", ...), an effect
// ("fx_hit", "fx_fire") or any other template the package holds ("missile_03", the shield
// burst), the package's first; none otherwise. Each family has its own path, since a
// pooled shot keeps its class.
std::shared_ptr<const plat::ui::Template> ShotTemplate(std::string_view path);
// Makes ShotTemplate the pools' source, keeping the battle rig's battle-scene test. Call
// after the rig is built.
void UseShotTemplates();
// A weapon row of the family: attack 10, its projectile template, "fx_hit" as hit effect,
// speed 50 (one unit per step), life 2 s, no splash.
std::shared_ptr<Weapon> ShotWeapon(ShotFamily family);

}  // namespace testing_support
