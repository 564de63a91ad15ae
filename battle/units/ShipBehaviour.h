#pragma once
// The behaviour of a ship model in battle, the formation preview and the defence editor.
// It moves the ship with its physics body for the AI states, runs the ship's battle step,
// keeps free ships from overlapping (soft touch), carries a colonize ship's fleet along
// with its charge until an enemy is within alert range, brakes the jump-in at the edge of
// the battle sphere, glides preview models into place, and sets the ship's looks: side
// materials, trails and flames, the gold-blueprint glow, the hidden look, the focus-fire
// flash and the speed-up flames.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "battle/units/ArmerBehavior.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/gesture/Gesture.h"
#include "platform/ui/Label.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class ColonizeShipBehaviour;
class CombatUnit;

class ShipBehaviour : public ArmerBehavior {
 public:
  // Cap of the soft-touch box's size term before the margin is added.
  static constexpr float maxbound = 0.15f;

  ShipBehaviour() { m_FightBehaviorType = FightBehaviorType::ship; }

  plat::Ref<plat::phys::Rigidbody> m_rig;
  // A unit made during the battle (carrier aircraft, mosquito, clone).
  bool isFlivver = false;
  // Split into parts by a sphere-ship buff.
  bool divided = false;
  plat::Ref<plat::LineRenderer> targetLinker;
  std::int32_t formationUid = 0;
  bool inFixing = false;
  std::shared_ptr<CombatUnit> formationUnit;
  plat::Vector3 DefendersPosition;
  std::int8_t bldType = 0;
  std::shared_ptr<plat::Material> track_red;
  // Kept with the model; the blue side's trails keep the material they have.
  std::shared_ptr<plat::Material> track_blue;
  std::shared_ptr<plat::Material> redMaterial;
  std::shared_ptr<plat::Material> blueMaterial;
  std::shared_ptr<plat::Material> hideMaterial;
  std::int32_t fleetUid = -1;
  plat::Color goldColor{2.242059f, 0.6030365f, 0.0f, 1.0f};
  plat::Color redColor{0.671f, 0.263f, 0.0f, 1.0f};
  plat::Ref<plat::GameObject> shipRangeMark;
  plat::Ref<plat::GameObject> shipAlertMark;
  // Collected by InitEngine.
  std::vector<plat::Ref<plat::TrailRenderer>> engines;
  bool startJumpInEffect = false;
  plat::Vector3 gotoPos;
  float jumpSpeed = 10.0f;
  // The "effect" child: the engine-flame group.
  plat::Ref<plat::GameObject> effect;
  plat::Ref<plat::GameObject> m_parentShipTran;
  bool m_IsChildShip = false;
  // The ship moves by its own AI; false while its colonize ship's charge carries it.
  bool isStopMove = false;
  // The colonize ship still charges with this ship.
  bool colonizeFly = true;

  // Movement of the AI states.
  float MoveSpeed() const;
  float RotateSpeed() const;
  void KeepMove(bool immediately, bool ignoreOriginSpeed) override;
  void StopMove(bool immediately) override;
  void StopRotate() override;
  void RotateToTarget(const plat::Vector3& point, bool immediately) override;

  // The ship's battle step.
  void C_FixedUpdate() override;
  // Soft touch: pushes this free ship away from every unit its box meets (run after
  // the AI in each battle step; public for the benchmark).
  void SoftTouch();
  // Pushes this ship away from the unit, by the factor.
  void HandleSoftTouch(FightBehavior& unit, float factor);
  // One step of the colonize charge.
  void StartMove();
  // The owned ships by ship type, as the shipyard broadcasts them.
  using OwnedShips = std::shared_ptr<std::map<std::int8_t, std::shared_ptr<Ship>>>;
  // A preview ship takes the owned record of its type while no battle runs.
  void HandleShipsChange(OwnedShips ships);

  // Jump-in.
  static float JumpSpeed();
  float JumpDistance() const { return jumpDistance_; }
  void setJumpDistance(float distance) { jumpDistance_ = distance; }
  void jump(float distance);
  bool JumpFinished() const;
  // The brake at the battle sphere, first in every battle step.
  void CheckStopJump();

  // The glide of previews and the defence editor.
  void playJumpInEffect(const plat::Vector3& start, const plat::Vector3& end);
  void playJumpInEffect(const plat::Vector3& start, const plat::Vector3& end, float speed);
  void stopJumpEffect();

  // Engines, trails and flames.
  void InitEngine();
  void setEngineEffect(bool on);
  const std::vector<plat::Ref<plat::TrailRenderer>>& trailRenderers();
  void HideLinker();
  const std::vector<plat::Ref<Kestrion_Thruster>>& thrusters();
  void startThruster(bool on);
  static void changeEngineColor(plat::GameObject& root, const plat::Color& colour);

  // Colours and materials.
  void changeCampColor(bool blue);
  std::shared_ptr<plat::Material> GetMaterial() const;
  void ChangeEmissionColor();
  void ReplaceMaterial(bool show) override;
  void AddHideEffect(bool show) override;
  bool PlayWarningEffect() const { return playWarningEffect_; }
  void setPlayWarningEffect(bool on);
  // Once per frame while the target line runs.
  plat::Routine checkLinkTarget();
  // The speed-up flames replace the engine flames until StopSpeedUPEffect.
  plat::Ref<plat::GameObject> SpeedUPEffect();
  void StopSpeedUPEffect(const plat::Ref<plat::GameObject>& container);
  void ChangeBlueMapEffect();

  // Marks and labels (ShipMarks.cpp).
  // The target line and the two rings (attack range and alert range, blueprint bonus added).
  void InitLinker();
  // A new ring of the template at the ship, parented to it, of that radius, inactive.
  plat::Ref<plat::GameObject> CreateMark(const std::string& path, float radius);
  // The blueprint's range bonus (attribute 15), 0 without.
  float RangeBonus() const;
  void setShipInfoVisible(bool visible);
  void shipPropertyBind(const plat::Ref<plat::GameObject>& adapter);
  void updateShipProperty();
  // The fight behaviour's labels; the level label shows "shipLevel-equipLevel".
  void BindUnitInfo(const plat::Ref<plat::GameObject>& widget) override;
  // The orbit camera's view settings removed (fleet ships) or switched off.
  void DestroyAdapter();
  void DisableAdapter();
  plat::ui::Label* shipRangeLabel() const { return shipRange.get(); }
  plat::ui::Label* shipAlertLabel() const { return shipAlert.get(); }

  // Tap and focus fire.
  void OnTap(const plat::Gesture& gesture);
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;
  void OnClick();
  bool CanBeSetFireTar() const override;
  bool CanBeFind() const override;
  bool SetTarget(FightBehavior* unit, bool ignoreCanBeSelected) override;
  void Start_checkLinkTarget();
  void Stop_checkLinkTarget();
  void startLinkTarget();
  bool LinkRunning() const { return linkRoutine_.running(); }

  // Death (ShipDeath.cpp).
  void DieHandler() override;
  void DestroyHandler() override;

  // The body and the flame group; then the armed unit's wake.
  void C_Awake() override;
  // Colliders become triggers, the body loses its drag, the owned-ship listener outside a
  // battle, and whether the colonize ship's charge carries the ship.
  void C_Start() override;
  void C_Destroy() override;
  // The physics-step hook: the life bar's, then the warning flash and the glide.
  void FixedUpdate() override;
  // A copy moves its own body, flames and trails; its thrusters it finds itself.
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  bool HasEnemy();
  void FlyCenter();
  // Ship records of the side's enemies in the battle scene, or none for another side.
  std::vector<plat::Ref<FightBehavior>>* enemies() const;
  // The side colour rule: blue when (the mode is EVP) xor (the ship attacks).
  bool blueSide() const;
  // The battle scene's colonize ship of the ship's side, or none.
  ColonizeShipBehaviour* ownColonizeShip() const;

  // Own-stock bookkeeping of a lost ship of the player.
  void UpdateOwnStock();
  // The death record and its report.
  void RecordDeath();

  plat::Ref<plat::GameObject> property;
  plat::Ref<plat::ui::Label> shipRange;
  plat::Ref<plat::ui::Label> shipAlert;
  plat::RoutineHandle linkRoutine_;
  float jumpDistance_ = 0.0f;
  bool playWarningEffect_ = false;
  bool trailsFound_ = false;
  std::vector<plat::Ref<plat::TrailRenderer>> trailRenderers_;
  ThrusterSet thrusters_;
  // The E_AllShipChange registration; a copy of the ship starts without one.
  struct OwnHandle {
    OwnHandle() = default;
    OwnHandle(const OwnHandle&) {}
    OwnHandle& operator=(const OwnHandle&) { return *this; }
    Messenger::Handle handle;
  };
  OwnHandle shipsChange_;
};
