/*
 * Gives the guide's listened events their behaviour: passes() tests a broadcast's payload against
 * an event's fields, fields() describes those fields by name, ToString() gives a readable line,
 * and RegisterListenedEvents() hands the types to the factory. Many number fields take 0 as "any",
 * and then even a null record passes; building types and weapon indexes are compared exactly.
 * WhenShipCountChange and WhenPalmetry also listen to a second message, whose handler goes to
 * callEvent() without asking passes().
 */
#include "guide/trigger/ListenedEvents.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/KestrionDebug.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/production/PipelineData.h"

namespace {

// A number field's text: "any" for 0.
std::string numberOrAny(std::int32_t value) { return value == 0 ? std::string("any") : std::to_string(value); }

// A value of 12 gives the name followed by [12], and 0 gives the name followed by [any].
std::string bracketed(const char* name, std::int32_t value) { return std::string(name) + "[" + numberOrAny(value) + "]"; }

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added state. A number outside the enumeration falls through to empty text rather than
// null, because the caller appends the result to a std::string, which must not be given a null
// pointer.
const char* missionStateName(Mission::MissionState state) {
  switch (state) {
    case Mission::MissionState::notFinish: return "notFinish";
    case Mission::MissionState::finished: return "finished";
    case Mission::MissionState::havemission: return "havemission";
    case Mission::MissionState::gotAward: return "gotAward";
  }
  return "";
}

// Ends in empty text for the same reason as missionStateName: both callers join the result to a
// std::string.
const char* unitTypeName(DefendUnitType type) {
  switch (type) {
    case DefendUnitType::any: return "any";
    case DefendUnitType::ship: return "ship";
    case DefendUnitType::building: return "building";
    case DefendUnitType::guard: return "guard";
  }
  return "";
}

}  // namespace

// A null building matches no type. Type 0 is no wildcard here: it matches only a building whose
// own type is 0.
bool buildingTypeIs(const std::shared_ptr<Building>& building, std::int32_t type) {
  return building && building->type == type;
}
// The same exact test for refineries, which are a separate record class; the argument's pointer
// type picks the overload.
bool buildingTypeIs(const std::shared_ptr<RefineBuilding>& refinery, std::int32_t type) {
  return refinery && refinery->type == type;
}

// Narrows in two steps, first by the button's class, then by the type of the record behind it.
// With unitType any and sampleType 3, a ship button passes if its ship has type 3 and a building
// button if its m_refine has type 3; with unitType ship the building button already fails at the
// class test.
bool buttonMatches(const DefendUnitButton* button, DefendUnitType unitType, std::int8_t sampleType) {
  if (!button) return false;
  if (unitType != DefendUnitType::any && button->buttonClass != unitType) return false;
  // Returns before any record is read, so a button whose m_ship or m_refine is null still passes
  // when no type is asked for.
  if (sampleType == 0) return true;
  if (button->buttonClass == DefendUnitType::ship) return button->m_ship && button->m_ship->type == sampleType;
  if (button->buttonClass == DefendUnitType::building) return button->m_refine && button->m_refine->type == sampleType;
  // Buttons of the remaining classes, such as guard, have no type to compare here, so a nonzero
  // sampleType rejects them.
  return false;
}

// ---- no payload ----

bool WhenBattleStart::passes() const { return !BattleSceneBehaviour::inReplayMode; }
// The answer comes from a shared static flag and not from the event's fields: once driveShipguide4
// is true, every event of this class stops passing until the flag is cleared.
bool WhenDriveShipCanTurnRound::passes() const { return !BattleManager::driveShipguide4; }

// The text says WhenClickBuildingUpgrade while the class and its kind are
// WhenBuildingUpgradeClick, so it cannot serve to look the kind up by name.
std::string WhenBuildingUpgradeClick::ToString() const {
  return "WhenClickBuildingUpgrade[" + numberOrAny(BuildingType) + "]";
}
// The description is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. The quoted field name is independent of the C++ member: renaming the
// member leaves the string as it is. The other fields() functions work the same way.
const plat::refl::Fields<WhenBuildingUpgradeClick>& WhenBuildingUpgradeClick::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenBuildingUpgradeClick>(kName).field(
      "BuildingType", &WhenBuildingUpgradeClick::BuildingType);
  return f;
}

// ---- numbers ----

std::string WhenFormationChooseShip::ToString() const { return bracketed(kName, shipType); }
const plat::refl::Fields<WhenFormationChooseShip>& WhenFormationChooseShip::fields() {
  static const auto f =
      Corvane::Trigger::EventFactory::FieldsOf<WhenFormationChooseShip>(kName).field("shipType", &WhenFormationChooseShip::shipType);
  return f;
}

std::string WhenSelectAmmo::ToString() const { return bracketed(kName, ammoSid); }
const plat::refl::Fields<WhenSelectAmmo>& WhenSelectAmmo::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenSelectAmmo>(kName).field("ammoSid", &WhenSelectAmmo::ammoSid);
  return f;
}

std::string WhenEnterTurretProduce::ToString() const { return bracketed(kName, state); }
const plat::refl::Fields<WhenEnterTurretProduce>& WhenEnterTurretProduce::fields() {
  static const auto f =
      Corvane::Trigger::EventFactory::FieldsOf<WhenEnterTurretProduce>(kName).field("state", &WhenEnterTurretProduce::state);
  return f;
}

std::string WhenSelectTurretProduce::ToString() const { return bracketed(kName, sid); }
const plat::refl::Fields<WhenSelectTurretProduce>& WhenSelectTurretProduce::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenSelectTurretProduce>(kName).field("sid", &WhenSelectTurretProduce::sid);
  return f;
}

std::string WhenFormationChange::ToString() const { return bracketed(kName, formationType); }
const plat::refl::Fields<WhenFormationChange>& WhenFormationChange::fields() {
  static const auto f =
      Corvane::Trigger::EventFactory::FieldsOf<WhenFormationChange>(kName).field("formationType", &WhenFormationChange::formationType);
  return f;
}

// Prints the index as it is, so 0 reads as ":0" and not as "any".
std::string WhenChooseEquipstoreTap::ToString() const { return std::string(kName) + ":" + std::to_string(index); }
const plat::refl::Fields<WhenChooseEquipstoreTap>& WhenChooseEquipstoreTap::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenChooseEquipstoreTap>(kName).field("index", &WhenChooseEquipstoreTap::index);
  return f;
}

// Open only between two steps of the guide: driveShipguide2 must be set and driveShipguide3 not
// yet. The index has to match exactly, so a missileWeaponIndex of 0 accepts index 0 alone.
bool WhenDriveShipGuideSkill::passes(std::int32_t index) const {
  return !BattleManager::driveShipguide3 && BattleManager::driveShipguide2 && index == missileWeaponIndex;
}
std::string WhenDriveShipGuideSkill::ToString() const { return "DriveShipGuideSkill:" + std::to_string(missileWeaponIndex); }
const plat::refl::Fields<WhenDriveShipGuideSkill>& WhenDriveShipGuideSkill::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenDriveShipGuideSkill>(kName).field(
      "missileWeaponIndex", &WhenDriveShipGuideSkill::missileWeaponIndex);
  return f;
}

// ---- records ----

bool WhenSelectStar::passes(const std::shared_ptr<FieldStar>& star) const {
  // The 0 test stands first so that an event for any star passes even with a null star. With
  // fieldStarSid 7, a null star fails and only a star whose sid is 7 passes. The ship count and
  // turret events below filter in the same way.
  return fieldStarSid == 0 || (star && star->sid == fieldStarSid);
}
std::string WhenSelectStar::ToString() const { return bracketed(kName, fieldStarSid); }
const plat::refl::Fields<WhenSelectStar>& WhenSelectStar::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenSelectStar>(kName).field("fieldStarSid", &WhenSelectStar::fieldStarSid);
  return f;
}

std::string WhenBuildingStartBuild::ToString() const { return "When building[" + std::to_string(buildingType) + "] StartBuild"; }

bool WhenBuildingBuildOver::passes(const std::shared_ptr<Building>& building) const {
  // Besides filtering, this rules out a null building, which the lines below dereference without
  // another test.
  if (!buildingTypeIs(building, buildingType)) return false;
  const Player* player = Player::player.get();
  // From here on the code only writes a log line; the event passes whether or not there is a
  // player, a mission list or the mission looked up.
  if (building->type == 1 && player && player->Missions()) {
    // Two tests, since the lookup can find nothing and a found entry can itself hold a null
    // mission.
    if (const auto* mission = player->Missions()->find(100); mission && *mission) {
      // The parts are joined without separators: type 1, level 2 and a finished mission give
      // "build over1level2MISSIONfinished".
      KestrionDebug::Log("build over" + std::to_string(building->type) + "level" + std::to_string(building->level) + "MISSION" +
                         missionStateName((*mission)->State()));
    }
  }
  return true;
}
// Prints the plain number and not "any" for 0, in keeping with passes(), which compares the
// building type exactly.
std::string WhenBuildingBuildOver::ToString() const { return "When building[" + std::to_string(buildingType) + "] BuildOver"; }

std::string WhenrefineStartBuild::ToString() const { return "When refinestart[" + std::to_string(refineType) + "] StartBuild"; }
std::string WhenrefindoverBuild::ToString() const { return "When refineover[" + std::to_string(refineType) + "] StartBuild"; }

// Adds a second message to what the base class sets up, so that a change of the whole ship map is
// heard as well as the payload that passes() takes. Each init() needs its Release().
void WhenShipCountChange::init() {
  ListenedEvent::init();
  Messenger::AddListener(EGameEvent::E_AllShipChange, this, &WhenShipCountChange::allChanged);
}
void WhenShipCountChange::Release() {
  ListenedEvent::Release();
  // Must name the same message, object and method as the AddListener call in init(); a mismatch
  // would leave the messenger with a listener for an event that has been released.
  Messenger::RemoveListener(EGameEvent::E_AllShipChange, this, &WhenShipCountChange::allChanged);
}
bool WhenShipCountChange::passes(const std::shared_ptr<Ship>& ship) const {
  return shipType == 0 || (ship && ship->type == shipType);
}
// The map is not looked at and shipType is not tested: an event set to ship type 3 is called on
// every such message, whichever ships changed. The unused parameter stays because the listener's
// signature has to fit the message's payload.
void WhenShipCountChange::allChanged(std::shared_ptr<std::map<std::int8_t, std::shared_ptr<Ship>>>) { callEvent(); }
std::string WhenShipCountChange::ToString() const { return "When Ship[" + std::to_string(shipType) + "] Count Change"; }
const plat::refl::Fields<WhenShipCountChange>& WhenShipCountChange::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenShipCountChange>(kName).field("shipType", &WhenShipCountChange::shipType);
  return f;
}

bool WhenTurretAdd::passes(const std::shared_ptr<Fort>& fort) const { return turretType == 0 || (fort && fort->type == turretType); }
std::string WhenTurretAdd::ToString() const { return "When Turret[" + numberOrAny(turretType) + "] add"; }
const plat::refl::Fields<WhenTurretAdd>& WhenTurretAdd::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenTurretAdd>(kName).field("turretType", &WhenTurretAdd::turretType);
  return f;
}

// The unnamed first argument plays no part. A shipType of 0 passes at once, without looking at the
// entry or at buildCount. With shipType 3, a buildCount of 0 accepts any number of that ship,
// while 5 accepts an entry of exactly 5, not one of 6.
bool WhenBuildShip::passes(std::int8_t, const std::shared_ptr<PipelineData>& entry) const {
  if (shipType == 0) return true;
  return entry && entry->m_type == shipType && (buildCount == 0 || buildCount == entry->m_buildCount);
}
// Ship type 2 with a count of 5 reads "When Ship[2] Build5"; with both at 0 it reads "When
// Ship[any] Buildany".
std::string WhenBuildShip::ToString() const { return "When Ship[" + numberOrAny(shipType) + "] Build" + numberOrAny(buildCount); }
const plat::refl::Fields<WhenBuildShip>& WhenBuildShip::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenBuildShip>(kName)
                            .field("shipType", &WhenBuildShip::shipType)
                            .field("buildCount", &WhenBuildShip::buildCount);
  return f;
}

std::string WhenBuildAmmo::ToString() const { return "When ammo[" + numberOrAny(ammoType) + "] Build" + numberOrAny(buildCount); }
const plat::refl::Fields<WhenBuildAmmo>& WhenBuildAmmo::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenBuildAmmo>(kName)
                            .field("ammoType", &WhenBuildAmmo::ammoType)
                            .field("buildCount", &WhenBuildAmmo::buildCount);
  return f;
}

// The class goes in square brackets and the type in round ones: ship with sampleType 0 reads
// "WhenDefendUnit[ship](any)Selected".
std::string WhenDefendUnitSelected::ToString() const {
  return std::string("WhenDefendUnit[") + unitTypeName(unitType) + "](" + numberOrAny(sampleType) + ")Selected";
}
const plat::refl::Fields<WhenDefendUnitSelected>& WhenDefendUnitSelected::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenDefendUnitSelected>(kName)
                            .field("unitType", &WhenDefendUnitSelected::unitType)
                            .field("sampleType", &WhenDefendUnitSelected::sampleType);
  return f;
}

std::string WhenDefendUnitDeploy::ToString() const {
  return std::string("WhenDefendUnitDeploy[") + unitTypeName(unitType) + "](" + numberOrAny(sampleType) + ")deployed";
}
const plat::refl::Fields<WhenDefendUnitDeploy>& WhenDefendUnitDeploy::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenDefendUnitDeploy>(kName)
                            .field("unitType", &WhenDefendUnitDeploy::unitType)
                            .field("sampleType", &WhenDefendUnitDeploy::sampleType)
                            .field("isDebug", &WhenDefendUnitDeploy::isDebug);
  return f;
}

bool WhenSelectTurret::passes(const std::shared_ptr<Fort>& fort) const { return turretSid == 0 || (fort && fort->sid == turretSid); }
std::string WhenSelectTurret::ToString() const { return bracketed(kName, turretSid); }
const plat::refl::Fields<WhenSelectTurret>& WhenSelectTurret::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenSelectTurret>(kName)
                            .field("turretSid", &WhenSelectTurret::turretSid)
                            .field("inStoreList", &WhenSelectTurret::inStoreList);
  return f;
}

bool WhenInstallTurret::passes(const std::shared_ptr<ColonizeStation>&, std::int8_t, const std::shared_ptr<Fort>& fort) const {
  // Only the fort decides; the station and the number that arrive with it are left unnamed because
  // the rule does not depend on them.
  return turretSid == 0 || (fort && fort->sid == turretSid);
}
std::string WhenInstallTurret::ToString() const { return bracketed(kName, turretSid); }
const plat::refl::Fields<WhenInstallTurret>& WhenInstallTurret::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenInstallTurret>(kName).field("turretSid", &WhenInstallTurret::turretSid);
  return f;
}

// ---- scene objects ----

bool WhenEnterShipAttackRange::passes(plat::GameObject* target) const { return target && target->name() == m_name; }
// passes() compares m_name with the target's whole name for equality, so there is no wildcard or
// partial match, and a null target fails.
const plat::refl::Fields<WhenEnterShipAttackRange>& WhenEnterShipAttackRange::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenEnterShipAttackRange>(kName).field("m_name", &WhenEnterShipAttackRange::m_name);
  return f;
}

const plat::refl::Fields<WhenDefendShipDie>& WhenDefendShipDie::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenDefendShipDie>(kName).field("shipName", &WhenDefendShipDie::shipName);
  return f;
}

// ---- gestures ----

const plat::refl::EnumInfo& reflEnum(GestureType) {
  // The strings pair with enumerators by hand, so a new gesture needs an entry here as well as a
  // case in WhenPalmetry::passes().
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<GestureType>(
      "GestureType", {{"Tap", GestureType::Tap}, {"Drag", GestureType::Drag}, {"Pitch", GestureType::Pitch}});
  return info;
}
const plat::refl::EnumInfo& reflEnum(DefendUnitType) {
  using D = DefendUnitType;
  // Lists all four classes that unitTypeName() knows; the two tables use the same words and should
  // change together.
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<D>(
      "DefendUnitType", {{"any", D::any}, {"ship", D::ship}, {"building", D::building}, {"guard", D::guard}});
  return info;
}

// Listens to the finger click message on top of the base class's own set-up. That message brings
// no gesture, hence the separate handler handTapped().
void WhenPalmetry::init() {
  ListenedEvent::init();
  Messenger::AddListener(EGameEvent::E_m_OnfingerClick, this, &WhenPalmetry::handTapped);
}
void WhenPalmetry::Release() {
  ListenedEvent::Release();
  // Mirrors the AddListener call in init(), with the same message, object and method, so that no
  // click reaches the event after its release.
  Messenger::RemoveListener(EGameEvent::E_m_OnfingerClick, this, &WhenPalmetry::handTapped);
}
bool WhenPalmetry::passes(const plat::Gesture& gesture) const {
  // The recogniser's class decides, not the event name it reports under: taps, drags and
  // pinches; any other gesture never passes.
  switch (gesture.kind) {
    case plat::GestureKind::Tap: return gestureType == GestureType::Tap;
    case plat::GestureKind::Drag: return gestureType == GestureType::Drag;
    // The pinch recogniser belongs to the enumerator spelled Pitch, the same spelling that
    // reflEnum(GestureType) gives as its name.
    case plat::GestureKind::Pinch: return gestureType == GestureType::Pitch;
    default: return false;
  }
}
void WhenPalmetry::handTapped() {
  // With no gesture to hand to passes(), the handler tests the field itself: a click counts as a
  // tap, and events waiting for Drag or Pitch ignore it.
  if (gestureType == GestureType::Tap) callEvent();
}
const plat::refl::Fields<WhenPalmetry>& WhenPalmetry::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenPalmetry>(kName).field("gestureType", &WhenPalmetry::gestureType);
  return f;
}

namespace {

// Expands to one Register call per type, from left to right. Each type has to supply a kTag, the
// value it is registered under; one without it fails to compile.
template <class... D>
void registerEach() {
  (Corvane::Trigger::EventFactory::Register<D>(D::kTag), ...);
}

}  // namespace

// Nothing in this file registers itself at start-up, so these types reach the factory through this
// call. A kind's presence in Events is not enough: WhenEnterUI, for one, is not in this list.
void RegisterListenedEvents() {
  // The types stand in the numeric order of Events, which makes it easy to see which kinds are
  // listed. A new event class goes in here at its number's place.
  registerEach<WhenSelectStar, WhenBuildingStartBuild, WhenBuildingBuildOver, WhenShipCountChange, WhenTurretAdd, WhenBuildShip,
               WhenBuildAmmo, WhenDefendUnitSelected, WhenFormationChooseShip, WhenPalmetry, WhenBattleReady, WhenBattleStart,
               WhenSelectFleet, WhenSelectTurret, WhenInstallTurret, WhenDefendUnitDeploy, WhenBattleEnd, WhenAllFleetJump,
               WhenSelectAmmo, WhenEnterTurretProduce, WhenBuildingUpgradeClick, WhenSelectTurretProduce, WhenClickStar,
               WhenSendColonizeShip, WhenDriveFlagShip, WhenShotAmmo, WhenUnDriveFlagShip, WhenShipJumpToBattle,
               WhenColonizeUpgradeShow, WhenEquipProduceShow, WhenDragCrystalSlider, WhenSelectBattleReport, WhenShipEquipShow,
               WhenSelectShip, WhenFormationChange, WhenEquipupgrade, WhenrefineStartBuild, WhenrefindoverBuild,
               WhenShipEquipHide, WhenBlueMapOver, WhenBlueMapShow, WhenBlueMapEnd, WhenBlueMapEquip, WhenSelectAmmoReady,
               WhenBlueMapFinish, WhenSelectAmmoFinish, WhenSelectBattleListTwo, WhenSelectHeavyShip, WhenOpenTimeHourPage,
               WhenEnterShipAttackRange, WhenSetFireTarget, WhenCamerRotateEnd, WhenOpenMaterialShop, WhenSelectFactoryShip,
               WhenOpenProduceColonizePanel, WhenChooseDeployGuard, WhenChooseEquipstoreTap, WhenOnclickAtkFleet,
               WhenSelectedPlot, WhenOpenSlgAtkFleet, WhenOpenSlgColoFleet, WhenCollectRes, WhenSlgFleetArrive,
               WhenOnclickColoFleet, WhenOnclickAddSlgColo, WhenRefreshSlgColonize, WhenOnSelectSLGColon, WhenMoveSlgColo,
               WhenMoveSlgCamare, WhenDefendShipDie, WhenBuildingUpPanelOpen, WhenCloseSlgRule, WhenCanDriveShip,
               WhenGetIntoDriveShip, WhenSpeedUpDriveShip, WhenOnclickMoveGuide, WhenDriveShipGuideSkill,
               WhenDriveShipGuideFire, WhenDriveShipCanTurnRound, WhenTapToGuideMask, WhenOpenSelectMatchModelPanel,
               WhenEndOfDeformation>();
}
