#pragma once
// The colony ship's scene behaviour, the one component of the model: in battle a fighting
// unit (ColonizeFight) that closes in on the centre; its station record, thrusters,
// colliders, the turrets on its mounts, the guards and hulks around it and the
// refineries' shape (ColonizeShipBehaviour.cpp); what it hears while enabled
// (ColonizeShipListeners.cpp); its skin (ColonizeShipSkin.cpp); the defence range marker
// (ColonizeShipRange.cpp); its shape (defend or attack) with the hull body, the batteries
// its turret mounts hang on and the engine flames (ColonizeShipShape.cpp); and the
// animated switch between the shapes (ColonizeShipSwitch.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ShipState.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/anim/Animator.h"
#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Bounds.h"
#include "platform/phys/Collider.h"
#include "platform/render/Renderer.h"

namespace plat::ui {
class FieldReader;
}

class TurretBaseBehaviour;
class Skin;
class GuardSatellite;
class CombatUnit;
class ColonizeRefinery;
class GuardBehaviour;

// What the shape switch asks of the defence editor that sits on the model. The fleet's
// editor fills it; without one the switch has no units to move.
class ColonizeShipEditor {
 public:
  virtual ~ColonizeShipEditor() = default;
  // The editor is on screen: the switch rebuilds its units behind the hull.
  virtual bool IsShown() const = 0;
  // The ship, refinery and guard objects the editor shows, in that order.
  virtual std::vector<plat::Ref<plat::GameObject>> Units() const = 0;
  // Destroys every unit object and empties the editor's lists.
  virtual void ClearUnits() = 0;
  // Ends editing, saving the layout (sending it) under the pre-switch shape.
  virtual void EditEnd(bool send, std::int32_t colonizeState) = 0;
  // Rebuilds the units 10 lower in z than stored, lowering the stored z by 10.
  virtual void RebuildLowered() = 0;
  // Rebuilds the refinery, ship and guard objects from the station's records (not
  // lowered), the refineries in the station's shape; with the flag the refineries send
  // out their dredgers.
  virtual void ShowStationUnits(bool releaseDredgers) = 0;
  // Rebuilds the ship or guard objects from the lists (with `lowered` their stored z 10 lower).
  virtual void fleetsChange(const std::vector<std::shared_ptr<CombatUnit>>& units, bool lowered) = 0;
  virtual void GuardsChange(const std::vector<std::shared_ptr<GuardSatellite>>& guards, bool lowered) = 0;
  // Destroys the guard objects and empties the guard list; AddGuard lists one more.
  virtual void ClearGuards() = 0;
  virtual void AddGuard(GuardBehaviour& guard) = 0;
  // The refinery objects the editor shows.
  virtual std::vector<ColonizeRefinery*> Refineries() const = 0;
  // Hides the stock bars of the refinery objects; switches their dredgers' engine trails.
  virtual void HideRefinesBar() {}
  virtual void SetDredgesEngine(bool /*enable*/) {}
  // Rebuilds the refinery objects alone from the station's records (not lowered), in
  // the station's shape.
  virtual void InitBuildings(bool /*releaseDredgers*/) {}
  // Empties the editor's undo history.
  virtual void ClearStack() {}
  // An editor object with the local position its record gives it.
  struct UnitPlace {
    plat::Ref<plat::GameObject> object;
    plat::Vector3 place;
  };
  // The ship objects at their layout cells' positions, then the refinery objects at
  // their records' positions; not the guards.
  virtual std::vector<UnitPlace> ShipAndRefineryPlaces() const = 0;
};

class ColonizeShipBehaviour : public ColonizeFight {
 public:
  // The shown colony ship whose hulks and dredgers are live, or none.
  static inline plat::Ref<ColonizeShipBehaviour> current;
  // The defence range marker is still growing or shrinking toward its size: the
  // defence editor ignores taps meanwhile.
  static inline bool inLerp = false;
  // Sends a station's new shape to the server (installed by the shape-state manager);
  // empty: the shape stays local.
  static inline std::function<void(std::int32_t uid, std::int32_t colonizeState)> sendShipState;
  // The skin manager's skin of that row id, or none (installed with the skin manager);
  // empty: no skin is known, so none is put on.
  static inline std::function<std::shared_ptr<Skin>(std::int16_t sid)> skinOf;

  // Frames of the units' flight off and back, and the slide of the hull body per frame.
  static constexpr int kLeaveFrames = 50;
  static constexpr int kComeFrames = 20;
  static constexpr float kSlidePerFrame = 0.006f;
  // A switch whose keyframe never comes (a model without the animation) clears
  // isTranslating after this many frames and seconds, beyond the longest switch.
  static constexpr int kSwitchTimeoutFrames = 400;
  static constexpr float kSwitchTimeoutSeconds = 8.0f;

  std::vector<plat::Ref<plat::GameObject>> debrisList;
  // The approach is under way: set when the ship is placed for battle, cleared for good
  // once it stands within the stop distance of the centre.
  bool isMove = false;
  bool releasedDredgers = false;
  // A convex copy of the hull added when the model wakes, disabled: the way search of the
  // battle's units switches it on around its queries.
  plat::Ref<plat::phys::Collider> findWayCollider;

  // Shape parts, found by InitState.
  plat::Ref<plat::GameObject> defendBatteryTran;
  plat::Ref<plat::GameObject> attackBatteryTran;
  plat::Ref<plat::GameObject> defendFlameTran;
  plat::Ref<plat::GameObject> attackFlameTran;
  plat::Ref<plat::GameObject> ShipBodyTrans;
  plat::Ref<plat::Animator> m_Animator;
  // The collision shapes of the attack and the defend shape (set with the template; a
  // shape without one leaves the collider as it is), and the model's own mesh collider,
  // found when it wakes, which takes the shape's.
  std::optional<plat::Bounds> newMesh;
  std::optional<plat::Bounds> oldMesh;
  plat::Ref<plat::phys::MeshCollider> currentMesh;
  // Every turret mount under the model, found when it wakes.
  std::vector<plat::Ref<TurretBaseBehaviour>> bases;
  // The defence editor on the model, or none.
  std::shared_ptr<ColonizeShipEditor> defendEdit;
  // The units' settling after a switch does not announce its end.
  bool IsBroad = false;
  // Every renderer under the hull body (found by InitState): a skin's material goes onto them.
  std::vector<plat::Ref<plat::Renderer>> material;
  // The skin effect's holder, "Skin", found when the model wakes.
  plat::Ref<plat::GameObject> m_skin;
  // The defence range marker's sizes: the orbit camera distances it follows, smallest
  // first, largest last (set with the template); its size it grows toward.
  std::vector<float> rangeSteps;
  plat::Vector3 IdealScale;
  // The orbit settings' distance limits saved by SetTBObitDistance.
  float originMinDistance = 0.0f;
  float originMaxDistance = 0.0f;

  // The station's life is below 80 % of its full life.
  bool LowHp() const { return colonizeStation && colonizeStation->CurrentLife() < colonizeStation->life * 0.8f; }

  // Binds the station (nothing for none); thrusters off, the editor's units, the
  // turrets and the hulks shown, the refineries in the record's shape.
  void init(std::shared_ptr<ColonizeStation> station, bool releaseDredgers);
  // Starts or stops every engine flame (Kestrion_Thruster) below the ship.
  void startThruster(bool on);
  // Switches every collider below the ship on or off, but the way-finding hull.
  void setColliderEnable(bool on);

  // ---- content (ColonizeShipBehaviour.cpp) ----
  // For every mount: the record's turret of its slot shown, or the mount emptied.
  void initTurrets();
  // In battle: the hull's "Head" and every mount take no hits themselves; each mount
  // fights with its own copy of the record's turret of its slot (listed in fightTurrets)
  // or is emptied.
  void fightInitTurrets(bool isAttack);
  void ClearTurrets();
  // Opened: every mount of an unlocked slot shows its label with the level of the
  // slot's turret (0 for none) and takes taps; the others, and all when closed, hide it.
  void ShowInstallTurretDUI(bool open);
  // The editor's guards rebuilt from the record's placed guards (those at (0, 0, 0) are
  // not placed) under the range marker's parent, at local or world positions.
  void InitGuards(bool local);
  // The home station's hulks around the model, each turned at random (visual draws);
  // none for another station or without hulks.
  void initSpaceHulk();
  void clearDebrisList();
  // An animator integer of every refinery object, in the editor and in battle.
  void SetRefine(std::string_view name, int value);
  // SetRefine "state" with the record's shape (15 attack, 0 defend).
  void SetRefineState();
  // Destroys the ship, turret and refinery objects made for battle (the lists keep
  // their entries; guards are left to the battle's clear).
  void clearAllUnits();
  // Releases the model's content: hulks, battle units, turrets, the editor's units and
  // the record.
  void ClearAll();
  // With a bound record: thrusters off, the editor's units rebuilt from the record with
  // the dredgers out, the turrets and the refineries' shape (the hulks stay).
  void Refresh();
  // Shows or hides the editor's ship and refinery objects (not the guards).
  void setUnitsVisiable(bool visible);
  // Puts the editor's ships back on their layout cells and its refineries on their
  // records' positions, unturned.
  void resetALlShipPosition();

  // ---- defence range marker (ColonizeShipRange.cpp) ----
  // The template's fields: "defendRange" (the marker carrying the defence editor),
  // "rangeSteps" (numbers; others are a mismatch and skipped), and "newMesh" and
  // "oldMesh" (collision shapes: "center" and "size").
  static void ReadTemplate(ColonizeShipBehaviour& model, plat::ui::FieldReader& fields);
  bool DefendMode() const { return editModel_; }
  // Stores the mode and shows or hides the marker.
  void DefendMode(bool on);
  // The base's step (the life bar), then in defend mode the marker's step: its size
  // trails the main orbit camera's distance (clamped to rangeSteps) by one step.
  void FixedUpdate() override;

  // ---- orbit settings (ColonizeShipOrbit.cpp) ----
  // Replaces the distance limits of the model's orbit settings, saving the old ones; a
  // second call before RecoverTBObitDistance keeps the first saved limits.
  void SetTBObitDistance(float minDistance, float maxDistance);
  // Restores the saved limits; nothing when none are replaced.
  void RecoverTBObitDistance();

  // ---- skin (ColonizeShipSkin.cpp) ----
  // Puts the skin on: 0 is the default skin of the record's type (row type × 1000 + 1);
  // nothing without a record, a default row or a skin the manager holds; a path that is
  // no material leaves the renderers; a failed effect is logged.
  void ChangeSkin(std::int16_t sid);
  // Shows the skin effect's parts of the current shape (and moves the effect between
  // "Skin" and "ChangeSkin" on models with both).
  void ChangeHMSkin();
  // Hides the skin effect.
  void CloseSkin();

  // ---- battle approach (ColonizeShipApproach.cpp) ----
  // The base's step, then the approach.
  void C_FixedUpdate() override;
  // While a colonize battle runs and the ship is farther than the stop distance from the
  // centre: one approach step toward z = 0, its refineries, ships and guards alive
  // following. Transforms only: the hull's body stays frozen, and the state hash reads
  // the units' poses as for any unit.
  void FormationMove();
  // The ship's own step toward z = 0.
  void StartMove();

  // ---- shape (ColonizeShipShape.cpp) ----
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

  ShipState CurrentState() const { return currentstate_; }
  // Stores the shape and places body and mounts for it (InitAnimationr).
  void SetCurrentState(ShipState state);
  // Finds the shape parts and takes the shape of the battle's shared layout, a drill or
  // double colonize attack (attack), else the record's; without a record it logs and
  // keeps the shape.
  void InitState();
  // The animator's "state", the body at the shape's z and the mounts on its battery; a
  // model without an animator always takes the defend placement.
  void InitAnimationr(ShipState state);
  // Hangs every mount on the same-named anchor of the shape's battery (a missing anchor
  // is logged and its mount stays); the own mesh collider takes the shape's collision
  // shape when the template gives one.
  void SetTurretPos(bool attack);
  // Shows the shape's engine flame, hides the other.
  void SetEffect(bool attack);
  // The mount of that slot, or null.
  TurretBaseBehaviour* findBase(std::int32_t index) const;
  // The localised name of the shape: "Attack_State" unless it is Defend, "Defend_State".
  std::string GetStateStr() const;

  // ---- shape switch (ColonizeShipSwitch.cpp) ----
  // Starts the switch to the other shape; with the editor flag the layout is saved first.
  void SetColnizeShipAnimator(bool defendEditor);
  // The transformation's keyframe: the mounts change battery; in the editor the units are
  // rebuilt and fly back, else the switch ends here.
  void AnimationFrameEvent();
  // Slides the hull body to the target's local z when it is more than 1 away.
  void ShipMove(const plat::Vector3& target);
  void ShipLeave();
  void ShipCome();
  // Settles the editor's units by a short physics pass; with isBroad set the end is not
  // announced.
  void ResetShipPos(bool isBroad);
  // The switch sound of the station type; another type logs an error.
  static void PlaySound(std::int32_t type, bool attackToDefend);

 private:
  plat::Routine ChangeShipLeave();
  plat::Routine shipChangeMove(float startZ, float endZ);
  plat::Routine SendShipStateRoutine();
  plat::Routine ChangeShipCome();
  plat::Routine SetShipPos();
  plat::Routine SetColliderSmall();
  plat::Routine SwitchTimeout();
  void SetColliderBig();
  void SendPendingShape();
  // Ends the switch: isTranslating cleared, E_Translating_Over when announced.
  void EndTranslating(bool announce);
  void FinishTranslating(bool announce);
  void SetAnimatorInt(const char* name, int value);

  // The model's event subscriptions while it is enabled (ColonizeShipListeners.cpp).
  void AddListeners();
  void RemoveListeners();
  void addTurretEvent(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot,
                      const std::shared_ptr<Fort>& fort);
  void removeTurretEvent(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot,
                         const std::shared_ptr<Fort>& fort);
  void colonizeStationListChange(const std::shared_ptr<std::vector<std::shared_ptr<ColonizeStation>>>& list);
  void colonizeStationSkinChange(const std::shared_ptr<Skin>& skin);

  // A copied model subscribes on its own.
  struct Listening {
    std::vector<Messenger::Subscription> events;
    std::vector<plat::bind::Subscription> signals;
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
  };
  Listening listening_;
  ThrusterSet thrusters_;
  ShipState currentstate_ = ShipState::Defend;
  bool editModel_ = false;
  bool shapeSendPending_ = false;
  bool orbitDistanceReplaced_ = false;
  // This model's switch holds isTranslating.
  bool switching_ = false;
};
