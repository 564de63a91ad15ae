#pragma once
// The scene editor of one colonize station's defence layout. It sits on the
// station model's defence range object, which is shown while units are placed or
// moved and takes the taps then. It keeps the placed ships, guard satellites and
// refineries, places and moves them where taps hit, removes them, keeps an undo
// history, counts the population in use and ends editing with a layout save.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Refinery.h"
#include "base/guards/OwnedUnits.h"
#include "core/tables/rows/Units.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

class ShipBehaviour;
class GuardBehaviour;
class RefineBehaviour;
class CombatUnit;
class ColonizeShipBehaviour;
class FightBehavior;

class DefendEditBehaviour : public plat::Behaviour {
 public:
  enum Step : std::uint8_t { place = 0, remove = 1, move = 2 };
  enum UnitKind : std::uint8_t { ship = 0, build = 1, guard = 3 };
  // The guard effects the editor shows: the hiding field and the large shield.
  static constexpr std::int32_t kGuardsHidingBuff = 13, kLargeShield = 8;

  std::vector<plat::Ref<ShipBehaviour>> ShipUnits;
  std::vector<plat::Ref<GuardBehaviour>> GuardUnits;
  std::vector<plat::Ref<RefineBehaviour>> BuildUnits;
  std::vector<plat::Ref<plat::GameObject>> removeList;
  std::int32_t nowPopnum = 0;
  std::vector<std::uint8_t> stepStack;
  std::vector<std::uint8_t> typeStack;
  std::vector<plat::Ref<plat::GameObject>> objStack;
  std::vector<plat::Vector3> posStack;
  bool _showRange = false;

  // ---- process-wide (ResetStatics for the test rigs) ----
  static inline plat::Ref<plat::GameObject> selectUnit;
  static inline std::function<void(std::int32_t)> popnumChange;
  static inline std::int32_t nextUid = 0;
  // The last uid handed out, raised by one and stored.
  static std::int32_t NextUid() { return ++nextUid; }
  static void NextUid(std::int32_t value) { nextUid = value; }
  static void ResetStatics();

  // What the editor takes from the panel, the map war, the factories and the sound;
  // each empty entry answers "not locked", "no", "nothing made", "nothing played".
  struct Hooks {
    std::function<bool()> isSLG;
    std::function<bool()> in3V3;
    // The player's colonize factory is at its top level.
    std::function<bool()> colonizeFactoryMax;
    std::function<void(const std::string& key)> warning;
    std::function<void(const std::string& sound)> playSound;
    // Units handed back to the panel's lists.
    std::function<void(const std::shared_ptr<Ship>&)> incrShipCount;
    std::function<void(const std::shared_ptr<OwnedGuard>&)> incrGuardCount;
    std::function<void(const std::shared_ptr<RefineBuilding>&)> incrRefineCount;
    // Placed units made for the editor at a position (local to the parent when
    // `local`, else in the world).
    std::function<ShipBehaviour*(const std::shared_ptr<Ship>&, const plat::Ref<plat::GameObject>& parent,
                                 const std::shared_ptr<CombatUnit>&, const plat::Vector3&, bool local)>
        createDeployShip;
    std::function<GuardBehaviour*(const std::shared_ptr<OwnedGuard>&, const plat::Ref<plat::GameObject>& parent,
                                  const plat::Vector3&, bool local)>
        createDeployGuard;
    // A new object of the refinery row's scene template, or none.
    std::function<plat::GameObject*(const RefineBuilding&)> loadRefine;
  };
  // The overlay's warning, the sound kit, the unit factories, the map model's 3v3 mode
  // and the colonize factory's level.
  static Hooks DefaultHooks();
  static inline Hooks hooks = DefaultHooks();

  // The editor of the colonize ship in view, or none.
  static DefendEditBehaviour* Current();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

  // A tap on what the ray hit, at the hit point (world).
  void OnTap(const plat::Gesture& gesture);
  void Tap(plat::GameObject* hit, const plat::Vector3& point);
  void removeSelected();
  void Revocation();
  // 0: every placed ship; 1: every placed guard.
  void clearAll(std::int32_t type);
  void ShowRange(bool show);
  void EditEnd(bool sendMsg, std::int32_t shipState);
  void SendFormation(ColonizeShipBehaviour& stationModel);
  bool checkValid();
  // Hides what selecting the unit showed (a ship's or guard's rings and info label)
  // and forgets the selection.
  static void clearUnitMark();
  void fleetsChange(const std::vector<std::shared_ptr<CombatUnit>>& units, bool isLessPos);
  void GuardsChange(const std::vector<std::shared_ptr<OwnedGuard>>& guards, bool isLessPos);
  void ClearStack();
  void ClearShips();
  void ClearGuards();
  void ClearRefines();
  void refreshNowPopnum();
  void AddHideEffects();
  std::int32_t getDeployShipCount(std::int8_t shipType) const;
  std::int32_t getDeployRefineCount() const;

  // ---- every placed unit of a kind, for the station panel and stage (gone objects skipped) ----
  // Placed ships' colliders and the refineries' dredger orbit controls on or off.
  void SetShipCollider(bool isActive);
  void SetDredgesEngine(bool enable);
  void HideRefinesBar();
  // Each placed refinery collects its stock (each may refuse with a warning).
  void CollectAllRes();
  // Each placed refinery sends its dredgers for hulks.
  void CollectAllHulk();
  // Each placed refinery of that refine type collects.
  void CollectkindOfRes(std::int32_t refineType);

  // The overlap test of a new or moved object: false (the object destroyed, the
  // unit in the way blinking) when its box meets the head object or a placed unit;
  // in a move the unit standing at oldPosition is skipped.
  bool ErgodicList(plat::GameObject& object, bool isMove, const plat::Vector3& oldPosition);

 private:
  plat::Ref<plat::GameObject> parent() const;
  bool CanChange() const;
  bool checkFull(const class DefendUnitButton& button) const;
  void warnFull() const;
  void placeShip(class DefendUnitButton& button, const plat::Vector3& point);
  void placeRefine(class DefendUnitButton& button, const plat::Vector3& point);
  void placeGuard(class DefendUnitButton& button, const plat::Vector3& point);
  void moveSelected(const plat::Vector3& point);
  plat::GameObject* makeRefineObject(const RefineBuilding& row, const plat::Vector3& point);
  void push(Step step, UnitKind kind, plat::GameObject& object);
  void showRangeLater(const plat::Ref<FightBehavior>& unit);

  Messenger::Handle revocation_;
};

// A unit's world box: its box collider's bounds; none without one.
bool UnitBounds(const plat::GameObject& object, plat::Bounds& out);
