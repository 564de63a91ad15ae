#pragma once
// The base of every shot in a battle: a pooled object driven by one behaviour that the
// battle step ticks. Create launches a shot from the pool of the weapon's projectile
// template; init sets the per-flight state; the tick checks life and fires; the families
// (bullets, beams, missiles, chains, multi-hit beams) supply the queries and hits. A shot
// that ends goes back to its pool and stays on the tick list, skipped until relaunched.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/FightInterface.h"
#include "core/Messenger.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

class FightBehavior;
class WeaponBehaviour;
struct AmmoLaunch;
enum class BattleCamp : std::int32_t;

class AmmoAble : public plat::Behaviour, public FightInterface {
 public:
  // Shots live on this layer; their queries see shields (2) and both sides (16, 17).
  static constexpr int kShotLayer = 19;
  static constexpr std::uint32_t kHitMask = 0x30004;

  // Launches a shot of the weapon from the shooter's pose (steps of the launch: sound,
  // fire effect, the tactical laser's mount, the rent, side digit, behaviour, init). None
  // when the pool has no template for the weapon's ammoType or the weapon has no
  // projectile class; the sound and fire effect have started by then.
  static AmmoAble* Create(const std::shared_ptr<Weapon>& src, plat::GameObject& shooter, BattleCamp camp,
                          std::int32_t kind, plat::GameObject* target, FightBehavior* holder, bool isTacticsWeapon);
  // The weapon fire control's launch hook: Create with the weapon's own object as shooter.
  static void Launch(const AmmoLaunch& shot);
  // Sets the fire control's launch hook to Launch.
  static void InstallLaunch();

  std::shared_ptr<Weapon> m_weapon;
  plat::Ref<FightBehavior> m_holder;
  plat::Ref<WeaponBehaviour> m_weaponBehaviour;
  bool IsTacticsWeapon = false;
  bool isCure = false;
  float m_lifeTime = 1.0f;
  std::string m_ammoType;
  float speed = 10.0f;
  plat::Ref<plat::GameObject> _target;
  // The unit aimed at launch; kept when a launch has none.
  plat::Ref<FightBehavior> target;
  std::int32_t _ShipKind = 1;
  bool mIsAttacker = false;
  plat::Vector3 firePos;
  plat::Ref<plat::GameObject> _cacheEffect;
  std::string m_name;
  std::vector<plat::Ref<plat::ParticleSystem>> particles;
  plat::Ref<plat::TrailRenderer> trail;
  // The centre of the last random re-aim (zero at each launch).
  plat::Vector3 m_centerPos;

  bool isActive() const { return isActive_; }

  // --- Engine lifecycle, forwarded to the shot's own calls -----------------------------
  void Awake() override;
  void Start() override;
  void OnEnable() override { C_OnEnable(); }
  void OnDestroy() override;

  // --- The shot's operations ----------------------------------------------------------
  virtual void C_OnDestroy() {}
  // Caches the particles and the trail; registers the object for the battle's clearing.
  virtual void C_Awake();
  virtual void C_OnEnable() {}
  // Joins the tick list while a battle runs.
  virtual void C_Start();
  // Inactive: nothing; CanFire false: the shot ends; else FirePre then Fire.
  void C_FixedUpdate() override;
  virtual void Fire();
  virtual void HitNothing() {}
  virtual bool FirePre() { return true; }
  // The per-flight set-up: layer, weapon values, holder and side, re-aim, fire position.
  virtual void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                    bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour);
  // Shows the weapon's hit effect at the point (the shot's one cached effect object);
  // non-laser shots stop there.
  virtual void makeHitEffect(const plat::Vector3& point);
  // The shot ends: effect forgotten, fire control told, particles off, back to the pool.
  virtual void stopFireEffect();
  virtual void ShowParticles(bool show);
  virtual bool CanFire() { return true; }
  virtual std::vector<plat::phys::RaycastHit> GetHitedObjs() { return {}; }
  // The empty hit (no collider) when none is chosen.
  virtual plat::phys::RaycastHit GetHitedObj(const std::vector<plat::phys::RaycastHit>& /*hits*/) { return {}; }
  virtual bool CanBeHited(const plat::phys::RaycastHit& /*hit*/) { return true; }
  virtual bool HitObj(const plat::phys::RaycastHit& /*hit*/) { return true; }
  // A present, findable enemy strictly within the weapon's randomRadius of the centre, by
  // a draw among them (none drawn for one); none when there is none.
  virtual plat::GameObject* GetRandomEnemy(const plat::Vector3& center);

  // Splash around the shot, sparing filterObj: full realAttack x hitDecay at the centre,
  // falling linearly to nothing at hitRadius (excluded). Nothing for healing shots.
  void OnHitRadius(plat::GameObject* filterObj);
  // The aimed object is forgotten when it is the unit's and the unit hides or jumps back.
  void ResetTarget(FightBehavior* unit);

 protected:
  // A subscription a copied shot does not share: it listens on its own.
  struct Listening {
    Messenger::Subscription subscription;
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
  };

  // Hits of the query with the nearest one CanBeHited accepts; a later hit replaces the
  // choice only when strictly nearer.
  plat::phys::RaycastHit NearestAccepted(const std::vector<plat::phys::RaycastHit>& hits);
  // The enemies or friends of the shot's side (by mIsAttacker).
  std::vector<plat::Ref<FightBehavior>> Enemies() const;
  // On the battle effect manager's list under the shot's template path, for the clearing.
  void TrackForClearing();
  std::vector<plat::Ref<FightBehavior>> Friends() const;
  static float stepSeconds();
  static float now();

 private:
  bool isActive_ = false;
  Listening resetListener_;
};
