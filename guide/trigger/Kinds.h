/*
 * Numbers and names the kinds that trigger records are made of: what starts a trigger, what it
 * tests and what it does. The three enumerations count separately, so a bare number means nothing
 * without its enumeration: 1 is WhenSelectStar, CurrentUIComparison or ShowGesture. For each of
 * them reflEnum gives the description and kindName the text, both chosen by the argument's type.
 */
#pragma once
// The kinds of the guide trigger engine's events, conditions and actions, as the
// triggers file stores them (32-bit enumeration records).
#include <cstdint>

#include "platform/refl/Type.h"

namespace Corvane::Trigger {

// The number is the stored form, so changing one makes existing records read as another kind; a
// new kind takes the next free number, 91. The fixed 32-bit type lets a cast carry a number with
// no enumerator, such as 91 today, so code that switches on a kind has to expect one.
enum class Events : std::int32_t {
  None = 0, WhenSelectStar = 1, WhenSelectBuilding = 2, WhenBuildingStartBuild = 3, WhenBuildingBuildOver = 4, WhenEnterUI = 5, WhenMissionRefresh = 6, WhenShipCountChange = 7, WhenTurretAdd = 8, WhenBuildShip = 9, WhenBuildAmmo = 10, WhenDefendUnitSelected = 11, WhenFormationChooseShip = 12, WhenPalmetry = 13, WhenBattleReady = 14, WhenBattleStart = 15, WhenSelectFleet = 16, WhenSelectTurret = 17, WhenInstallTurret = 18, WhenDefendUnitDeploy = 19, WhenBattleEnd = 20, WhenAllFleetJump = 21, WhenSelectAmmo = 22, WhenEnterTurretProduce = 23, WhenBuildingUpgradeClick = 24, WhenSelectTurretProduce = 25, WhenClickStar = 26, WhenSendColonizeShip = 27, WhenDriveFlagShip = 28, WhenShotAmmo = 29, WhenUnDriveFlagShip = 30, WhenShipJumpToBattle = 31, WhenColonizeUpgradeShow = 32, WhenEquipProduceShow = 33, WhenDragCrystalSlider = 34, WhenSelectBattleReport = 35, WhenShipEquipShow = 36, WhenSelectShip = 37, WhenClickBuilding = 38, WhenFormationChange = 39, WhenEquipupgrade = 40, WhenrefineStartBuild = 41, WhenrefindoverBuild = 42, WhenShipEquipHide = 43, WhenBlueMapOver = 44, WhenBlueMapShow = 45, WhenBlueMapEnd = 46, WhenBlueMapEquip = 47, WhenSelectAmmoReady = 48, WhenMainReady = 49, WhenBlueMapFinish = 50, WhenSelectAmmoFinish = 51, WhenSelectBattleListTwo = 52, WhenMainScreenReady = 53, WhenSelectHeavyShip = 54, WhenOpenTimeHourPage = 55, WhenEnterShipAttackRange = 56, WhenSetFireTarget = 57, WhenCamerRotateEnd = 58, WhenOpenMaterialShop = 59, WhenSelectFactoryShip = 60, WhenOpenProduceColonizePanel = 61, WhenChooseDeployGuard = 62, WhenChooseEquipstoreTap = 63, WhenOnclickAtkFleet = 64, WhenSelectedPlot = 65, WhenOpenSlgAtkFleet = 66, WhenOpenSlgColoFleet = 67, WhenBackUI = 68, WhenCollectRes = 69, WhenTapToContinue = 70, WhenSlgFleetArrive = 71, WhenOnclickColoFleet = 72, WhenOnclickAddSlgColo = 73, WhenRefreshSlgColonize = 74, WhenOnSelectSLGColon = 75, WhenMoveSlgColo = 76, WhenMoveSlgCamare = 77, WhenDefendShipDie = 78, WhenBuildingUpPanelOpen = 79, WhenCloseSlgRule = 80, WhenCanDriveShip = 81, WhenGetIntoDriveShip = 82, WhenSpeedUpDriveShip = 83, WhenOnclickMoveGuide = 84, WhenDriveShipGuideSkill = 85, WhenDriveShipGuideFire = 86, WhenDriveShipCanTurnRound = 87, WhenTapToGuideMask = 88, WhenOpenSelectMatchModelPanel = 89, WhenEndOfDeformation = 90,
};
// The enumerations are scoped, so a plain integer converts to none of them: a raw number has to be
// cast to its own enumeration before it can pick an overload.
const plat::refl::EnumInfo& reflEnum(Events);
// The kind's name; empty for a number without one.
const char* kindName(Events kind);

// Several names differ by little and stand far apart or side by side: BattleStateComparison is 8
// and BattleStatesComparison 9, HasLocalMission is 34 and its negative HasNotLocalMission 42,
// while HasNotMission is 31.
enum class Conditions : std::int32_t {
  None = 0, CurrentUIComparison = 1, BuildingStateComparison = 2, SelectedBuildingComparison = 3, MissionStateComparison = 4, ShipCountComparison = 5, ShipBuildComparison = 6, HomeDefendComparison = 7, BattleStateComparison = 8, BattleStatesComparison = 9, SelectFleetComparison = 10, TurretCountComparison = 11, BuildingLevelComparison = 12, FormationCountComparison = 13, DefendUnitCountComparison = 14, BattleModeComparison = 15, AmmoCountComparison = 16, DetailPanelStatComparison = 17, FormationtypeComparison = 18, SelectFleetnumComparison = 19, SelectedshipComparison = 20, EquipShowComparison = 21, FormationAttackCountComparison = 22, BattleComparison = 23, AboutAnnounce = 24, BattleTimeStateComparison = 25, CameraRotateComparison = 26, PassedCustoms = 27, HaveTwoLevelColonizeShip = 28, HaveOneGuard = 29, NewPlayerGuideOver = 30, HasNotMission = 31, HasAttackFleetInSolo = 32, CanColloectRes = 33, HasLocalMission = 34, InSoloWar = 35, CurPlotIsMine = 36, CurPlotHasFleet = 37, CurPlotHasColonizeShip = 38, SlgHasColonizeShip = 39, SlgColonizeHasRefine = 40, MainScreenIsReady = 41, HasNotLocalMission = 42, CanGuideDriveShip = 43, ScenesHasThisObject = 44,
};
const plat::refl::EnumInfo& reflEnum(Conditions);
// The kind's name; empty for a number without one.
const char* kindName(Conditions kind);

// RemoveMission (10), RemoveLocalMissionAction (18) and SendRemoveMission (19) are three separate
// kinds, as are ShowGesture (1) and ShowGestureAtPos (16); picking by a similar name gives a
// different stored number.
enum class Actions : std::int32_t {
  None = 0, ShowGesture = 1, ShowNpcTalk = 2, SetTriggerEnable = 3, SetObjectActive = 4, ShowCaption = 5, SendColonizeShipHome = 6, RequestBattleReport = 7, SendOpenMission = 8, SwitchUI = 9, RemoveMission = 10, ShowMovie = 11, SendOpenCorpsUI = 12, PauseBattleTime = 13, ResumeBattleTime = 14, MoveAndRotateCamera = 15, ShowGestureAtPos = 16, EnterPveBattle = 17, RemoveLocalMissionAction = 18, SendRemoveMission = 19, MoveSlgCameraToPos = 20, GetSoloOurView = 21, ChangeDriveState = 22, PlayerColonizeAni = 23,
};
const plat::refl::EnumInfo& reflEnum(Actions);
// The kind's name; empty for a number without one.
const char* kindName(Actions kind);

}  // namespace Corvane::Trigger
