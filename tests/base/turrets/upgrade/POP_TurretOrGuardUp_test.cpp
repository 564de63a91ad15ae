/*
 * Tests the upgrade pop-up for turrets and guards by opening it on a cell and reading its model. A
 * unit without an upgrade timer gets the upgrade panel with gains, requirements and prices; one
 * with a timer gets the countdown, hourglasses, cancel and finish. Tests put a job in place by
 * delivering an upgrade reply, act through clicks, the model or broadcast events, and check the
 * requests sent, the timers in the services, the workers and the parts shown.
 */
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/guards/GuardManager.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/deploy/TurretDragButton.h"
#include "base/turrets/tabs/StorageCells.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/contents/GameContents.h"
#include "core/tables/rows/UnitServices.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/SnapshotWriter.h"
#include "platform/ui/Collider.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using UpModel = POP_TurretOrGuardUp_Model;
constexpr const char* kRoot = "UIRoot/POP_TurretOrGuardUp(Clone)/";

// Sets up four workers, 1000 crystal, 500 coin, one station and two kinds of hourglass. It builds
// on static services, so the destructor puts them back for the next test.
class TurretOrGuardUpTest : public ::testing::Test {
 protected:
  TurretOrGuardUpTest() {
    testing_support::addDefenceTables(*rig.tables);
    GameContents::setContents(std::make_shared<GameContents>());
    InstallSCVManager();
    InstallDefence();
    // The handlers must be registered here, because upgrading() delivers its replies to whatever
    // FindHandler returns.
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    defenceNotices().sound = [this](const std::string& s) { sounds.push_back(s); };
    SCVManager::ResetForTests();
    SCVManager::TotalCount(4);
    SCVManager::AvaliableCount(4);
    Player& p = rig.player();
    p.Crystal(1000);
    p.Coin(500);
    (*p.Buildings())[Building::BLD_TURRETFACTORY] = rig.tables->buildingSample.getInstance(7202);
    station = std::make_shared<ColonizeStation>();
    station->uid = 11;
    auto list = std::make_shared<Player::StationList>();
    list->push_back(station);
    p.ColonizeStationList(list);
    rig.holdHourglasses({{1, 2}, {2, 1}});
    // What the ship factory gives the unit rows in the client.
    UnitServices& units = unitServices();
    // Read at the time of the call, so a test can change crystal or workers after setup and the
    // requirements follow.
    units.freeWorker = [] { return SCVManager::haveSCV(); };
    units.playerCrystal = [] { return Player::player ? Player::player->Crystal() : 0; };
    // An empty result means the building is not owned, which differs from a building at some
    // level.
    units.buildingLevel = [](std::int8_t type) -> std::optional<std::int32_t> {
      auto it = Player::player->Buildings()->find(type);
      return it == Player::player->Buildings()->end() ? std::nullopt : std::optional<std::int32_t>(it->second->level);
    };
    rig.addProbePanel("TurretDeploy", "Probe_View");
    rig.startManager();
  }
  // The member rig is destroyed after this body, so the statics that point into it or capture this
  // are cleared while it still exists.
  ~TurretOrGuardUpTest() override {
    ColonizeShipBehaviour::current = {};
    unitServices() = {};
    GeneralManager::ResetForTests();
    SCVManager::ResetForTests();
    defenceNotices() = defaultDefenceNotices();
  }

  TurretManager& turrets() { return *TurretManager::Find(); }
  GuardManager& guards() { return *GuardManager::Find(); }
  // An owned turret of the row and uid, in the idle list when idle.
  std::shared_ptr<Fort> ownedTurret(std::int16_t sid, std::int32_t uid, bool idle = true) {
    auto fort = MakeOwnedFort(sid);
    fort->uid = uid;
    // Without idle the turret is left out of the service's idle list, which the tests use to stand
    // for an installed one.
    if (idle) turrets().addTurret(fort);
    return fort;
  }
  std::shared_ptr<TurretOrGuardCell> turretCell(std::int16_t sid, std::int32_t uid, bool idle = true) {
    auto cell = std::make_shared<TurretOrGuardCell>();
    cell->SetTurret(ownedTurret(sid, uid, idle));
    return cell;
  }
  std::shared_ptr<TurretOrGuardCell> guardCell(std::int16_t sid, std::int32_t uid) {
    auto cell = std::make_shared<TurretOrGuardCell>();
    cell->SetGuard(MakeOwnedGuard(sid));
    cell->guard->uid = uid;
    guards().AddGuard(cell->guard);
    return cell;
  }
  // An upgrade job of the unit with the seconds left of 300 (the reply's record form).
  void upgrading(bool guard, std::int32_t uid, std::int32_t remain) {
    // Values in order: flag, station, 1000, uid, seconds left, full length. With 120 of 300 left
    // the upgrade is 60 percent done. Handling the reply also takes a worker.
    testing_support::Bytes body;
    body.u8(1).i32(0).i32(1000).i32(uid).i32(remain).i32(300);
    base_tests_reply(guard ? GuardManager::GUARD_UPGRADE_RSP : TurretManager::TURRET_UPGRADE_RSP, body);
  }
  static void base_tests_reply(std::int16_t id, const testing_support::Bytes& body) {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    GeneralManager::FindHandler(id)(id, b);
  }
  // The extra frame lets the new pop-up take up its values. The returned model stays usable after
  // a close, since closing hides the pop-up.
  UpModel& open(const std::shared_ptr<StorageButton>& cell, std::int32_t kind) {
    POP_TurretOrGuardUp_View* view = POP_TurretOrGuardUp_View::Open(cell, kind);
    EXPECT_NE(view, nullptr);
    rig.frame();
    return *view->m_model;
  }
  // The part at the path below the pop-up is shown (its visibility binding says so).
  bool shown(const std::string& part) {
    // A frame is run first so that the bindings can follow the model's properties. A part that is
    // missing or has no binding counts as not shown.
    rig.frame();
    plat::GameObject* object = rig.h.engine().Find(std::string(kRoot) + part);
    auto* binding = object ? object->GetComponent<plat::ui::VisibilityBinding>() : nullptr;
    return binding && binding->ObjectVisible();
  }
  bool isOpen() { return shown("Content"); }
  // Presses the confirm side of the top dialog through its model. The cancel hangs on the dialog's
  // action, so that is checked first.
  void confirmDialog() {
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->model->action);
    dialog->model->rightButton();
  }
  void showOnStage(const std::shared_ptr<ColonizeStation>& s) {
    if (!ship) ship = &rig.h.engine().CreateObject("colony").AddComponent<ColonizeShipBehaviour>();
    ship->colonizeStation = s;
    ColonizeShipBehaviour::current = ship;
  }

  screens_testing::ScreensRig rig;
  std::shared_ptr<ColonizeStation> station;
  ColonizeShipBehaviour* ship = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(TurretOrGuardUpTest, AnIdleTurretShowsGainsRequirementsAndTheOneButtonPrice) {
  rig.manager->Enter(UiTag::EquipStorage);
  rig.player().Crystal(20);
  UpModel& m = open(turretCell(3001, 71), UpModel::TAB_TURRET);
  EXPECT_TRUE(m.ShowUpPanelProperty.get());
  EXPECT_FALSE(m.IsWorkingProperty.get());
  EXPECT_EQ(m.NameProperty.get(), "fort_a");
  EXPECT_EQ(m.LevelProperty.get(), "LV1");
  ASSERT_FALSE(m.Rewards.empty());
  // Unmet first (crystal: 120 needed, 20 held), then the time row, then the met ones.
  ASSERT_GE(m.Requirements.size(), 2u);
  EXPECT_FALSE(m.Requirements.at(0)->IsOkProperty.get());
  EXPECT_FALSE(m.Requirements.at(1)->m_requirement.has_value()) << "the upgrade time row";
  EXPECT_FALSE(m.CanUpgradeProperty.get());
  const std::int32_t time = GameContents::getTimeCost(static_cast<float>(m.m_Fort->GetLevelUpTime()));
  // The price is the upgrade time in coin plus the missing crystal, 120 - 20 = 100, in coin. With
  // 1000 crystal held the second part falls away.
  EXPECT_EQ(m.OneBtnCostCoinProperty.get(), time + GameContents::getResCost(100));

  // The result of the click is ignored, as the button may refuse it; what counts is that no
  // request goes out.
  static_cast<void>(rig.ui.click(std::string(kRoot) + "UpgradePanel/Upgrade"));
  EXPECT_EQ(rig.count(3011, 3), 0u) << "an unmet requirement: no upgrade";

  rig.player().Crystal(1000);  // the crystal listener refreshes the requirements
  EXPECT_TRUE(m.CanUpgradeProperty.get());
  EXPECT_EQ(m.OneBtnCostCoinProperty.get(), time) << "crystal to spare";
  m.Upgrade();
  ASSERT_EQ(rig.count(3011, 3), 1u);
  EXPECT_EQ(sounds.back(), "SE_Button");
  // Upgrade only sent a request and no reply came, so the turret is still idle and the one-button
  // upgrade can be sent as well.
  EXPECT_TRUE(rig.ui.click(std::string(kRoot) + "UpgradePanel/OneBtnUp"));
  EXPECT_EQ(rig.count(3011, 4), 1u);
}

TEST_F(TurretOrGuardUpTest, ATopLevelTurretShowsNoRequirementsAndNoPrice) {
  UpModel& m = open(turretCell(3003, 72), UpModel::TAB_TURRET);
  EXPECT_TRUE(m.Requirements.empty());
  EXPECT_EQ(m.OneBtnCostCoinProperty.get(), 0);
  EXPECT_FALSE(m.CanUpgradeProperty.get());
}

TEST_F(TurretOrGuardUpTest, ARunningGuardUpgradeShowsTheCountdownAndItsHourglasses) {
  rig.manager->Enter(UiTag::EquipStorage);
  auto cell = guardCell(4001, 81);
  upgrading(true, 81, 120);
  UpModel& m = open(cell, UpModel::TAB_GUARD);
  EXPECT_TRUE(m.IsWorkingProperty.get());
  EXPECT_EQ(m.CoinCostProperty.get(), GameContents::getTimeCost(120.0f));
  // (300 - 120) / 300 = 0.6; the tolerance allows for time that passes while frames run.
  EXPECT_NEAR(m.PercentProperty.get(), 0.6f, 0.01f);
  EXPECT_EQ(m.TimeRemainProperty.get(), Player::getRemainTime(120));
  ASSERT_EQ(m.TimeHourglassList.size(), 2u);
  const TimeHourglassItem& row = *m.TimeHourglassList.at(0);
  EXPECT_EQ(row.useType(), UpModel::USE_GUARD_UP);
  EXPECT_EQ(row.targetUid(), 81);
  // The link holds the screen, the tab, the uid and the station, which is 0 from the warehouse.
  EXPECT_EQ(row.link(), "EquipStorage:6:81:0");
  EXPECT_TRUE(isOpen());
  EXPECT_TRUE(shown("Upgrading"));
  EXPECT_FALSE(shown("UpgradePanel"));

  // A warehouse tab switch closes it.
  Messenger::Broadcast(EGameEvent::E_Select_EquipStore_Tap, std::int32_t{2}, std::int32_t{0}, std::string());
  EXPECT_FALSE(isOpen());
  // A closed pop-up drops its listeners, so later events cannot change it.
  EXPECT_EQ(m.listenerCount(), 0u);
}

TEST_F(TurretOrGuardUpTest, ConfirmingAGuardCancelSendsOneCancelAndDropsTheJobOnce) {
  auto cell = guardCell(4001, 81);
  upgrading(true, 81, 120);
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
  UpModel& m = open(cell, UpModel::TAB_GUARD);
  EXPECT_TRUE(rig.ui.click(std::string(kRoot) + "Upgrading/Cancel"));
  EXPECT_EQ(rig.count(3009, 45), 0u) << "not before the confirmation";
  confirmDialog();
  EXPECT_EQ(rig.count(3009, 45), 1u);
  // No reply to the cancel is delivered: the job and its worker are released as soon as the
  // request is sent.
  EXPECT_EQ(guards().GetGuardtUpgradeEvent(81), nullptr);
  EXPECT_EQ(SCVManager::AvaliableCount(), 4) << "the worker came back once";
  EXPECT_FALSE(m.IsWorkingProperty.get());
}

TEST_F(TurretOrGuardUpTest, FinishingNowSendsTheFinishOfTheKindAndShowsItDone) {
  rig.manager->Enter(UiTag::EquipStorage);
  struct Case {
    bool guard;
    std::uint8_t sub;
  };
  // The uids become 107 and 134, so the second round does not meet the unit or job of the first.
  for (const Case c : {Case{false, 17}, Case{true, 44}}) {
    SCOPED_TRACE(c.sub);
    auto cell = c.guard ? guardCell(4001, 90 + c.sub) : turretCell(3001, 90 + c.sub);
    upgrading(c.guard, 90 + c.sub, 120);
    UpModel& m = open(cell, c.guard ? UpModel::TAB_GUARD : UpModel::TAB_TURRET);
    ASSERT_TRUE(m.IsWorkingProperty.get());
    EXPECT_TRUE(rig.ui.click(std::string(kRoot) + "Upgrading/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn"));
    EXPECT_EQ(rig.count(3009, c.sub), 1u);
    EXPECT_FLOAT_EQ(m.PercentProperty.get(), 1.0f);
    EXPECT_FALSE(m.IsWorkingProperty.get());
    EXPECT_EQ(m.upEvent, nullptr);
    EXPECT_FALSE(shown("Upgrading"));
  }
  // Short of coin: nothing is sent and the finish button stays hidden.
  auto cell = turretCell(3001, 99);
  upgrading(false, 99, 120);
  rig.player().Coin(0);
  UpModel& m = open(cell, UpModel::TAB_TURRET);
  m.FinishNow();
  // Still 1 from the turret round above, so the call without coin sent nothing.
  EXPECT_EQ(rig.count(3009, 17), 1u);
  EXPECT_FALSE(m.isShowFinishProperty.get());
}

TEST_F(TurretOrGuardUpTest, ACancelOnTheMainScreenClosesThePopUp) {
  auto cell = turretCell(3001, 41);
  upgrading(false, 41, 120);
  UpModel& m = open(cell, UpModel::TAB_TURRET);
  ASSERT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  // Skips the dialog, which the guard cancel test covers, and goes straight to what its
  // confirmation runs.
  m.CancelConfirmed();
  EXPECT_EQ(rig.count(3009, 19), 1u);
  EXPECT_EQ(turrets().GetTurretUpgradeEvent(41), nullptr);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(m.listenerCount(), 0u);
}

// Every close hides the whole pop-up: the upgrade panel of an idle unit and the running
// upgrade's panel sit beside its content and take no taps once it is closed.
TEST_F(TurretOrGuardUpTest, EveryCloseLeavesNoButtonOfThePopUpLive) {
  // One unit of each sort, as the upgrade panel and the running panel are separate parts and each
  // needs its own check on closing.
  auto idle = turretCell(3001, 71);
  auto running = turretCell(3001, 72);
  upgrading(false, 72, 120);
  // Asks the collider, the part that takes taps, rather than the visibility binding that shown()
  // reads.
  auto tappable = [this](const std::string& part) {
    rig.frame();
    plat::GameObject* object = rig.h.engine().Find(std::string(kRoot) + part);
    const auto* collider = object ? object->GetComponent<plat::ui::Collider>() : nullptr;
    return collider && collider->isActiveAndEnabled();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> closes = {
      {"its close event", [] { Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW); }},
      {"a panel switch", [this] {
         // Runs twice per round, so it goes to whichever of the two screens is not in front;
         // entering the current one would be no switch.
         rig.manager->Enter(rig.manager->currentTag == UiTag::MainScreen ? UiTag::TurretDeploy : UiTag::MainScreen);
       }},
  };
  for (const auto& [name, close] : closes) {
    SCOPED_TRACE(name);
    open(idle, UpModel::TAB_TURRET);
    EXPECT_TRUE(tappable("UpgradePanel/Upgrade"));
    close();
    EXPECT_FALSE(tappable("UpgradePanel/Upgrade"));
    EXPECT_FALSE(tappable("UpgradePanel/OneBtnUp"));
    open(running, UpModel::TAB_TURRET);
    EXPECT_TRUE(tappable("Upgrading/Cancel"));
    close();
    EXPECT_FALSE(tappable("Upgrading/Cancel"));
  }
}

TEST_F(TurretOrGuardUpTest, TheHourglassLinkFromTheDeploymentScreenNamesTheStageStation) {
  rig.manager->Enter(UiTag::TurretDeploy);
  auto idle = turretCell(3001, 61);
  // Not in the idle list, which makes the first number after the screen's name in its link 1
  // instead of 0.
  auto installed = turretCell(3001, 62, false);
  upgrading(false, 61, 100);
  upgrading(false, 62, 100);
  struct Case {
    std::shared_ptr<TurretOrGuardCell> cell;
    bool onStage;
    const char* link;
  };
  const std::string tag = Corvane::UI::UiTagName(UiTag::TurretDeploy);
  for (const Case& c : {Case{idle, true, ":0:61:11"}, Case{installed, true, ":1:62:11"}, Case{installed, false, ":1:62:0"}}) {
    SCOPED_TRACE(c.link);
    // Clears the ship of the round before, so the last case has no station on stage and its link
    // ends in 0.
    ColonizeShipBehaviour::current = {};
    if (c.onStage) showOnStage(station);
    UpModel& m = open(c.cell, UpModel::TAB_TURRET);
    ASSERT_FALSE(m.TimeHourglassList.empty());
    EXPECT_EQ(m.TimeHourglassList.at(0)->link(), tag + c.link);
    EXPECT_EQ(m.TimeHourglassList.at(0)->useType(), UpModel::USE_TURRET_UP);
  }
}

TEST_F(TurretOrGuardUpTest, TheOpeningScreensRefreshAndCloseIt) {
  auto cell = turretCell(3001, 51);
  UpModel& m = open(cell, UpModel::TAB_TURRET);
  EXPECT_FALSE(m.IsWorkingProperty.get());
  // The upgrade reply: the screen hands in the cell again, which now has a timer.
  upgrading(false, 51, 200);
  // Passed as the base pointer, the type that listeners of this event are declared with.
  Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(cell), UpModel::TAB_TURRET);
  EXPECT_TRUE(m.IsWorkingProperty.get());
  // An empty cell changes nothing.
  Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(), UpModel::TAB_GUARD);
  // The empty cell came with the guard kind. Neither the cell nor its kind is taken, so the index
  // stays on turret.
  EXPECT_EQ(m._index, UpModel::TAB_TURRET);
  // Scroll arrows.
  m.scroll.setValue(0.95f);
  // A step from 0.95 would pass the end, so the value stops at 1 and the right arrow goes.
  m.scroll.RightMove(m.ShowMoveLeftProperty, m.ShowMoveRightProperty);
  EXPECT_FLOAT_EQ(m.scroll.value(), 1.0f);
  EXPECT_FALSE(m.ShowMoveRightProperty.get());
  Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW);
  EXPECT_FALSE(isOpen());
}

}  // namespace

namespace {

TEST_F(TurretOrGuardUpTest, AWarehouseTabCellIsReadWithTheTimerItHolds) {
  rig.manager->Enter(UiTag::EquipStorage);
  auto fort = ownedTurret(3001, 31);
  upgrading(false, 31, 150);
  auto cell = std::make_shared<TurretStorageButton>();
  // The job is there before SetTurret, so the cell picks up the timer together with the turret.
  cell->SetTurret(fort);
  UpModel& m = open(cell, UpModel::TAB_TURRET);
  EXPECT_EQ(m.m_Fort, fort);
  EXPECT_TRUE(m.IsWorkingProperty.get());
  EXPECT_EQ(m.CoinCostProperty.get(), GameContents::getTimeCost(150.0f));
  // The cell drops its timer: refreshed, the pop-up shows the upgrade part.
  cell->UpEvent(nullptr);
  Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(cell), UpModel::TAB_TURRET);
  // The timer is read from the cell again at the refresh, so without one the pop-up no longer
  // counts as working.
  EXPECT_FALSE(m.IsWorkingProperty.get());
}

TEST_F(TurretOrGuardUpTest, ADeploymentCellIsReadAndFinishedLikeAWarehouseCell) {
  rig.manager->Enter(UiTag::TurretDeploy);
  auto fort = ownedTurret(3001, 32);
  upgrading(false, 32, 150);
  // The drag button is built after the reply so that it finds the running job.
  auto cell = std::make_shared<TurretDragButton>(fort, true);
  UpModel& m = open(cell, UpModel::TAB_TURRET);
  EXPECT_EQ(m.m_Fort, fort);
  ASSERT_NE(cell->UpEvent(), nullptr);
  // Cell and pop-up share one event object, so ending the job must clear it from the cell as well
  // as from the service.
  EXPECT_EQ(m.upEvent, cell->UpEvent());
  // Finishing now drops the job from the cell and the service at once.
  m.FinishNow();
  EXPECT_EQ(rig.count(3009, 17), 1u);
  EXPECT_EQ(cell->UpEvent(), nullptr);
  EXPECT_FALSE(cell->InUpdate());
  EXPECT_EQ(turrets().GetTurretUpgradeEvent(32), nullptr);
}

}  // namespace
