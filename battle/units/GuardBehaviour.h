#pragma once
// A guard satellite: a support unit beside a colonize ship. In battle it carries its
// row's battle effects as buffs for its side, advances with its colonize ship until the
// first enemy comes within its alert range, can be hidden, knocked back and focus-fired,
// and reports its death once; in the defence editor it is placed, glides in, shows its
// range rings and info label and opens the editor on a tap. It runs no AI state, so it
// never opens fire by itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/units/ArmerBehavior.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "ui/services/anchored/DUIAdapter.h"

class BattleBuff;
class BattleEffect;
class RefineBehaviour;

class GuardBehaviour : public ArmerBehavior {
 public:
  // The guard-effect object's child name, and the rows whose effect follows the hiding.
  static constexpr const char* kGuardEffect = "GuardEffect";
  static constexpr std::int32_t kHidingEffectType = 13;

  GuardBehaviour() { m_FightBehaviorType = FightBehaviorType::guard; }

  plat::Ref<plat::phys::Rigidbody> m_rig;
  // The colonize ship's fight buildings; kept for their owner, not read here.
  std::vector<plat::Ref<RefineBehaviour>> buildingBehavior;
  plat::Ref<plat::LineRenderer> targetLinker;
  std::int32_t uid = 0;
  std::shared_ptr<GuardSatellite> m_guard;
  float jumpSpeed = 10.0f;
  float bigShiled = 0.0f;
  std::vector<plat::Ref<plat::TrailRenderer>> engines;
  plat::Ref<DUIAdapter> property;
  plat::Ref<plat::GameObject> guardRangeMark;
  plat::Ref<plat::GameObject> guardAlertMark;
  plat::Ref<plat::ui::Label> guardRange;
  plat::Ref<plat::ui::Label> guardAlert;
  bool startJumpInEffect = false;
  plat::Vector3 gotoPos;
  // Set with the template.
  std::shared_ptr<plat::Material> hideMaterial;
  std::shared_ptr<plat::Material> originMaterial;
  std::vector<plat::Ref<plat::Renderer>> renders;
  plat::Ref<plat::GameObject> m_guardEffect;
  // The guard no longer advances with its colonize ship.
  bool isStopMove = false;
  float maxbound = 0.0f;

  // Rows of type 62 or less, or 65, show their effect object with the battle hiding.
  static bool battleHideguardEffect(const GuardSatellite& row);

  // --- Set-up ----------------------------------------------------------------------
  // Outside a battle-hiding row, the effect object shows only on the turret factory panel.
  void SetGuard(std::shared_ptr<GuardSatellite> row);
  void setEngineEffect(bool on);
  // Every trail under the guard, once.
  void InitEngine();
  // The "targetLink" line and both range rings.
  void InitLinker();
  // A new ring of the path under the guard at its position with the radius, hidden.
  plat::Ref<plat::GameObject> CreateMark(std::string_view path, float radius);

  // --- Editor ------------------------------------------------------------------------
  void playJumpInEffect(const plat::Vector3& start, const plat::Vector3& goal);
  void shipPropertyBind(DUIAdapter& adapter);
  void setGuardInfoVisible(bool visible);
  void updateGuardProperty();
  bool PlayWarningEffect() const { return playWarningEffect_; }
  // Turning it off resets the renderer's colours to white.
  void PlayWarningEffect(bool on);
  // The tap handler: the defence editor, else focus fire on a defending battle guard.
  void OnTap(const plat::Gesture& gesture);
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

  // --- Battle ------------------------------------------------------------------------
  // One step of the colonize ship's formation move: along z by the charge speed.
  void StartMove();
  // The first enemy within alert range stops the advance for good and broadcasts
  // E_Creat_Fliver (the guard attacks) once.
  void HasEnemy();
  void SoftTouch();
  void HandleSoftTouch(FightBehavior& unit, float multiple);
  // The defending side, whatever the guard's own side.
  const std::vector<plat::Ref<FightBehavior>>& FriendsBehavior() const;
  // The row's battle effects.
  const std::vector<std::shared_ptr<BattleEffect>>& BattleBuffList() const;
  // The row's effects as guard buffs: only the hiding ones (hide), or all others.
  void Addbuff(bool hide);
  void InitBuff() { Addbuff(false); }
  void AddBuff_Hide() { Addbuff(true); }
  // E_Guard_InitBuff and E_AddBuff_Hide, in place of the armed unit's target reset.
  void AddBattleListener() override;
  void RemoveBattleListener() override;

  // --- Overrides -------------------------------------------------------------------
  bool canHide() const override;
  void C_Awake() override;
  void C_Start() override;
  void C_OnEnable() override;
  void C_OnDisable() override;
  // The engine's step, also outside battle: the HP bar, the warning flash, the glide.
  void FixedUpdate() override;
  void C_FixedUpdate() override;
  void AddHideEffect(bool show) override;
  Fightable* GetFightable() const override;
  // Outside a replay and once: out of its side's list, the death recorded and reported.
  void DieHandler() override;
  bool CanBeSetFireTar() const override;
  bool CanBeFind() const override;
  void ReplaceMaterial(bool show) override;
  void MaterialKitHide(float alpha) override;
  void KeepMove(bool immediately, bool ignoreOrigin) override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  struct Listening {
    std::vector<Messenger::Subscription> subscriptions;
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
  };

  // Every material of the renderer white, blended towards red by toRed.
  void setWarningColour(plat::Renderer* renderer, float toRed);

  bool playWarningEffect_ = false;
  Listening buffListeners_;
};
