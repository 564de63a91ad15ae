#pragma once
// The guide events that hear one bus event each (two for 7 and 13), grouped by the
// shape of what the bus event carries. One template serves every shape: it registers
// the (event object, handler) pair in init, removes the same pair in Release, asks the
// class's `passes` about the payload (every payload passes unless the class tests it)
// and fires at once or, for a class with a delay, that many seconds later.
// A field marked "0 = any" lets every value pass.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "fleet/defend/DefendUnitButton.h"
#include "guide/trigger/EnumRecords.h"
#include "guide/trigger/Event.h"
#include "guide/trigger/Firing.h"
#include "guide/trigger/HeardGroup.h"
#include "platform/gesture/Gesture.h"

class Building;
class ColonizeStation;
class Equipment;
class FieldStar;
class Fort;
struct PipelineData;
class RefineBuilding;
class Ship;
namespace plat {
class GameObject;
}

// What every event class D (named D::kName) shares: its copy, its text and, for a
// class without fields of its own, its field table.
template <class D>
class KindEvent : public Corvane::Trigger::Event {
 public:
  std::string ToString() const override { return D::kName; }
  static const plat::refl::Fields<D>& fields() {
    static const auto f = Corvane::Trigger::EventFactory::FieldsOf<D>(D::kName);
    return f;
  }

 protected:
  std::shared_ptr<Corvane::Trigger::Event> copy() const override {
    return std::make_shared<D>(static_cast<const D&>(*this));
  }
};

// One bus event `heard` carrying Args.
template <class D, EGameEvent heard, class... Args>
class ListenedEvent : public KindEvent<D> {
 public:
  // Seconds between a passing bus event and the firing; 0 fires at once.
  static constexpr float kDelay = 0;

  // The bus event is heard through the group of the guide events hearing it (HeardGroup.h).
  void init() override { Group::join(membership_, this, &ListenedEvent::heardBy); }
  void Release() override { Group::leave(membership_); }
  // Every payload passes unless D tests it.
  bool passes(const Args&...) const { return true; }
  // Runs after a firing at once; D may add to it.
  void fired() {}

 protected:
  void hear(Args... args) {
    D& self = static_cast<D&>(*this);
    if (!self.passes(args...)) return;
    if constexpr (D::kDelay > 0) {
      this->callEventAfter(D::kDelay);
    } else if constexpr (std::is_same_v<decltype(&D::fired), decltype(&ListenedEvent::fired)>) {
      this->callEventNow();
    } else {
      // A firing may remove this event's trigger: the event lives until fired() returns.
      const std::shared_ptr<Corvane::Trigger::Event> keep = this->weak_from_this().lock();
      this->callEventNow();
      self.fired();
      // What the step after the firing did may change what conditions read.
      Corvane::Trigger::KeptAnswers::drop();
    }
  }

 private:
  using Group = Corvane::Trigger::HeardGroup<heard, std::decay_t<Args>...>;
  static void heardBy(Corvane::Trigger::Event* event, const std::decay_t<Args>&... args) {
    static_cast<ListenedEvent*>(event)->hear(args...);
  }
  typename Group::Membership membership_;
};

// A class that never listens (nothing raises what it waits for).
template <class D>
class SilentEvent : public KindEvent<D> {
 public:
  void init() override {}
  void Release() override {}
};

// ---- no payload ----

#define CORVANE_SIGNAL_EVENT(Name, tag, busEvent)                          \
  class Name : public ListenedEvent<Name, EGameEvent::busEvent> {          \
   public:                                                                 \
    static constexpr std::int32_t kTag = tag;                              \
    static constexpr const char* kName = #Name;                            \
  };
CORVANE_SIGNAL_EVENT(WhenBattleReady, 14, E_BattleReady)
CORVANE_SIGNAL_EVENT(WhenBattleEnd, 20, E_BattleEnd)
CORVANE_SIGNAL_EVENT(WhenAllFleetJump, 21, E_BattleFleetSendOver)
CORVANE_SIGNAL_EVENT(WhenClickStar, 26, E_clickStar)
CORVANE_SIGNAL_EVENT(WhenSendColonizeShip, 27, E_SendColonizeShip)
CORVANE_SIGNAL_EVENT(WhenDriveFlagShip, 28, E_DriveShip)
CORVANE_SIGNAL_EVENT(WhenShotAmmo, 29, E_ClickAmmo)
CORVANE_SIGNAL_EVENT(WhenShipJumpToBattle, 31, E_OnShipJump)
CORVANE_SIGNAL_EVENT(WhenColonizeUpgradeShow, 32, E_ShowUpgradePanel)
CORVANE_SIGNAL_EVENT(WhenDragCrystalSlider, 34, E_OnDrageCrystal)
CORVANE_SIGNAL_EVENT(WhenSelectBattleReport, 35, E_OnOpenBattleReport)
CORVANE_SIGNAL_EVENT(WhenShipEquipShow, 36, E_equipShow)
CORVANE_SIGNAL_EVENT(WhenSelectShip, 37, E_selShip)
CORVANE_SIGNAL_EVENT(WhenShipEquipHide, 43, E_WhenShipEquipHide)
CORVANE_SIGNAL_EVENT(WhenBlueMapOver, 44, E_WhenBlueMapOver)
CORVANE_SIGNAL_EVENT(WhenBlueMapShow, 45, E_WhenBlueMapShow)
CORVANE_SIGNAL_EVENT(WhenBlueMapEnd, 46, E_WhenBlueMapEnd)
CORVANE_SIGNAL_EVENT(WhenBlueMapEquip, 47, E_WhenBlueMapEquip)
CORVANE_SIGNAL_EVENT(WhenSelectAmmoReady, 48, E_WhenChangeAmmo)
CORVANE_SIGNAL_EVENT(WhenBlueMapFinish, 50, E_WhenBlueMapFinish)
CORVANE_SIGNAL_EVENT(WhenSelectAmmoFinish, 51, E_WhenSelectAmmoFinish)
CORVANE_SIGNAL_EVENT(WhenSelectBattleListTwo, 52, E_WhenSelectBattleListTwo)
CORVANE_SIGNAL_EVENT(WhenSelectHeavyShip, 54, E_WhenSelectHeavyShip)
CORVANE_SIGNAL_EVENT(WhenOpenTimeHourPage, 55, E_WhenOpenTimeHourPage)
CORVANE_SIGNAL_EVENT(WhenCamerRotateEnd, 58, E_WhenCamerRotateEnd)
CORVANE_SIGNAL_EVENT(WhenOpenMaterialShop, 59, E_Open_MaterialShop)
CORVANE_SIGNAL_EVENT(WhenSelectFactoryShip, 60, E_Select_Factory_Ship)
CORVANE_SIGNAL_EVENT(WhenOpenProduceColonizePanel, 61, E_OpenProduceColonize_Panel)
CORVANE_SIGNAL_EVENT(WhenChooseDeployGuard, 62, E_Choose_Deploy_Guard)
CORVANE_SIGNAL_EVENT(WhenOnclickAtkFleet, 64, E_Onclick_AtkFleet)
CORVANE_SIGNAL_EVENT(WhenOpenSlgAtkFleet, 66, E_Open_SlgAtkFleet)
CORVANE_SIGNAL_EVENT(WhenOpenSlgColoFleet, 67, E_Open_SlgColoFleet)
CORVANE_SIGNAL_EVENT(WhenCollectRes, 69, E_Colloect_Res)
CORVANE_SIGNAL_EVENT(WhenOnclickColoFleet, 72, E_Onclick_ColoFleet)
CORVANE_SIGNAL_EVENT(WhenOnclickAddSlgColo, 73, E_Onclick_AddSlgColo)
CORVANE_SIGNAL_EVENT(WhenRefreshSlgColonize, 74, E_RefreshSlgColonize)
CORVANE_SIGNAL_EVENT(WhenOnSelectSLGColon, 75, E_OnSelect_SLGColon)
CORVANE_SIGNAL_EVENT(WhenMoveSlgColo, 76, E_BeginMove_Colo)
CORVANE_SIGNAL_EVENT(WhenBuildingUpPanelOpen, 79, E_Open_Building_UpPanel)
CORVANE_SIGNAL_EVENT(WhenCloseSlgRule, 80, E_SLG_Close_Rule)
CORVANE_SIGNAL_EVENT(WhenCanDriveShip, 81, E_WhenCanDriveShip)
CORVANE_SIGNAL_EVENT(WhenOnclickMoveGuide, 84, E_WhenOnclickMoveGuide)
CORVANE_SIGNAL_EVENT(WhenDriveShipGuideFire, 86, E_DriveShip_Cannon_Fire)
CORVANE_SIGNAL_EVENT(WhenTapToGuideMask, 88, E_Tap_To_Guide_Mask)
CORVANE_SIGNAL_EVENT(WhenOpenSelectMatchModelPanel, 89, E_OpenSelectMatchPanel)
CORVANE_SIGNAL_EVENT(WhenEndOfDeformation, 90, E_Translating_Over)
#undef CORVANE_SIGNAL_EVENT

// A no-payload class whose firing comes `delay` seconds after its bus event.
#define CORVANE_DELAYED_SIGNAL_EVENT(Name, tag, busEvent, delay)           \
  class Name : public ListenedEvent<Name, EGameEvent::busEvent> {          \
   public:                                                                 \
    static constexpr std::int32_t kTag = tag;                              \
    static constexpr const char* kName = #Name;                            \
    static constexpr float kDelay = delay;                                 \
  };
CORVANE_DELAYED_SIGNAL_EVENT(WhenSlgFleetArrive, 71, E_SlgFleet_Arrive, 0.5f)
CORVANE_DELAYED_SIGNAL_EVENT(WhenGetIntoDriveShip, 82, E_WhenGetIntoDriveShip, 1.0f)
CORVANE_DELAYED_SIGNAL_EVENT(WhenSpeedUpDriveShip, 83, E_WhenSpeedUp_DriveShip, 4.0f)
#undef CORVANE_DELAYED_SIGNAL_EVENT

// 15: a battle starts that is not a replay.
class WhenBattleStart : public ListenedEvent<WhenBattleStart, EGameEvent::E_BattleStart> {
 public:
  static constexpr std::int32_t kTag = 15;
  static constexpr const char* kName = "WhenBattleStart";
  bool passes() const;
};

// 30: the piloted flagship left.
class WhenUnDriveFlagShip : public ListenedEvent<WhenUnDriveFlagShip, EGameEvent::E_UndriveShip> {
 public:
  static constexpr std::int32_t kTag = 30;
  static constexpr const char* kName = "WhenUnDriveFlagShip";
  std::string ToString() const override { return "WhenUndriveFlagShip"; }
};

// 87: the turn-round button shown while piloting guide step 4 is not done.
class WhenDriveShipCanTurnRound : public ListenedEvent<WhenDriveShipCanTurnRound, EGameEvent::E_WhenDriveShipCanTurnRound> {
 public:
  static constexpr std::int32_t kTag = 87;
  static constexpr const char* kName = "WhenDriveShipCanTurnRound";
  bool passes() const;
};

// 24 and 33: never fire.
class WhenBuildingUpgradeClick : public SilentEvent<WhenBuildingUpgradeClick> {
 public:
  static constexpr std::int32_t kTag = 24;
  static constexpr const char* kName = "WhenBuildingUpgradeClick";
  std::int32_t BuildingType = 0;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenBuildingUpgradeClick>& fields();
};
class WhenEquipProduceShow : public SilentEvent<WhenEquipProduceShow> {
 public:
  static constexpr std::int32_t kTag = 33;
  static constexpr const char* kName = "WhenEquipProduceShow";
};

// ---- numbers ----

// 12: the formation screen's ship box shows a type (0 = any).
class WhenFormationChooseShip : public ListenedEvent<WhenFormationChooseShip, EGameEvent::E_formationChooseShip, std::int8_t> {
 public:
  static constexpr std::int32_t kTag = 12;
  static constexpr const char* kName = "WhenFormationChooseShip";
  std::int8_t shipType = 0;
  bool passes(std::int8_t type) const { return shipType == 0 || type == shipType; }
  std::string ToString() const override;
  static const plat::refl::Fields<WhenFormationChooseShip>& fields();
};

// 16: a fleet selected (not the -1 of a deselection).
class WhenSelectFleet : public ListenedEvent<WhenSelectFleet, EGameEvent::E_OnSelectFleet, std::int32_t> {
 public:
  static constexpr std::int32_t kTag = 16;
  static constexpr const char* kName = "WhenSelectFleet";
  bool passes(std::int32_t index) const { return index >= 0; }
};

// 22: a tactical weapon row selected (0 = any).
class WhenSelectAmmo : public ListenedEvent<WhenSelectAmmo, EGameEvent::E_selectAmmoEvent, std::int16_t> {
 public:
  static constexpr std::int32_t kTag = 22;
  static constexpr const char* kName = "WhenSelectAmmo";
  std::int16_t ammoSid = 0;
  bool passes(std::int16_t sid) const { return ammoSid == 0 || sid == ammoSid; }
  std::string ToString() const override;
  static const plat::refl::Fields<WhenSelectAmmo>& fields();
};

// 23: the turret factory panel's state, exactly.
class WhenEnterTurretProduce : public ListenedEvent<WhenEnterTurretProduce, EGameEvent::E_TurretUIEnterProduce, std::int32_t> {
 public:
  static constexpr std::int32_t kTag = 23;
  static constexpr const char* kName = "WhenEnterTurretProduce";
  std::int32_t state = 0;
  bool passes(std::int32_t value) const { return value == state; }
  std::string ToString() const override;
  static const plat::refl::Fields<WhenEnterTurretProduce>& fields();
};

// 25: a turret's produce button selected, its row id exactly (the factory sends 16 bits).
class WhenSelectTurretProduce : public ListenedEvent<WhenSelectTurretProduce, EGameEvent::E_OnTurretProduceSelect, std::int16_t> {
 public:
  static constexpr std::int32_t kTag = 25;
  static constexpr const char* kName = "WhenSelectTurretProduce";
  std::int32_t sid = 0;
  bool passes(std::int16_t row) const { return row == sid; }
  std::string ToString() const override;
  static const plat::refl::Fields<WhenSelectTurretProduce>& fields();
};

// 39: the formation screen switched formation; formationType is not tested.
class WhenFormationChange : public ListenedEvent<WhenFormationChange, EGameEvent::E_formationChange, std::int32_t> {
 public:
  static constexpr std::int32_t kTag = 39;
  static constexpr const char* kName = "WhenFormationChange";
  std::int32_t formationType = 0;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenFormationChange>& fields();
};

// 63: the equipment warehouse's page, exactly.
class WhenChooseEquipstoreTap : public ListenedEvent<WhenChooseEquipstoreTap, EGameEvent::E_Choose_Equipstore_Tap, std::int32_t> {
 public:
  static constexpr std::int32_t kTag = 63;
  static constexpr const char* kName = "WhenChooseEquipstoreTap";
  std::int32_t index = 1;
  bool passes(std::int32_t page) const { return page == index; }
  std::string ToString() const override;
  static const plat::refl::Fields<WhenChooseEquipstoreTap>& fields();
};

// 85: a missile button of that index while piloting guide step 2 is done and 3 is not; 2 s later.
class WhenDriveShipGuideSkill : public ListenedEvent<WhenDriveShipGuideSkill, EGameEvent::E_DriveShip_Missile_Fire, std::int32_t> {
 public:
  static constexpr std::int32_t kTag = 85;
  static constexpr const char* kName = "WhenDriveShipGuideSkill";
  static constexpr float kDelay = 2.0f;
  std::int32_t missileWeaponIndex = 1;
  bool passes(std::int32_t index) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenDriveShipGuideSkill>& fields();
};

// A map cell by column and row, both exactly.
template <class D, EGameEvent heard>
class CellEvent : public ListenedEvent<D, heard, std::int32_t, std::int32_t> {
 public:
  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  bool passes(std::int32_t x, std::int32_t y) const { return x == m_x && y == m_y; }
  std::string ToString() const override { return std::string(D::kName) + ":" + std::to_string(m_x) + "," + std::to_string(m_y); }
  static const plat::refl::Fields<D>& fields() {
    static const auto f = Corvane::Trigger::EventFactory::FieldsOf<D>(D::kName).field("m_x", &D::m_x).field("m_y", &D::m_y);
    return f;
  }
};

// 65: a map cell's buttons shown.
class WhenSelectedPlot : public CellEvent<WhenSelectedPlot, EGameEvent::E_Selected_Plot> {
 public:
  static constexpr std::int32_t kTag = 65;
  static constexpr const char* kName = "WhenSelectedPlot";
};

// 77: the map camera moved to the cell by the guide; 0.1 s later.
class WhenMoveSlgCamare : public CellEvent<WhenMoveSlgCamare, EGameEvent::E_SLG_MOVE_CAMERA> {
 public:
  static constexpr std::int32_t kTag = 77;
  static constexpr const char* kName = "WhenMoveSlgCamare";
  static constexpr float kDelay = 0.1f;
};

// ---- records ----

// 1: a campaign star selected (0 = any).
class WhenSelectStar : public ListenedEvent<WhenSelectStar, EGameEvent::E_SelectStar, std::shared_ptr<FieldStar>> {
 public:
  static constexpr std::int32_t kTag = 1;
  static constexpr const char* kName = "WhenSelectStar";
  std::int16_t fieldStarSid = 0;
  bool passes(const std::shared_ptr<FieldStar>& star) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenSelectStar>& fields();
};

// Whether the building (a refinery included) is there and its type is `type`.
bool buildingTypeIs(const std::shared_ptr<Building>& building, std::int32_t type);
bool buildingTypeIs(const std::shared_ptr<RefineBuilding>& refinery, std::int32_t type);
// A button of that kind (any = any) whose row type matches sampleType (0 = any); none never matches.
bool buttonMatches(const DefendUnitButton* button, DefendUnitType unitType, std::int8_t sampleType);

// A building whose type must equal buildingType exactly (0 matches only 0).
template <class D, EGameEvent heard>
class BuildingTypeEvent : public ListenedEvent<D, heard, std::shared_ptr<Building>> {
 public:
  std::int8_t buildingType = 0;
  bool passes(const std::shared_ptr<Building>& building) const { return buildingTypeIs(building, buildingType); }
  static const plat::refl::Fields<D>& fields() {
    static const auto f = Corvane::Trigger::EventFactory::FieldsOf<D>(D::kName).field("buildingType", &D::buildingType);
    return f;
  }
};

// 3: the server accepted a build or upgrade.
class WhenBuildingStartBuild : public BuildingTypeEvent<WhenBuildingStartBuild, EGameEvent::E_BuildStart> {
 public:
  static constexpr std::int32_t kTag = 3;
  static constexpr const char* kName = "WhenBuildingStartBuild";
  std::string ToString() const override;
};

// 4: an upgrade ended; for building 1 with mission 100 held it logs the mission's state first.
class WhenBuildingBuildOver : public BuildingTypeEvent<WhenBuildingBuildOver, EGameEvent::E_BuildOver> {
 public:
  static constexpr std::int32_t kTag = 4;
  static constexpr const char* kName = "WhenBuildingBuildOver";
  bool passes(const std::shared_ptr<Building>& building) const;
  std::string ToString() const override;
};

// A refinery whose building type must equal refineType exactly.
template <class D, EGameEvent heard>
class RefineTypeEvent : public ListenedEvent<D, heard, std::shared_ptr<RefineBuilding>> {
 public:
  std::int32_t refineType = 0;
  bool passes(const std::shared_ptr<RefineBuilding>& refinery) const { return buildingTypeIs(refinery, refineType); }
  static const plat::refl::Fields<D>& fields() {
    static const auto f = Corvane::Trigger::EventFactory::FieldsOf<D>(D::kName).field("refineType", &D::refineType);
    return f;
  }
};

// 41 and 42: a refinery upgrade started or ended (both texts say "StartBuild").
class WhenrefineStartBuild : public RefineTypeEvent<WhenrefineStartBuild, EGameEvent::E_REFINE_BLD_START> {
 public:
  static constexpr std::int32_t kTag = 41;
  static constexpr const char* kName = "WhenrefineStartBuild";
  std::string ToString() const override;
};
class WhenrefindoverBuild : public RefineTypeEvent<WhenrefindoverBuild, EGameEvent::E_REFINE_BLD_OVER> {
 public:
  static constexpr std::int32_t kTag = 42;
  static constexpr const char* kName = "WhenrefindoverBuild";
  std::string ToString() const override;
};

// 7: one ship type's count changed (0 = any), or the whole ship list read (always).
class WhenShipCountChange : public ListenedEvent<WhenShipCountChange, EGameEvent::E_SingleShipChange, std::shared_ptr<Ship>> {
 public:
  static constexpr std::int32_t kTag = 7;
  static constexpr const char* kName = "WhenShipCountChange";
  std::int8_t shipType = 0;
  void init() override;
  void Release() override;
  bool passes(const std::shared_ptr<Ship>& ship) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenShipCountChange>& fields();

 private:
  void allChanged(std::shared_ptr<std::map<std::int8_t, std::shared_ptr<Ship>>> ships);
};

// 8: a turret build confirmed (0 = any).
class WhenTurretAdd : public ListenedEvent<WhenTurretAdd, EGameEvent::E_OnFortAdded, std::shared_ptr<Fort>> {
 public:
  static constexpr std::int32_t kTag = 8;
  static constexpr const char* kName = "WhenTurretAdd";
  std::int8_t turretType = 0;
  bool passes(const std::shared_ptr<Fort>& fort) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenTurretAdd>& fields();
};

// 9: a shipyard entry queued: any with shipType 0, else of that type and (buildCount 0 or) that many units.
class WhenBuildShip : public ListenedEvent<WhenBuildShip, EGameEvent::E_AddShipPipe, std::int8_t, std::shared_ptr<PipelineData>> {
 public:
  static constexpr std::int32_t kTag = 9;
  static constexpr const char* kName = "WhenBuildShip";
  std::int8_t shipType = 0;
  std::int32_t buildCount = 0;
  bool passes(std::int8_t queue, const std::shared_ptr<PipelineData>& entry) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenBuildShip>& fields();
};

// 10: nothing raises its bus event; neither field is tested.
class WhenBuildAmmo : public ListenedEvent<WhenBuildAmmo, EGameEvent::E_ammoListChange> {
 public:
  static constexpr std::int32_t kTag = 10;
  static constexpr const char* kName = "WhenBuildAmmo";
  std::int8_t ammoType = 0;
  std::int32_t buildCount = 0;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenBuildAmmo>& fields();
};

// A defence editor button of unitType (any = any) whose row type matches sampleType (0 = any).
template <class D, EGameEvent heard>
class DefendButtonEvent : public ListenedEvent<D, heard, std::shared_ptr<DefendUnitButton>> {
 public:
  DefendUnitType unitType = DefendUnitType::any;
  std::int8_t sampleType = 0;
  bool passes(const std::shared_ptr<DefendUnitButton>& button) const { return buttonMatches(button.get(), unitType, sampleType); }
};

// 11: a unit selected in the defence editor; a missing button is ignored.
class WhenDefendUnitSelected : public DefendButtonEvent<WhenDefendUnitSelected, EGameEvent::E_defendUnitSelected> {
 public:
  static constexpr std::int32_t kTag = 11;
  static constexpr const char* kName = "WhenDefendUnitSelected";
  std::string ToString() const override;
  static const plat::refl::Fields<WhenDefendUnitSelected>& fields();
};

// 19: a unit placed in the defence editor; isDebug is stored and not read.
class WhenDefendUnitDeploy : public DefendButtonEvent<WhenDefendUnitDeploy, EGameEvent::E_defendUnitDeployed> {
 public:
  static constexpr std::int32_t kTag = 19;
  static constexpr const char* kName = "WhenDefendUnitDeploy";
  bool isDebug = false;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenDefendUnitDeploy>& fields();
};

// 17: a turret selected in a list: turretSid 0 passes even without a turret; inStoreList is not read.
class WhenSelectTurret : public ListenedEvent<WhenSelectTurret, EGameEvent::E_OnSelectTurret, std::shared_ptr<Fort>> {
 public:
  static constexpr std::int32_t kTag = 17;
  static constexpr const char* kName = "WhenSelectTurret";
  std::int16_t turretSid = 0;
  bool inStoreList = false;
  bool passes(const std::shared_ptr<Fort>& fort) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenSelectTurret>& fields();
};

// 18: a turret installed on a colonize station, its row id against turretSid (0 = any).
class WhenInstallTurret : public ListenedEvent<WhenInstallTurret, EGameEvent::E_OnInstallTurret, std::shared_ptr<ColonizeStation>,
                                               std::int8_t, std::shared_ptr<Fort>> {
 public:
  static constexpr std::int32_t kTag = 18;
  static constexpr const char* kName = "WhenInstallTurret";
  std::int16_t turretSid = 0;
  bool passes(const std::shared_ptr<ColonizeStation>& station, std::int8_t slot, const std::shared_ptr<Fort>& fort) const;
  std::string ToString() const override;
  static const plat::refl::Fields<WhenInstallTurret>& fields();
};

// 40: the server answered an equip-wear request.
class WhenEquipupgrade
    : public ListenedEvent<WhenEquipupgrade, EGameEvent::E_EQUIP_SHIP_WEAR_RSP, std::shared_ptr<Equipment>, std::uint8_t> {
 public:
  static constexpr std::int32_t kTag = 40;
  static constexpr const char* kName = "WhenEquipupgrade";
  std::string ToString() const override { return "WhenshipEquipupgrade"; }
};

// ---- scene objects and their names ----

// 56: a unit attacks the object named m_name; the event then stops listening.
class WhenEnterShipAttackRange : public ListenedEvent<WhenEnterShipAttackRange, EGameEvent::E_WhenEnterShipAttackRange, plat::GameObject*> {
 public:
  static constexpr std::int32_t kTag = 56;
  static constexpr const char* kName = "WhenEnterShipAttackRange";
  std::string m_name;
  bool passes(plat::GameObject* target) const;
  void fired() { Release(); }
  static const plat::refl::Fields<WhenEnterShipAttackRange>& fields();
};

// 57: the player points fire at a target.
class WhenSetFireTarget : public ListenedEvent<WhenSetFireTarget, EGameEvent::E_SetFireTarget, plat::GameObject*> {
 public:
  static constexpr std::int32_t kTag = 57;
  static constexpr const char* kName = "WhenSetFireTarget";
};

// 78: the unit named shipName destroyed (an empty name never passes); 0.7 s later.
class WhenDefendShipDie : public ListenedEvent<WhenDefendShipDie, EGameEvent::E_Ship_Destroy, std::string> {
 public:
  static constexpr std::int32_t kTag = 78;
  static constexpr const char* kName = "WhenDefendShipDie";
  static constexpr float kDelay = 0.7f;
  std::string shipName;
  bool passes(const std::string& name) const { return !shipName.empty() && name == shipName; }
  static const plat::refl::Fields<WhenDefendShipDie>& fields();
};

// ---- gestures ----

enum class GestureType : std::int32_t { Tap = 0, Drag = 1, Pitch = 2 };
const plat::refl::EnumInfo& reflEnum(GestureType);
const plat::refl::EnumInfo& reflEnum(DefendUnitType);

// 13: a recognised gesture of gestureType (a tap, drag or pinch; others never pass), or a
// tap on the overlay's hand when gestureType is Tap.
class WhenPalmetry : public ListenedEvent<WhenPalmetry, EGameEvent::E_OnGestureEvent, plat::Gesture> {
 public:
  static constexpr std::int32_t kTag = 13;
  static constexpr const char* kName = "WhenPalmetry";
  GestureType gestureType = GestureType::Tap;
  void init() override;
  void Release() override;
  bool passes(const plat::Gesture& gesture) const;
  static const plat::refl::Fields<WhenPalmetry>& fields();

 private:
  void handTapped();
};

// Registers every class above with the event kind table.
void RegisterListenedEvents();
