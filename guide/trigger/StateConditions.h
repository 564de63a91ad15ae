/*
 * Supplies the parameters, copying and answer sharing of the guide's state conditions. The base
 * template takes the concrete class as its argument, so one Clone and one sharingKey serve all the
 * classes below, which add a kind number, a purity flag, their fields and a check. Registration
 * must run before the triggers file is read, because the reader accepts only registered classes.
 * TagFactory then makes an object with the defaults written here, and its fields must have their
 * final values before Trigger::init, which has each condition take its key. From then until
 * Trigger::release, equal pure conditions can share one answer.
 */
#pragma once
// Guide conditions reading the client's state: each answers from one value of the
// player record, a manager, a panel, the battle or the map, and changes nothing.
// Missing context answers false unless the class says otherwise.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/Condition.h"
#include "guide/trigger/EnumRecords.h"

// A condition class of kind D: its field-by-field copy and, when D says it is pure
// (D::kPure: it only reads, and its answer depends on nothing but its fields and
// that state), the key under which equal conditions share one answer per broadcast.
// A class that does not say so never shares.
template <class D>
class StateCondition : public Corvane::Trigger::Condition {
 public:
  // Trigger::Clone calls this for each non-null condition, so a copied trigger shares no condition
  // object with its source. D's copy constructor does the work, the Condition part included, so a
  // new field is carried over without a change here.
  std::shared_ptr<Corvane::Trigger::Condition> Clone() const override {
    // The cast is unchecked and is valid only because each class names itself as D. A class that
    // passed another class's name would compile but be read as the wrong type, and a class derived
    // further from D would be cut down to its D part.
    return std::make_shared<D>(static_cast<const D&>(*this));
  }
  std::string sharingKey() const override {
    // The inner requires tests the value of kPure and the outer one tests that it can be named at
    // all, so a missing flag and a false one both take the else branch without a compile error.
    // The flag must also be public: this base is no friend of D, so a private kPure counts as
    // missing and silently turns sharing off.
    if constexpr (requires { requires D::kPure; }) {
      // The cast passes the concrete type, so the key is made from D and its fields rather than
      // from the base alone.
      return keyOf(static_cast<const D&>(*this));
    } else {
      // EquipShowComparison comes here, as its kPure is false.
      return {};
    }
  }
};

class CurrentUIComparison : public StateCondition<CurrentUIComparison> {
 public:
  // The number is the key in TagFactory's table, where a second registration under the same number
  // replaces the first. The numbers do not follow the order of declaration, so search all the
  // condition classes before choosing a new one.
  static constexpr std::int32_t kTag = 1;
  // With true, checkCondition may be skipped when an equal condition has already answered, so it
  // must not count, log or change anything. Trigger::pointAndRun drops the kept answers before and
  // after a trigger's actions, which is why a pure condition may read state that actions change.
  static constexpr bool kPure = true;
  Corvane::UI::UiTag ui = Corvane::UI::UiTag::None;
  bool checkCondition() override;
  std::string ToString() const override;
  // TagFactory::Register asserts this exact return type, so a class cannot get by with a table
  // inherited from another. It also stores the table's address, so the returned object must live
  // as long as the kind table, as a function-local static does.
  static const plat::refl::Fields<CurrentUIComparison>& fields();
};

class BuildingStateComparison : public StateCondition<BuildingStateComparison> {
 public:
  static constexpr std::int32_t kTag = 2;
  static constexpr bool kPure = true;
  // The underlying type is fixed, so any 32-bit number can be held here; one outside 0 to 2 equals
  // none of the three names.
  enum class state : std::int32_t { noBuild = 0, inBuild = 1, buildOver = 2 };
  // Eight signed bits hold -128 to 127; a type of 200 narrowed into this field would become -56.
  // Widen it before writing it to a standard stream, which would print it as a character.
  std::int8_t buildingType = 0;
  // The boolCompar fields start true, while the other bool fields in these classes start false.
  // Changing this default changes each condition whose data leaves the field out.
  bool boolCompar = true;
  state bldState = state::noBuild;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<BuildingStateComparison>& fields();
};
// The argument only selects the overload by its type; its value is unused. The declaration stands
// in the namespace that encloses the class, so argument-dependent lookup finds it for the nested
// enum.
const plat::refl::EnumInfo& reflEnum(BuildingStateComparison::state);

class SelectedBuildingComparison : public StateCondition<SelectedBuildingComparison> {
 public:
  static constexpr std::int32_t kTag = 3;
  static constexpr bool kPure = true;
  std::int8_t buildingType = 0;
  bool boolCompar = true;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<SelectedBuildingComparison>& fields();
};

class MissionStateComparison : public StateCondition<MissionStateComparison> {
 public:
  static constexpr std::int32_t kTag = 4;
  static constexpr bool kPure = true;
  // Sixteen signed bits end at 32767, whereas HasNotMission keeps its sid in 32. An id of 40000
  // would fit there but become -25536 here.
  std::int16_t missionSid = 0;
  Mission::MissionState missionState = Mission::MissionState::notFinish;
  bool isDebug = false;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<MissionStateComparison>& fields();
};

class BattleStatesComparison : public StateCondition<BattleStatesComparison> {
 public:
  static constexpr std::int32_t kTag = 9;
  static constexpr bool kPure = true;
  BattleState state = BattleState::BATTLE_END;
  bool checkCondition() override;
  static const plat::refl::Fields<BattleStatesComparison>& fields();
};

class SelectFleetComparison : public StateCondition<SelectFleetComparison> {
 public:
  static constexpr std::int32_t kTag = 10;
  static constexpr bool kPure = true;
  std::int32_t fleetIndex = 0;
  bool checkCondition() override;
  static const plat::refl::Fields<SelectFleetComparison>& fields();
};

class BuildingLevelComparison : public StateCondition<BuildingLevelComparison> {
 public:
  static constexpr std::int32_t kTag = 12;
  static constexpr bool kPure = true;
  std::int8_t buildingType = 0;
  std::int32_t level = 0;
  ComparType comparType = ComparType::less;
  bool checkCondition() override;
  static const plat::refl::Fields<BuildingLevelComparison>& fields();
};

class BattleModeComparison : public StateCondition<BattleModeComparison> {
 public:
  static constexpr std::int32_t kTag = 15;
  static constexpr bool kPure = true;
  std::int32_t battleMode = 0;
  bool checkCondition() override;
  static const plat::refl::Fields<BattleModeComparison>& fields();
};

class AmmoCountComparison : public StateCondition<AmmoCountComparison> {
 public:
  static constexpr std::int32_t kTag = 16;
  static constexpr bool kPure = true;
  // The comparison field is named type here and in the two ship count classes, but comparType in
  // the others; keep this in mind when copying a field table.
  ComparType type = ComparType::less;
  std::int8_t ammoType = 0;
  std::int32_t value = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<AmmoCountComparison>& fields();
};

class DetailPanelStatComparison : public StateCondition<DetailPanelStatComparison> {
 public:
  static constexpr std::int32_t kTag = 17;
  static constexpr bool kPure = true;
  bool DetailIsShow = false;
  bool checkCondition() override;
  static const plat::refl::Fields<DetailPanelStatComparison>& fields();
};

class BattleComparison : public StateCondition<BattleComparison> {
 public:
  static constexpr std::int32_t kTag = 23;
  static constexpr bool kPure = true;
  BattleType battleType = BattleType::NONE;
  BattleState battleState = BattleState::BATTLE_END;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<BattleComparison>& fields();
};

// With no fields of its own, every instance asks the same question, so one answer can serve them
// all. InSoloWar and HaveOneGuard have no fields either, so a key has to tell classes apart and
// not just field values. The field table is still required for registration.
class NewPlayerGuideOver : public StateCondition<NewPlayerGuideOver> {
 public:
  static constexpr std::int32_t kTag = 30;
  static constexpr bool kPure = true;
  bool checkCondition() override;
  static const plat::refl::Fields<NewPlayerGuideOver>& fields();
};

class HasNotMission : public StateCondition<HasNotMission> {
 public:
  static constexpr std::int32_t kTag = 31;
  static constexpr bool kPure = true;
  std::int32_t sid = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<HasNotMission>& fields();
};

class HasAttackFleetInSolo : public StateCondition<HasAttackFleetInSolo> {
 public:
  static constexpr std::int32_t kTag = 32;
  static constexpr bool kPure = true;
  bool needFleet = false;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<HasAttackFleetInSolo>& fields();
};

class HasLocalMission : public StateCondition<HasLocalMission> {
 public:
  static constexpr std::int32_t kTag = 34;
  static constexpr bool kPure = true;
  std::int16_t sid = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<HasLocalMission>& fields();
};

class InSoloWar : public StateCondition<InSoloWar> {
 public:
  static constexpr std::int32_t kTag = 35;
  static constexpr bool kPure = true;
  bool checkCondition() override;
  static const plat::refl::Fields<InSoloWar>& fields();
};

class CurPlotHasFleet : public StateCondition<CurPlotHasFleet> {
 public:
  static constexpr std::int32_t kTag = 37;
  static constexpr bool kPure = true;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool needFleet = false;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<CurPlotHasFleet>& fields();
};

// The fields match those of CurPlotHasFleet in name, type and default. Only the template argument
// keeps Clone and the key on this class, so check it first when copying a class like this.
class CurPlotHasColonizeShip : public StateCondition<CurPlotHasColonizeShip> {
 public:
  static constexpr std::int32_t kTag = 38;
  static constexpr bool kPure = true;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool needFleet = false;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<CurPlotHasColonizeShip>& fields();
};

class HasNotLocalMission : public StateCondition<HasNotLocalMission> {
 public:
  static constexpr std::int32_t kTag = 42;
  static constexpr bool kPure = true;
  std::int16_t sid = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<HasNotLocalMission>& fields();
};

class CanGuideDriveShip : public StateCondition<CanGuideDriveShip> {
 public:
  static constexpr std::int32_t kTag = 43;
  static constexpr bool kPure = true;
  std::int32_t guideIndex = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<CanGuideDriveShip>& fields();
};

class ShipCountComparison : public StateCondition<ShipCountComparison> {
 public:
  static constexpr std::int32_t kTag = 5;
  static constexpr bool kPure = true;
  ComparType type = ComparType::less;
  std::int8_t shipType = 0;
  std::int32_t value = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<ShipCountComparison>& fields();
};

// A stored comparison other than less, equal or greater never holds here.
class ShipBuildComparison : public StateCondition<ShipBuildComparison> {
 public:
  static constexpr std::int32_t kTag = 6;
  static constexpr bool kPure = true;
  std::int8_t shipType = 0;
  ComparType type = ComparType::less;
  std::int32_t value = 0;
  // Since an unknown comparison gives false, a bad stored value keeps the trigger from firing
  // whatever the count is.
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<ShipBuildComparison>& fields();
};

class SelectedshipComparison : public StateCondition<SelectedshipComparison> {
 public:
  static constexpr std::int32_t kTag = 20;
  static constexpr bool kPure = true;
  std::int8_t shipType = 0;
  bool boolCompar = true;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<SelectedshipComparison>& fields();
};

class HaveTwoLevelColonizeShip : public StateCondition<HaveTwoLevelColonizeShip> {
 public:
  static constexpr std::int32_t kTag = 28;
  static constexpr bool kPure = true;
  // A fresh object starts at 0, not at the two in the class name, so the level has to come from
  // the trigger's data.
  std::int32_t level = 0;
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<HaveTwoLevelColonizeShip>& fields();
};

class HomeDefendComparison : public StateCondition<HomeDefendComparison> {
 public:
  static constexpr std::int32_t kTag = 7;
  static constexpr bool kPure = true;
  bool boolCompar = true;
  bool checkCondition() override;
  static const plat::refl::Fields<HomeDefendComparison>& fields();
};

class TurretCountComparison : public StateCondition<TurretCountComparison> {
 public:
  static constexpr std::int32_t kTag = 11;
  static constexpr bool kPure = true;
  std::int16_t turretSid = 0;
  std::int32_t count = 0;
  ComparType comparType = ComparType::less;
  bool checkCondition() override;
  static const plat::refl::Fields<TurretCountComparison>& fields();
};

class BattleTimeStateComparison : public StateCondition<BattleTimeStateComparison> {
 public:
  static constexpr std::int32_t kTag = 25;
  static constexpr bool kPure = true;
  bool State = false;
  bool checkCondition() override;
  static const plat::refl::Fields<BattleTimeStateComparison>& fields();
};

// Holds while the orbit camera still turns on both axes (each off its ideal by more than 0.1).
class CameraRotateComparison : public StateCondition<CameraRotateComparison> {
 public:
  static constexpr std::int32_t kTag = 26;
  static constexpr bool kPure = true;
  bool State = false;
  // Both axes must be beyond the limit: with one 0.3 off and the other 0.05 off, the camera no
  // longer counts as turning. The condition therefore ends when the first axis settles, not the
  // last.
  bool checkCondition() override;
  static const plat::refl::Fields<CameraRotateComparison>& fields();
};

class FormationCountComparison : public StateCondition<FormationCountComparison> {
 public:
  static constexpr std::int32_t kTag = 13;
  static constexpr bool kPure = true;
  std::int32_t count = 0;
  ComparType comparType = ComparType::less;
  bool checkCondition() override;
  static const plat::refl::Fields<FormationCountComparison>& fields();
};

class FormationtypeComparison : public StateCondition<FormationtypeComparison> {
 public:
  static constexpr std::int32_t kTag = 18;
  static constexpr bool kPure = true;
  std::int32_t count = 0;
  ComparType comparType = ComparType::less;
  bool checkCondition() override;
  static const plat::refl::Fields<FormationtypeComparison>& fields();
};

class SelectFleetnumComparison : public StateCondition<SelectFleetnumComparison> {
 public:
  static constexpr std::int32_t kTag = 19;
  static constexpr bool kPure = true;
  std::int32_t fleetnum = 0;
  ComparType comparType = ComparType::less;
  bool checkCondition() override;
  static const plat::refl::Fields<SelectFleetnumComparison>& fields();
};

// Holds when the engine's lookup (active objects only) finds objName and it is itself active.
class ScenesHasThisObject : public StateCondition<ScenesHasThisObject> {
 public:
  static constexpr std::int32_t kTag = 44;
  static constexpr bool kPure = true;
  std::string objName;
  // An inactive object is not found, so false does not mean that the scene lacks the object.
  bool checkCondition() override;
  // With objName Dock the text is ScenesHasThisObject [Dock].
  std::string ToString() const override { return "ScenesHasThisObject [" + objName + "]"; }
  static const plat::refl::Fields<ScenesHasThisObject>& fields();
};

// False without a colonize ship in the scene; else the ships of shipType and the
// refineries its defence editor has placed, each against its own count.
class DefendUnitCountComparison : public StateCondition<DefendUnitCountComparison> {
 public:
  static constexpr std::int32_t kTag = 14;
  static constexpr bool kPure = true;
  std::int8_t shipType = 0;
  std::int32_t refineCount = 0;
  std::int32_t count = 0;
  // This one goes with count and the ships; refineCompar goes with refineCount and the refineries.
  ComparType comparType = ComparType::less;
  ComparType refineCompar = ComparType::less;
  bool isDebug = false;
  bool checkCondition() override;
  static const plat::refl::Fields<DefendUnitCountComparison>& fields();
};

// The shipyard panel's equipment view shown or not, against EquipShow; false without the panel.
class EquipShowComparison : public StateCondition<EquipShowComparison> {
 public:
  static constexpr std::int32_t kTag = 21;
  // Not pure: a shipyard panel without its view logs a warning at each ask.
  static constexpr bool kPure = false;
  bool EquipShow = false;
  // A missing panel is not the same as a hidden view: with EquipShow false, the condition holds
  // when the panel exists and its view is hidden, but not when there is no panel.
  bool checkCondition() override;
  static const plat::refl::Fields<EquipShowComparison>& fields();
};

// The remaining ships of the attack fleet's formation `index` against count; false without an attack fleet.
class FormationAttackCountComparison : public StateCondition<FormationAttackCountComparison> {
 public:
  static constexpr std::int32_t kTag = 22;
  static constexpr bool kPure = true;
  std::int32_t count = 0;
  ComparType comparType = ComparType::less;
  std::int32_t index = 0;
  // The missing fleet is not treated as zero ships, so even a test for fewer than 5 remaining
  // fails without one.
  bool checkCondition() override;
  static const plat::refl::Fields<FormationAttackCountComparison>& fields();
};

// The guard manager holds at least one guard satellite.
class HaveOneGuard : public StateCondition<HaveOneGuard> {
 public:
  static constexpr std::int32_t kTag = 29;
  static constexpr bool kPure = true;
  // One is a minimum, not an exact count: three satellites satisfy it as well.
  bool checkCondition() override;
  static const plat::refl::Fields<HaveOneGuard>& fields();
};

// (A refinery of the colonize station in the scene needs collecting) differs from
// canNotCollect; no player or no colonize ship counts as nothing to collect.
class CanColloectRes : public StateCondition<CanColloectRes> {
 public:
  static constexpr std::int32_t kTag = 33;
  static constexpr bool kPure = true;
  bool canNotCollect = false;
  // Missing context can make this true. Without a player nothing needs collecting, so
  // canNotCollect true differs from that and the condition holds, while canNotCollect false does
  // not.
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<CanColloectRes>& fields();
};

// (In the solo war, cell x * 100 + y known and held by the player's own corps) equals
// needIsMine; a cell not known counts as not the player's.
class CurPlotIsMine : public StateCondition<CurPlotIsMine> {
 public:
  static constexpr std::int32_t kTag = 36;
  static constexpr bool kPure = true;
  std::int32_t x = 0;
  // Cell (3, 7) gives 307, and so would (2, 107); y must stay within 0 to 99 for each pair to name
  // its own cell.
  std::int32_t y = 0;
  bool needIsMine = false;
  // With needIsMine false, an unknown cell satisfies the condition just as one held by another
  // corps does, so true is no proof that the cell is known.
  bool checkCondition() override;
  std::string ToString() const override;
  static const plat::refl::Fields<CurPlotIsMine>& fields();
};

// Registers every class above with the condition kind table.
void RegisterStateConditions();
