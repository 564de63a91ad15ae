#pragma once
// The base of every fighting unit: its scene object tied to its record. Kind, camp (layer,
// tag, HP colour), buff manager and self-attribute buffs with the wrappers over both; the
// one way damage and healing enter a unit (OnAmmoHit, setHp, AddHp) with its hook chains,
// rescues and the death report; the HP bar and name panel; hiding; lock slots, healers
// and taunts; the destruction effect.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/units/FightInterface.h"
#include "battle/units/HookList.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/containers/OrderedMap.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/phys/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "ui/services/anchored/DUIAdapter.h"

class HitEvent;
class WeaponBehaviour;

enum class FightBehaviorType : std::int32_t { none = 0, colonizeShip = 1, turret = 2, guard = 3, ship = 4, refine = 5 };
enum class BattleCamp : std::int32_t { None = 0, Attacker = 1, Defender = 2, Reinforcement = 3 };

// The unit's re-entrant lock around death and rescue decisions. A copied unit gets a
// lock of its own.
class UnitLock {
 public:
  UnitLock() = default;
  UnitLock(const UnitLock&) {}
  UnitLock& operator=(const UnitLock&) { return *this; }
  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

class FightBehavior : public plat::Behaviour, public FightInterface, public DUIBindTarget {
 public:
  // Unit kinds in kill reports.
  static constexpr std::int32_t kKindNone = 0;
  static constexpr std::int32_t kKindShip = 1;
  static constexpr std::int32_t kKindTurret = 3;
  static constexpr std::int32_t kKindColonizeShip = 4;
  static constexpr std::int32_t kKindTactics = 7;
  static constexpr std::int32_t kKindFlivver = 9;
  // Real-time seconds a damaged unit's HP bar stays up.
  static constexpr float kHpBarSeconds = 2.5f;
  // Battle time left above which the fight has not begun to run (the first two seconds).
  static constexpr float kFadeStartRemain = 208.0f;

  FightBehavior();

  FightBehaviorType m_FightBehaviorType = FightBehaviorType::none;
  std::int32_t ammoTargetIndex = 0;
  std::shared_ptr<Fightable> record;
  // The object's own transform, fetched when it wakes.
  plat::Transform* m_tran = nullptr;
  plat::Ref<plat::phys::Collider> m_colider;
  bool needShowHp = false;
  // Real time (seconds since start-up) at which a shown HP bar hides again.
  float hideHpBarTime = 0.0f;
  plat::Ref<plat::Renderer> render;
  UnitLock lockObj;
  // The name and level panel over the unit.
  plat::Ref<plat::GameObject> unitInfo;
  plat::Ref<plat::ui::Label> nameLabel;
  plat::Ref<plat::ui::Label> level;
  // The HP bar over the unit: its widget, progress and sprite.
  plat::Ref<plat::GameObject> hpTag;
  plat::Ref<plat::ui::ProgressBar> hpProgress;
  plat::Ref<plat::ui::Sprite> hpBar;
  std::shared_ptr<BattleBuffMgr> mBuffMgr;
  std::vector<std::shared_ptr<BattleBuff>> mSelfAttrib;
  // Lock slots by ship type: the ship record that claimed this unit as its target, or none.
  // Identities only, compared and never read through.
  plat::OrderedMap<std::int8_t, const Ship*> beSelectedDic;
  // Hit hooks: each gets the same damage, the last result wins.
  HookList<float(float)> onHitFunc;
  // Hit listeners: the damage so far and the hit's weapon (or none).
  HookList<void(float, Weapon*)> onHit;
  // Healing weapons aiming at the unit; identities only, each removes itself when it stops.
  std::vector<const WeaponBehaviour*> beCureWeaponSelected;
  // The units bound to this one by a taunt.
  std::vector<plat::Ref<FightBehavior>> mTauntedTarget;

  BattleCamp battleCamp() const { return m_camp; }
  // Also the object's layer (16 attacking, 17 otherwise), its tag ("0" / "1") and the HP colour.
  void setBattleCamp(BattleCamp camp);
  static bool IsAttacker(BattleCamp camp) { return camp == BattleCamp::Attacker || camp == BattleCamp::Reinforcement; }
  bool IsAttacker() const { return IsAttacker(m_camp); }
  // The unit's record; subclasses holding it elsewhere override.
  virtual Fightable* GetFightable() const { return record.get(); }
  // The record's IsDead; a unit without record counts as dead.
  bool IsDead() const;
  // Always true in a replay; otherwise the record's IsAlive (death not yet reported).
  bool IsAlive() const;
  plat::phys::BoxCollider* boxCollider() const;
  // `m_colider`'s world bounds size and its diagonal (zero without one); the collider keeps
  // its bounds while its pose and shape stay as they were.
  plat::Vector3 colliderSize() const;
  float colliderDiagonal() const { return colliderSize().magnitude(); }
  const plat::Ref<plat::Renderer>& Render() const { return render; }

  // --- Lifecycle ---------------------------------------------------------------------
  // Subclasses that override these call them.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A copy collides and draws with its own collider and renderer.
  void RemapReferences(const plat::CloneMap& map) override;
  // The engine's step: hides a shown HP bar once its real time has passed.
  void FixedUpdate() override;
  // The renderer: the object's own, else the first skinned renderer among its children.
  virtual void C_Awake();
  virtual void C_Start() {}
  virtual void C_OnEnable() {}
  virtual void C_OnDisable() {}
  // Destroys the HP bar's UI object.
  virtual void C_Destroy();
  // One battle step: the buff manager, then the self-attribute buffs by index.
  void C_FixedUpdate() override;
  // One buff per own attribute effect of a ship record, held and released by the unit.
  void InitSelfAttriAndBuff();

  // --- Hits --------------------------------------------------------------------------
  // The damage pipeline; none, or an immune unit, does nothing.
  virtual void OnAmmoHit(HitEvent* hit);
  // The record's life by the amount (added, or taken) while the object is active, with
  // the rescues; the HP bar and the auto-combat's healing call follow.
  virtual void setHp(Fightable& unit, float amount, bool add);
  // The life after the change, with the sphere and clone rescues.
  float GetNowHp(Fightable& unit, float amount, bool add);
  // Heals the unit's own record, then runs the weapon's on-hit effects on a healing hit.
  virtual void AddHp(float amount, const std::shared_ptr<Weapon>& weapon);
  virtual void AddEffectBeforeHit(Fightable& unit, HitEvent& hit);
  virtual void AddEffect(Fightable& unit, HitEvent& hit);
  // The divisor of hit damage for an attack type of 1-3: the record's armour divisor (one
  // of 0 or below counts as 1, logged once per unit); 1 for other types.
  virtual float ArmourDivisor(std::int32_t attackType) const;
  // Marks the death reported and sends the kill report (ships and colonize ships only).
  virtual void SendBattleData(HitEvent& hit);
  // A self-destruction report (ships and colonize ships only); the record stays unmarked.
  virtual void SendBattleData(HitEvent& hit, bool selfDeath);
  // What happens when the unit dies; Die unless a subclass says otherwise.
  virtual void DieHandler() { Die(); }
  // The destruction effect, then the object destroyed.
  void Die();
  // The unit destroys itself, reported as a self-destruction.
  void SelfDie();
  // The kill-report kind of a unit (0 for none).
  static std::int32_t GetKind(const FightBehavior* unit);

  // --- HP bar and name panel ---------------------------------------------------------
  // The widget becomes the HP bar (hidden): its child "hp" the sprite, its progress bar the progress.
  void bindHpbar(const plat::Ref<plat::GameObject>& widget);
  virtual void BindUnitInfo(const plat::Ref<plat::GameObject>& widget);
  // An anchored widget of the unit's model binds its copy by its bind method:
  // "bindHpbar" (the HP bar) or "BindUnitInfo" (the name panel).
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;
  // The anchored widget on the unit's object that carries the name panel (its bind
  // method is "BindUnitInfo"), whether or not its copy exists yet; null without one.
  DUIAdapter* unitInfoAdapter() const;
  virtual void SetFightInfo(bool show, bool attackFormation);
  void SetHPColor(BattleCamp camp);
  void HideHp();
  bool hpBarVisible() const;

  // --- Hiding and looks --------------------------------------------------------------
  // The unit has a renderer and its object is active.
  virtual bool canHide() const;
  virtual void ReplaceMaterial(bool /*show*/) {}
  virtual void MaterialKitHide(float alpha);
  virtual void AddHideEffect(bool show);
  virtual void AddAttackerHideEffect(bool show);
  virtual void AddEditHideEffect(bool show);
  // Restarts the one-second fade in (show) or out.
  virtual void Hide(bool show);
  virtual void DestroyHandler();
  virtual bool CanBeFind() const;
  bool EnableHiding() const { return mTauntedTarget.empty(); }

  // --- Selection and bookkeeping -----------------------------------------------------
  // A locking ship may select the unit unless another ship of its type holds the slot.
  virtual bool CanBeSelected(const Ship* ship) const;
  // A locking ship takes the slot of its type when the slot is missing or empty.
  virtual void AddBeSelected(const Ship* ship);
  // The slot is emptied (its key stays) when the ship holds it.
  virtual void RemoveBeselected(const Ship* ship);
  virtual bool CanBeSetFireTar() const { return false; }
  virtual bool InAtkRange(FightBehavior* /*unit*/) const { return false; }
  virtual void PauseSelf(bool /*pause*/) {}
  bool CanBeCureWeaponSelected() const { return beCureWeaponSelected.empty(); }
  void AddSelectedCureWeapon(const WeaponBehaviour& weapon);
  void RemoveSelectedCureWeapon(const WeaponBehaviour& weapon);
  // Joins the taunt list; a hiding buff of the unit ends.
  void AddTauntTarget(FightBehavior& unit);
  void RemoveTauntTarget(FightBehavior& unit);

  // --- Buffs -------------------------------------------------------------------------
  // A missing releaser is the unit itself.
  BattleBuff* AddBattleBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser = nullptr);
  BattleBuff* AddGuardBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser);
  // The normal set, else the guard set; whether either removed it.
  bool RemoveBattleBuff(BattleBuff* buff);
  template <class T>
  void RemoveBattleBuff() {
    mBuffMgr->RemoveBuff<T>();
  }
  // Out of the self-attribute list when there, and ended in every case.
  void RemoveSelfAttrib(BattleBuff* buff);
  template <class T>
  T* GetAttrib() const {
    for (const auto& buff : mSelfAttrib) {
      if (auto* found = dynamic_cast<T*>(buff.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* getBuff() const {
    if (!mBuffMgr) return GetAttrib<T>();
    if (T* found = mBuffMgr->getBuff<T>()) return found;
    if (T* found = mBuffMgr->GetGuardBuff<T>()) return found;
    return GetAttrib<T>();
  }
  template <class T>
  bool HasBuff() const {
    return getBuff<T>() != nullptr;
  }
  template <class T>
  BuffListView<T> getBuffList() const {
    BuffListView<T> guard = mBuffMgr->GetGuardBuffList<T>();
    return guard.hasList() ? guard : mBuffMgr->getBuffList<T>();
  }

 private:
  plat::Routine FadeRoutine(bool show);

  BattleCamp m_camp = BattleCamp::None;
  plat::RoutineHandle fade_;
  mutable bool armourWarned_ = false;
  bool joinedFight_ = false;
};
