/*
 * Resolves a shot or effect path to a template and makes weapon rows that name those same paths.
 * ShotTemplate asks the package first and builds a small template in code for a path it lacks.
 * ShotWeapon writes the paths into ammoType and hitEffect as plain strings, so a path renamed in
 * one function has to be renamed in the other. UseShotTemplates hands ShotTemplate to the
 * resources loader.
 */
#include "tests/support/ShotTemplates.h"

#include "battle/session/BattleManager.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"

namespace testing_support {

namespace {

using plat::ui::TemplateBuilder;

// With playOnAwake off, the system waits for a caller to play it.
TemplateBuilder particles(const std::string& name) {
  return TemplateBuilder(name).component("ParticleSystem", {{"duration", 0.5}, {"playOnAwake", false}});
}

}  // namespace

std::shared_ptr<const plat::ui::Template> ShotTemplate(std::string_view path) {
  // Returning here means a change to a template built below has no effect on a path the package
  // holds.
  if (auto held = PackageTemplateOrNone(path)) return held;
  std::string name(path);
  if (path == "ammo_bullet" || path == "ammo_point_bullet") {
    return TemplateBuilder(name).component("TrailRenderer").child(particles("spark")).build(name);
  }
  if (path == "ammo_laser" || path == "ammo_big_laser" || path == "ammo_penetrate_laser" || path == "ammo_chain" ||
      path == "ammo_cure") {
    // Two positions make the line one straight segment, from a start to an end.
    return TemplateBuilder(name).component("LineRenderer", {{"positionCount", 2}}).child(particles("glow")).build(name);
  }
  if (path == "ammo_missile" || path == "ammo_bomber") return TemplateBuilder(name).child(particles("exhaust")).build(name);
  if (path == "fx_hit" || path == "fx_fire") return TemplateBuilder(name).child(particles("burst")).build(name);
  return nullptr;
}

void UseShotTemplates() {
  ResourcesLoader::Hooks hooks;
  hooks.source = ShotTemplate;
  // Reads the state at every call instead of capturing it here, so the answer follows battles as
  // they start and end.
  hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
  ResourcesLoader::SetHooks(hooks);
}

std::shared_ptr<Weapon> ShotWeapon(ShotFamily family) {
  auto weapon = std::make_shared<Weapon>();
  weapon->sid = 300;
  weapon->originAttack = 10.0f;
  weapon->hitEffect = "fx_hit";
  weapon->speed = 50.0f;
  // At 50 units a second, 2 s of life carries a shot 100 units.
  weapon->lifeTime = 2.0f;
  switch (family) {
    case ShotFamily::Bullet:
    case ShotFamily::PointBullet:
      weapon->attackType = Weapon::CANNON;
      weapon->ammoType = family == ShotFamily::Bullet ? "ammo_bullet" : "ammo_point_bullet";
      // Apart from its path, this flag is all that separates a point bullet's row from a bullet's.
      weapon->isRandomArea = family == ShotFamily::PointBullet;
      break;
    case ShotFamily::Laser:
    case ShotFamily::BigLaser:
    case ShotFamily::PenetrateLaser:
    case ShotFamily::Chain:
    case ShotFamily::CureLaser:
      weapon->attackType = Weapon::LASER;
      weapon->ammoType = family == ShotFamily::Laser            ? "ammo_laser"
                         : family == ShotFamily::BigLaser       ? "ammo_big_laser"
                         : family == ShotFamily::PenetrateLaser ? "ammo_penetrate_laser"
                         : family == ShotFamily::Chain          ? "ammo_chain"
                                                                : "ammo_cure";
      weapon->penetrate = family == ShotFamily::Laser            ? 0
                          : family == ShotFamily::BigLaser       ? 1
                          : family == ShotFamily::PenetrateLaser ? 2
                          : family == ShotFamily::Chain          ? 3
                                                                 : 4;
      weapon->cure = family == ShotFamily::CureLaser ? 1 : 0;
      break;
    case ShotFamily::Missile:
    case ShotFamily::BomberMissile:
      weapon->attackType = Weapon::MISSILE;
      weapon->ammoType = family == ShotFamily::Missile ? "ammo_missile" : "ammo_bomber";
      weapon->isRandomArea = family == ShotFamily::BomberMissile;
      break;
  }
  return weapon;
}

}  // namespace testing_support
