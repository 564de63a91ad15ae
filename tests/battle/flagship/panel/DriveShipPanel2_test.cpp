#include "battle/flagship/panel/DriveShipPanel2.h"

#include <gtest/gtest.h>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/controls/DrivePanel2Buttons.h"
#include "battle/flagship/controls/DriveShipCameraFollow.h"
#include "battle/screens_standin/BattleDriveStandIn.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/sim/DrawCheck.h"
#include "player/Player.h"
#include "player/starmap_standin/StarMap_Model.h"
#include "tests/battle/flagship/FlagshipRig.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using Mode = DriveShip::DriveMode;

class PanelTimerScan : public plat::Behaviour {};

// A battle screen with the stand-in holding the panel from its template, the star 7
// whose flagship row 900 has two missile launchers, and the timer scan.
class DriveShipPanelTest : public ::testing::Test {
 protected:
  DriveShipPanelTest() {
    DriveShipPanel2::Register();
    BattleDriveStandIn::Register();
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    auto star = std::make_shared<FieldStar>();
    star->sid = 7;
    star->starShipID = 900;
    tables->fieldStarSample.Add(star);
    auto row = std::make_shared<Ship>();
    row->sid = 900;
    row->kind = Ship::KIND_FLAG;
    row->life = 500.0f;
    row->energy = 100.0f;
    row->StarShipAmmoAmountString = "4,3";
    auto weaponRow = [](std::int16_t sid, std::int32_t attackType) {
      auto weapon = std::make_shared<Weapon>();
      weapon->sid = sid;
      weapon->attackType = attackType;
      weapon->attackcd = 2.0f;
      weapon->shutCount = 1;
      return weapon;
    };
    // The template's weapon children: cannon, cannon, laser, missile, missile.
    for (const auto& weapon : {weaponRow(1, Weapon::CANNON), weaponRow(2, Weapon::CANNON), weaponRow(3, Weapon::LASER),
                               weaponRow(4, Weapon::MISSILE), weaponRow(5, Weapon::MISSILE)}) {
      tables->weaponSample.Add(weapon);
    }
    row->weapon = "1,2,3,4,5";
    // The row's weapons are looked up in the installed tables when it is added.
    SampleFactoryComponent::setTables(tables);
    tables->shipSample.Add(row);
    starMap->CurrentStarSid(7);
    StarMap_Model::SetCurrent(starMap);
    f.engine().CreateObject("Boot").AddComponent<PanelTimerScan>().StartRoutine("timer", TimeEventManager::Instance().timer());

    plat::GameObject& screen = f.engine().CreateObject("Battle");
    screen.SetActive(false);
    plat::Ref<plat::GameObject> panelObject = ResourcesLoader::loadInstance("ui/DriveShipPanel2");
    if (!panelObject) throw std::runtime_error("no panel template");
    panelObject->SetParent(&screen, false);
    panelObject->setName("DriveShipPanel2");
    view = screen.AddComponent<BattleDriveStandIn>();
    screen.SetActive(true);
    panel = *panelObject->GetComponent<DriveShipPanel2>();
    f.rig.harness().frames(1);
  }
  ~DriveShipPanelTest() override {
    TimeEventManager::Instance().Release();
    StarMap_Model::SetCurrent(nullptr);
    SampleFactoryComponent::setTables(nullptr);
    Player::player.reset();
    BattleManager::ResetDriveShipGuide(false);
  }

  void open() {
    Messenger::Broadcast(EGameEvent::E_OpenDriveShipUI);
    f.rig.Steps(1);
  }
  // The jump-in keeps the panel's widgets hidden (and closing refused) until it ends.
  void landJumpIn() {
    f.rig.StepsUntil([this] { return panel->driveShip && panel->driveShip->Mode() == Mode::Manual; }, 500);
  }
  void close() {
    Messenger::Broadcast(EGameEvent::E_UndriveShip);
    f.rig.Steps(1);
  }
  DriveShipPanel2_Model& model() { return *panel->GetModel(); }

  flagship_tests::FlagshipRig f;
  std::shared_ptr<StarMap_Model> starMap = std::make_shared<StarMap_Model>();
  plat::Ref<BattleDriveStandIn> view;
  plat::Ref<DriveShipPanel2> panel;
};

TEST_F(DriveShipPanelTest, TheFirstOpeningJumpsTheStarsFlagshipInAndLaterOnesHandItBackWithoutTheEffect) {
  plat::sim::DrawCheck::ResetCount();
  open();
  ASSERT_TRUE(panel->driveShip);
  DriveShip& ship = *panel->driveShip;
  EXPECT_EQ(ship.Mode(), Mode::JumpIn);
  EXPECT_TRUE(view->driveShippanel);
  EXPECT_EQ(BattleSceneBehaviour::FlagShip.get(), &ship);
  EXPECT_TRUE(panel->m_DriveShipJumpInEffectObject);
  auto* camera = plat::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->gameObject().GetComponent<DriveShipCameraFollow>(), nullptr);
  EXPECT_EQ(model().Missile1AmountProperty.get(), 4);
  EXPECT_EQ(model().Missile2AmountProperty.get(), 3);
  EXPECT_FALSE(model().TimeCountdownTxtProperty.get().empty());
  EXPECT_FALSE(panel->shown()) << "hidden during the jump-in";
  close();
  EXPECT_EQ(ship.Mode(), Mode::JumpIn) << "a close request during the jump-in does nothing";

  landJumpIn();
  EXPECT_TRUE(panel->shown());
  close();
  EXPECT_EQ(ship.Mode(), Mode::Auto);
  EXPECT_FALSE(panel->shown());
  EXPECT_FALSE(panel->m_DriveShipJumpInEffectObject);
  EXPECT_FALSE(view->driveShippanel);
  f.rig.Steps(2);
  EXPECT_EQ(camera->gameObject().GetComponent<DriveShipCameraFollow>(), nullptr);

  open();
  EXPECT_EQ(panel->driveShip.get(), &ship);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_FALSE(panel->m_DriveShipJumpInEffectObject);
  close();
  EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 0u);
}

TEST_F(DriveShipPanelTest, TwoLaunchersHideTheThirdButtonAndADeadFlagshipStaysDeadOnClosing) {
  open();
  std::vector<bool> shown;
  for (DrivePanel2MissileButton* button : panel->gameObject().GetComponentsInChildren<DrivePanel2MissileButton>(true)) {
    shown.push_back(button->gameObject().activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  landJumpIn();
  panel->driveShip->SwitchDriveState(Mode::Dead);
  close();
  EXPECT_EQ(panel->driveShip->Mode(), Mode::Dead);
}

TEST_F(DriveShipPanelTest, AStarWithoutAShipRowKeepsThePanelClosed) {
  starMap->CurrentStarSid(3);
  testing_support::LogCapture log;
  open();
  EXPECT_FALSE(panel->driveShip);
  EXPECT_FALSE(panel->shown());
  EXPECT_FALSE(view->driveShippanel);
  EXPECT_EQ(model().listenerCount(), 0u);
  EXPECT_TRUE(log.contains("no star row 3"));
}

TEST_F(DriveShipPanelTest, TheGuideMaskShowsOnceFourSecondsAfterTheFirstBoostTapAndPausesTheBattle) {
  open();
  Messenger::Broadcast(EGameEvent::E_WhenSpeedUp_DriveShip);
  f.rig.harness().advance(3.9f);
  EXPECT_FALSE(model().ShowGuideMoveProperty.get());
  f.rig.harness().advance(0.3f);
  EXPECT_TRUE(model().ShowGuideMoveProperty.get());
  EXPECT_TRUE(BattleSceneBehaviour::PauseTime());
  model().OnClickGuideMoveMask();
  EXPECT_FALSE(model().ShowGuideMoveProperty.get());
  EXPECT_FALSE(BattleSceneBehaviour::PauseTime());
  Messenger::Broadcast(EGameEvent::E_WhenSpeedUp_DriveShip);
  f.rig.harness().advance(4.5f);
  EXPECT_FALSE(model().ShowGuideMoveProperty.get());
}

TEST_F(DriveShipPanelTest, LifeBarFollowsOnlyTheFlagshipAndFillsAreZeroOverZero) {
  open();
  ASSERT_TRUE(panel->driveShip);
  ASSERT_TRUE(panel->HpBar);
  ASSERT_TRUE(panel->EnergyBar);
  DriveShip& ship = *panel->driveShip;
  Ship other;
  other.life = 100.0f;
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, 50.0f, &other);
  EXPECT_FLOAT_EQ(panel->HpBar->fillAmount, 1.0f);
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, 250.0f, ship.ship());
  EXPECT_FLOAT_EQ(panel->HpBar->fillAmount, 0.5f);
  Messenger::Broadcast(EGameEvent::E_flagShipMpChange, 5.0f, 0.0f);
  EXPECT_FLOAT_EQ(panel->EnergyBar->fillAmount, 0.0f);
}

}  // namespace
