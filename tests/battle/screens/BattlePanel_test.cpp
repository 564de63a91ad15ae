// The in-battle display on the real battle screen: show and hide with their listeners,
// the clock and its hit-point sync, the result stars, piloting the flagship, the camera,
// the scene markers, the screenshot share, the retreat and the weapon buttons' drag.
#include "battle/screens/fight/BattlePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/screens/fight/AmmoDragItem.h"
#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleCamera.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/FightInterface.h"
#include "core/ColorDefine.h"
#include "core/EGameEvent.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Combat.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/sim/BattleRandom.h"
#include "platform/ui/Texture.h"
#include "platform/ui/tween/Tweens.h"
#include "player/host/Sharing.h"
#include "player/map/Slg.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "tests/support/FakeOrbitCamera.h"
#include "tests/support/TableRows.h"
#include "ui/shell/Dialog_View.h"

namespace battle_panel_test {

using battle_screens_testing::BattleScreensRig;
using Strings = std::vector<std::string>;

// The battle screen opened and its fight started: the display is shown.
class PanelRig : public BattleScreensRig {
 public:
  // The order counts: mode and defender are set before the screen opens and reads them, and the
  // scene is marked as fighting before the start event that brings up the display.
  explicit PanelRig(BattleType mode) {
    BattleManager::battleMode = mode;
    BattleManager::defender(side(7, "Ada"));
    open();
    BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
    Messenger::Broadcast(EGameEvent::E_BattleStart);
  }
  // The cast result is used without a null check, so the battle screen must already be open. The
  // constructor sees to that.
  BattlePanel& panel() { return *dynamic_cast<BattlePanel*>(view().m_battlePanel.get()); }
  BattlePanel_Model& model() { return *panel().m_model; }
  // Replaces the player's whole mission map with a single entry. The mission itself is null: the
  // retreat check needs no more than the id being present.
  void holdMission(std::int16_t sid) {
    auto missions = std::make_shared<Player::MissionMap>();
    (*missions)[sid] = nullptr;
    Player::player->Missions(missions);
  }
};

// At 50 fixed steps a second, steps 100, 250 and 400 are 2, 5 and 8 s. A player battle sends
// nothing in that time.
TEST(BattlePanelClock, TheHitPointsGoOutTwoFiveAndEightSecondsInOnlyInMapWarsAndBossRaids) {
  const struct {
    const char* name;
    BattleType mode;
    bool mapWar;
    std::vector<int> steps;
  } cases[] = {
      {"pvp", BattleType::PVP, false, {}},
      {"boss raid", BattleType::BOSS_BATTLE, false, {100, 250, 400}},
      {"map war", BattleType::SLG, true, {100, 250, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig(c.mode);
    // Chosen after the display is up but before the first step, which is early enough for the send
    // at step 100.
    if (c.mapWar) Slg::instance().CurSlgType = SlgType::CorpsWar;
    std::vector<int> at;
    // 450 steps are 9 s, one second past the last expected send, so an extra one soon after it
    // would show.
    for (int step = 1; step <= 450; ++step) {
      // Comparing the count around each single step turns a running total into the step at which
      // the request went out.
      const std::size_t before = rig.requests.count(3006, 29);
      rig.h.fixedSteps(1);
      if (rig.requests.count(3006, 29) > before) at.push_back(step);
    }
    EXPECT_EQ(at, c.steps);
    // Message 3006/5 is the one the retreat sends, so the clock must not give up the battle by
    // itself.
    EXPECT_EQ(rig.requests.count(3006, 5), 0u);
  }
}

TEST(BattlePanelClock, WhileTheFlagshipIsPilotedTheTimeStandsAndLeavingItRestartsTheClock) {
  PanelRig rig(BattleType::PVE);
  BattlePanel_Model& model = rig.model();
  const std::string atStart = model.TimeLastProperty.get();
  EXPECT_FALSE(atStart.empty());
  rig.h.fixedSteps(50);
  EXPECT_NE(model.TimeLastProperty.get(), atStart) << "once a second";

  // Two stages: the interface state drops at once, while the pilot's panel opens only after the
  // fade. The 105 steps, 2.1 s, are enough to see it appear in the journal.
  model.OpenDriveShip();
  EXPECT_FALSE(model.UIState());
  EXPECT_TRUE(rig.panel().driveShippanel) << "the battle screen reads it";
  EXPECT_TRUE(rig.journal.empty()) << "the pilot waits for the fade";
  rig.h.fixedSteps(105);
  EXPECT_EQ(rig.journal, (Strings{"DrivePanel+"}));
  const std::string frozen = model.TimeLastProperty.get();
  // Three seconds, in which a running clock would have changed the text three times.
  rig.h.fixedSteps(150);
  EXPECT_EQ(model.TimeLastProperty.get(), frozen);

  Messenger::Broadcast(EGameEvent::E_UndriveShip);
  EXPECT_TRUE(model.UIState());
  // No step has run since the event, so a changed text shows that the handler refreshed it itself.
  // The 50 steps after it show that the ticking has resumed too.
  const std::string resumed = model.TimeLastProperty.get();
  EXPECT_NE(resumed, frozen) << "updated at once";
  rig.h.fixedSteps(50);
  EXPECT_NE(model.TimeLastProperty.get(), resumed);
}

TEST(BattlePanelPilot, ADeadFlagshipIsRefusedAndTheDisplayStays) {
  PanelRig rig(BattleType::PVE);
  // A FightBehavior fresh from AddComponent, with nothing set up, already counts as a destroyed
  // flagship.
  auto& flagship = rig.h.engine().CreateObject("flagship").AddComponent<FightBehavior>();
  BattleSceneBehaviour::FlagShip = plat::Ref<FightBehavior>(flagship);
  rig.model().OpenDriveShip();
  EXPECT_EQ(testing_support::takeBannerWarning(), "flagship_destroyed");
  EXPECT_TRUE(rig.model().UIState());
  EXPECT_FALSE(rig.panel().driveShippanel);
  // Longer than the 2.1 s in which the pilot's panel opens in the test above, so an empty journal
  // means it was never started rather than not yet shown.
  rig.advance(2.5f);
  EXPECT_TRUE(rig.journal.empty());
  // FlagShip is static, so it is cleared before the object's rig goes and the next test begins.
  BattleSceneBehaviour::FlagShip = {};
}

TEST(BattlePanelResult, StarsAreLitOnShowAndFollowTheLevelStar) {
  PanelRig rig(BattleType::PVP);
  BattlePanel_Model& model = rig.model();
  const auto stars = [&model] {
    return Strings{model.OneStarProperty.get(), model.TwoStarProperty.get(), model.ThreeStarProperty.get()};
  };
  const std::string lit = BattlePanel_Model::kStarLit, dark = BattlePanel_Model::kStarDark;
  EXPECT_EQ(stars(), (Strings{lit, lit, lit}));
  EXPECT_EQ(model.DestoryAwardProperty.get(), 0);
  EXPECT_EQ(model.WreckPercentProperty.get(), 0);
  // The star value is not simply a count: 4 lights two stars, just like 2. The order 2, 4, 3, 0
  // also makes the third star go dark, light up again and go dark, so no row passes on what the
  // show left behind.
  const struct {
    std::int32_t star;
    Strings shown;
  } cases[] = {{2, {lit, lit, dark}}, {4, {lit, lit, dark}}, {3, {lit, lit, lit}}, {0, {dark, dark, dark}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.star);
    // The event carries the award, the wreck percentage and the star, in that order.
    Messenger::Broadcast(EGameEvent::E_REFRESH_BATTLEDATA, std::int32_t(35), std::int32_t(42), c.star);
    EXPECT_EQ(stars(), c.shown);
    EXPECT_EQ(model.DestoryAwardProperty.get(), 35);
    EXPECT_EQ(model.WreckPercentProperty.get(), 42);
  }
}

// The display's listeners, by the events of its table.
std::size_t displayListeners() {
  using E = EGameEvent;
  std::size_t n = 0;
  // Sixteen events with one listener each while the display is shown, which gives the 16 expected
  // below. A listener added to the display needs its event here and a new total there.
  // E_UndriveShip is left out because the shell listens to it as well.
  for (E event : {E::E_sendFleet, E::E_ShipDie, E::E_ChangeBlueMapState, E::E_Automatic_Battleship,
                  E::E_Automatic_ThrowInBlueMap, E::E_AMMO_USE_RSP, E::E_AMMO_USE_Err_RSP, E::E_OnDragAndReleaseAmmo,
                  E::E_Automatic_TacticalWeapon, E::E_REFRESH_BATTLEDATA, E::E_RefreshDriveShipUseable,
                  E::E_Change_AutomaticState, E::E_IsViewModel, E::E_RefreshPing, E::E_SetFireTarget,
                  E::E_ShowEnemyWarning}) {
    n += Messenger::ListenerCount(event);
  }
  return n;
}

TEST(BattlePanelShow, ASecondShowDoesNothingAndTheHideTakesEveryListener) {
  PanelRig rig(BattleType::PVP);
  BattlePanel& panel = rig.panel();
  EXPECT_EQ(displayListeners(), 16u);
  EXPECT_EQ(rig.model().DefendNameProperty.get(), "Ada");
  EXPECT_EQ(rig.model().CorpsProperty.get(), "no corps");
  // Showing the display lights the stars, so they are darkened first. If the second show ran its
  // setup again, the first star would be lit.
  Messenger::Broadcast(EGameEvent::E_REFRESH_BATTLEDATA, std::int32_t(5), std::int32_t(1), std::int32_t(0));
  panel.ShowMySelf({});
  EXPECT_EQ(rig.model().OneStarProperty.get(), BattlePanel_Model::kStarDark) << "not reset";
  EXPECT_EQ(displayListeners(), 16u);

  // The shell has its own listener for this event, so the count is compared before and after the
  // hide instead of with zero.
  const std::size_t shellUndrive = Messenger::ListenerCount(EGameEvent::E_UndriveShip);
  panel.HideMySelf();
  EXPECT_EQ(displayListeners(), 0u);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_UndriveShip), shellUndrive - 1) << "the shell's stays";
  const std::string time = rig.model().TimeLastProperty.get();
  // Two seconds, enough for a clock that was still running to change its text.
  rig.h.fixedSteps(100);
  EXPECT_EQ(rig.model().TimeLastProperty.get(), time) << "the clock ended";
}

// A guide mission refuses with a banner and opens no dialog. Otherwise the dialog warns of the
// debuff in a map battle against a player and shows the plain tip against the fortress or in a
// player battle.
TEST(BattlePanelRetreat, TheGuideForbidsItAndTheDialogKeyFollowsTheBattle) {
  const struct {
    const char* name;
    BattleType mode;
    const char* defender;
    std::int16_t mission;
    const char* warning;
    const char* dialog;
  } cases[] = {
      {"guide 210", BattleType::SLG, "Ada", 210, "not_quit_combat", ""},
      {"guide 60", BattleType::PVP, "Ada", 60, "not_quit_combat", ""},
      {"map battle with a player", BattleType::SLG, "Ada", 0, "", "end_with_debuff"},
      {"map battle with the fortress", BattleType::SLG_ATTACK_FORMATION, "Fortress", 0, "", "Retreat_Tip"},
      {"pvp", BattleType::PVP, "Ada", 0, "", "Retreat_Tip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig(c.mode);
    // The fortress case names its defender with the text this table gives to FortressArmy, so the
    // two have to be changed together.
    plat::ui::Localization::SetTable("EN", {{"FortressArmy", "Fortress"}, {"No_Corps", "no corps"}});
    // The defender is replaced after the display was shown, so the dialog key has to follow the
    // defender at the time of the retreat.
    BattleManager::defender(rig.side(8, c.defender));
    // A mission of 0 in the table stands for none held.
    if (c.mission) rig.holdMission(c.mission);
    rig.model().endBattle();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    // With no dialog this compares as empty text, so one line covers both the refused and the
    // accepted cases. The refused ones end at the next line, before the button is used.
    EXPECT_EQ(dialog ? dialog->model->Msg() : std::string(), c.dialog);
    if (!dialog) continue;
    dialog->model->rightButton();
    rig.frame();
    EXPECT_EQ(rig.requests.last(3006, 5)->body, (std::vector<std::uint8_t>{0})) << "the shell's back asks to flee";
  }
}

TEST(BattlePanelShare, TheHudHidesUntilTheScreenshotComesAndCloseHidesTheShot) {
  PanelRig rig(BattleType::PVP);
  BattlePanel_Model& model = rig.model();
  // Sharing raises the hide flag in both the display and the shell, and no timer lowers it: it is
  // still up a second later. The arrival of the shot is what brings the display back.
  model.Share();
  EXPECT_TRUE(model.NeedHideProperty.get());
  EXPECT_TRUE(rig.view().model->HideUIProperty.get()) << "the shell heard the share";
  rig.advance(1.0f);
  EXPECT_TRUE(model.NeedHideProperty.get()) << "until the shot arrives";
  auto shot = std::make_shared<plat::ui::Image>();
  shot->name = "share.png";
  shot->width = 8;
  Messenger::Broadcast(EGameEvent::E_ScreenShoot_Suc, Screenshot(shot));
  EXPECT_FALSE(model.NeedHideProperty.get());
  EXPECT_TRUE(model.ShowShareTextureProperty.get());
  auto* texture = rig.panel().screenShotTex->GetComponent<plat::ui::Texture>();
  EXPECT_EQ(texture->mainTexture, nullptr) << "0.1 s later";
  rig.advance(0.2f);
  // Pointer comparison: the frame must hold the very image that was broadcast.
  EXPECT_EQ(texture->mainTexture, shot) << "the frame shows the captured image itself";
  model.CloseShare();
  EXPECT_FALSE(model.ShowShareTextureProperty.get());
  EXPECT_FALSE(model.NeedHideProperty.get());
  auto* slide = rig.panel().positionXY->GetComponent<plat::ui::TweenPosition>();
  // The start point is set by a delayed step after the display is shown. The 1.2 s advanced above,
  // 1.0 + 0.2, cover that delay.
  EXPECT_EQ(slide->from, rig.panel().tweenStartPos->transform().localPosition()) << "set 0.5 s after the show";
}

TEST(BattlePanelStatus, TheDelayFollowsTheLoginManagerAndAutoCombatFollowsItsMachine) {
  PanelRig rig(BattleType::PVP);
  BattlePanel_Model& model = rig.model();
  std::int32_t delay = 150;
  // The hook captures the local by reference, so changing delay below changes what the next
  // refresh reads. The colour follows the same value.
  battleScreenHooks().networkDelay = [&delay] { return delay; };
  Messenger::Broadcast(EGameEvent::E_RefreshPing);
  EXPECT_EQ(model.PingProperty.get(), 150);
  EXPECT_EQ(model.PingColorProperty.get(), ColorDefine::GetPingColor(150));
  delay = 40;
  Messenger::Broadcast(EGameEvent::E_RefreshPing);
  EXPECT_EQ(model.PingColorProperty.get(), ColorDefine::GetPingColor(40));

  model.AutomaticCombat();
  // The switch belongs to the state machine. Until one exists, asking for auto-combat changes
  // nothing and must not light the button.
  EXPECT_FALSE(model.IsAutomaticCombatProperty.get()) << "no machine, no switch";
  auto& machine = rig.h.engine().CreateObject("Boot2").AddComponent<AutomaticCombatStateManager>();
  model.AutomaticCombat();
  EXPECT_TRUE(machine.isAutomaticCombat());
  EXPECT_TRUE(model.IsAutomaticCombatProperty.get());
  EXPECT_FALSE(rig.panel().uicameraIsOverUI()) << "auto-combat aims without a touch";
  // Gives the machine a real state, so that the fall back to NullStateId on switching off can be
  // seen.
  machine.CurrentStateID(AutomaticCombatStateID::Idle);
  model.AutomaticCombat();
  EXPECT_FALSE(model.IsAutomaticCombatProperty.get());
  EXPECT_EQ(machine.CurrentStateID(), AutomaticCombatStateID::NullStateId);
  // Switched on once more so that hiding the panel has something to switch off.
  model.AutomaticCombat();
  rig.panel().HideMySelf();
  EXPECT_FALSE(machine.isAutomaticCombat()) << "hiding resets the machine";
}

TEST(BattlePanelCamera, ShowFreesTheCameraFocusDrawsOnlyTheVisualGeneratorAndTheLabelsFlip) {
  auto camera = std::make_shared<testing_support::FakeOrbitCamera>();
  // Installed before the rig, because the rig's constructor already shows the display and the show
  // sets up the camera.
  BattleOrbitCamera::Install(camera);
  PanelRig rig(BattleType::PVP);
  std::vector<bool> locks;
  int autoViews = 0;
  battleScreenHooks().autoOrbitView = [&autoViews] { ++autoViews; };
  battleScreenHooks().lockOrbit = [&locks](bool locked) { locks.push_back(locked); };
  // The hooks were set after the first show, so the display is hidden and shown again to have them
  // record one. That single show unlocks the orbit once and asks for the automatic view once.
  rig.panel().HideMySelf();
  rig.panel().ShowMySelf({});
  EXPECT_EQ(locks, (std::vector<bool>{false}));
  EXPECT_EQ(autoViews, 1);
  const float angle = CommonSetting::Tuning().摄像机角度;
  // The pitch limits are one tuning value taken both ways, so the camera can tilt equally far up
  // and down.
  EXPECT_FLOAT_EQ(camera->minPitch, -angle);
  EXPECT_FLOAT_EQ(camera->maxPitch, angle);

  auto& ship = rig.h.engine().CreateObject("ship");
  ship.setTag("0");
  // Makes a battle generator the running one and keeps its state. Had Focus drawn a number from
  // it, the state would differ afterwards, and a camera choice would have shifted the random
  // numbers of the battle.
  plat::sim::BattleRandom battle(3);
  plat::sim::SetRunningBattleRandom(&battle);
  const plat::Random::State before = battle.state();
  BattlePanel_Model& model = rig.model();
  model.Focus();
  EXPECT_TRUE(model.InCameraViewProperty.get());
  EXPECT_EQ(camera->target, &ship);
  // Focus is a toggle: the second call leaves the ship and aims at the scene's own object again.
  model.Focus();
  EXPECT_FALSE(model.InCameraViewProperty.get());
  EXPECT_EQ(camera->target, &BattleSceneBehaviour::current->gameObject());
  // The generator is a local variable, so the global pointer to it is cleared before it goes out
  // of scope.
  plat::sim::SetRunningBattleRandom(nullptr);
  EXPECT_TRUE(battle.state() == before) << "the camera is not recorded";
  BattleOrbitCamera::Install(nullptr);

  const bool labels = BattleSceneBehaviour::isShowHP;
  model.SwitchShowDefendInfo();
  EXPECT_EQ(BattleSceneBehaviour::isShowHP, !labels);
  // isShowHP is static; the second flip is a check and also puts the value back for later tests.
  model.SwitchShowDefendInfo();
  EXPECT_EQ(BattleSceneBehaviour::isShowHP, labels);
}

// Moves its object one unit along x on every battle tick.
class Drifter : public plat::Behaviour, public FightInterface {
 public:
  // With one unit per tick, x counts the ticks that have run: three steps leave it at 3.0. A
  // marker placed before the tick would therefore lag by one unit.
  void C_FixedUpdate() override {
    plat::Vector3 p = gameObject().transform().position();
    p.x += 1.0f;
    gameObject().transform().setPosition(p);
  }
};

TEST(BattlePanelMarkers, MarkersFollowTheirUnitsAfterTheTickAndGoWithThem) {
  PanelRig rig(BattleType::PVP);
  // The markers are placed through the camera that carries this tag. It stands 20 units back on z,
  // so that the enemy and the target near the origin lie in front of it.
  auto& eye = rig.h.engine().CreateObject("Main Camera");
  eye.setTag("MainCamera");
  eye.AddComponent<plat::Camera>();
  eye.transform().setPosition({0.0f, 0.0f, -20.0f});
  // A driver enabled after the display, so that only the class order puts the tick first.
  rig.h.engine().DestroyImmediate(BattleSceneBehaviour::current->gameObject());
  BattleSceneBehaviour::current = plat::Ref<BattleSceneBehaviour>(
      rig.h.engine().CreateObject("BattleScene2").AddComponent<BattleSceneBehaviour>());
  auto& enemy = rig.h.engine().CreateObject("enemy");
  auto& drift = enemy.AddComponent<Drifter>();
  // Registration is what gets C_FixedUpdate called: the scene driver ticks the registered
  // fighters. The same object is passed as the component and as the interface.
  BattleSceneBehaviour::AddFightInfo(drift, drift);
  auto& target = rig.h.engine().CreateObject("target");
  target.transform().setPosition({-3.0f, 2.0f, 0.0f});
  BattlePanel& panel = rig.panel();

  // The warning adds a pair of enemy and marker to the list, while the fire target moves the
  // panel's one pointFireTag.
  Messenger::Broadcast(EGameEvent::E_ShowEnemyWarning, &enemy);
  Messenger::Broadcast(EGameEvent::E_SetFireTarget, &target);
  ASSERT_EQ(panel.enemyTagList.size(), 1u);
  plat::GameObject& marker = *panel.enemyTagList.front().second;
  rig.h.fixedSteps(3);
  // The probe is placed by the panel's own function once the steps are over, and so gives the
  // position for the enemy's latest place. The marker matches it only if it was placed after the
  // third move.
  auto& probe = rig.h.engine().CreateObject("probe");
  ASSERT_TRUE(panel.placeOver(probe, enemy));
  EXPECT_FLOAT_EQ(enemy.transform().position().x, 3.0f);
  EXPECT_FLOAT_EQ(marker.transform().position().x, probe.transform().position().x) << "placed after the tick";
  EXPECT_FLOAT_EQ(marker.transform().localPosition().z, 0.0f);
  panel.placeOver(probe, target);
  EXPECT_FLOAT_EQ(panel.pointFireTag->transform().position().x, probe.transform().position().x);
  EXPECT_FLOAT_EQ(panel.pointFireTag->transform().position().y, probe.transform().position().y);

  // A reference that can tell whether the object still exists, needed because the list entry that
  // leads to the marker is about to go.
  const plat::Ref<plat::GameObject> markerRef(marker);
  // Unregistered before it is destroyed, so that the driver does not tick an object that is gone.
  BattleSceneBehaviour::RemoveFightInfo(drift);
  rig.h.engine().Destroy(enemy);
  rig.h.fixedSteps(1);
  EXPECT_TRUE(panel.enemyTagList.empty()) << "the pair of a gone enemy is dropped";
  // Still existing but inactive is what tells a pooled marker from a destroyed one.
  ASSERT_TRUE(markerRef);
  EXPECT_FALSE(markerRef->activeSelf()) << "its marker went back to the pool";
}

// Two open weapon slots, each holding a type; the orbit camera's motion switches kept.
class DragRig : public PanelRig {
 public:
  // The slots and the weapon rows must be in place before RefreshAmmos builds the buttons from
  // them, and the frame after it brings the row up to date. The motion hook records each switch in
  // order, so a test can compare the whole sequence.
  DragRig() : PanelRig(BattleType::PVP) {
    auto building = std::make_shared<TacticsWeaponBuilding>();
    building->slotCount = 2;
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Building::BLD_WEAPON_FACTORY] = building;
    Player::player->Buildings(buildings);
    // Types 1 and 2 get the row ids 101 and 102, with 3 of at most 5 in stock, so both weapons can
    // be used.
    for (std::int8_t type : {1, 2}) {
      auto row = testing_support::row<Ammo>(std::int16_t(100 + type));
      row->type = type;
      row->carryLimit = 5;
      row->Count = 3;
      row->PosIndex = type;
      AmmoManager::ammos.insert_or_assign(type, row);
    }
    battleScreenHooks().allowOrbitMotion = [this](bool allowed) { motion.push_back(allowed); };
    model().RefreshAmmos();
    frame();
  }
  // Buttons are numbered from 0, so button(1) is the second slot and goes with ammos.at(1).
  static std::string button(int number) { return at("Battle/Ammos/Row/" + std::to_string(number)); }
  plat::GameObject& buttonObject(int number) { return *h.engine().Find(button(number)); }
  plat::GameObject& icon(int number) { return *buttonObject(number).FindChild("DragIcon"); }
  // The screen offset from the button to a point over no widget.
  plat::Vector2 toBattlefield(int number) {
    const plat::Vector2 from = ui.screenPointOf(buttonObject(number));
    const plat::Vector2 offset{0.0f, 200.0f};
    // A release over a widget arms nothing. If the layout changes and something lies 200 units
    // above the button, this check names the cause instead of leaving a puzzling failure later.
    EXPECT_EQ(ui.objectAt(from + offset), nullptr) << "the drop point must be clear";
    return offset;
  }
  std::vector<bool> motion;
};

TEST(AmmoDrag, ReleasedOverTheBattlefieldTheButtonIsArmedAndTheIconGoesBack) {
  DragRig rig;
  plat::GameObject& icon = rig.icon(1);
  auto* found = icon.GetComponent<plat::Animator>();
  ASSERT_NE(found, nullptr) << "the package's aiming icon carries its animator";
  plat::Animator& animator = *found;
  // Called directly, so that the icon is hidden and its animator off before the resting position
  // is read.
  rig.buttonObject(1).GetComponent<AmmoDragItem>()->Start();
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FALSE(animator.enabled());
  const plat::Vector3 rest = icon.transform().localPosition();

  // Picked up: the icon shows under the finger and the camera stands still.
  const plat::Vector2 from = rig.ui.screenPointOf(rig.buttonObject(1));
  const plat::Vector2 offset = rig.toBattlefield(1);
  auto& touches = rig.ui.runtime().touches();
  touches.Press(1, from);
  // Half the way first, with frames in between, so that the state in mid-drag can be checked
  // before the finger is lifted.
  touches.Move(1, from + offset * 0.5f);
  rig.frame();
  rig.frame();
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_TRUE(animator.enabled());
  EXPECT_NE(icon.transform().localPosition(), rest);
  // One entry so far: picking up stops the camera. The release adds the second, which lets it move
  // again.
  EXPECT_EQ(rig.motion, (std::vector<bool>{false}));
  touches.Move(1, from + offset);
  touches.Release(1);
  rig.frame();
  rig.frame();

  EXPECT_EQ(rig.model().LastAmmoSelected().get(), rig.model().ammos.at(1).get());
  EXPECT_TRUE(rig.model().ammos.at(1)->BeSelectedProperty.get());
  EXPECT_EQ(rig.motion, (std::vector<bool>{false, true}));
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FALSE(animator.enabled());
  EXPECT_EQ(icon.transform().localPosition(), rest);
  // Looking the button up by its path finds the same object, so the drag moved only the icon and
  // did not take the button out of its parent.
  EXPECT_EQ(rig.h.engine().Find(DragRig::button(1)), &rig.buttonObject(1)) << "the button stays in its row";
}

// The refusals differ in when they come. Over another button the drag does start, so the camera is
// stopped once before the release arms nothing. During a cooldown, or with none left, it never
// starts and the camera is not touched.
TEST(AmmoDrag, OverAWidgetOrWhileTheTemplateForbidsItNothingIsArmed) {
  struct Case {
    const char* name;
    bool overWidget, isCD;
    std::int32_t count;
    std::vector<bool> motion;
  } cases[] = {
      {"released over the other button", true, false, 1, {false}},
      {"cooling down", false, true, 1, {}},
      {"none to carry", false, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragRig rig;
    auto* item = rig.buttonObject(1).GetComponent<AmmoDragItem>();
    // Written straight to the drag item, so that one condition at a time stands in the way; the
    // count of 1 in the other cases is enough to allow a drag.
    item->isCD = c.isCD;
    item->count = c.count;
    // The difference of the two screen points carries the finger from button 1 exactly onto button
    // 0.
    const plat::Vector2 offset = c.overWidget ? rig.ui.screenPointOf(rig.buttonObject(0)) - rig.ui.screenPointOf(rig.buttonObject(1))
                                              : rig.toBattlefield(1);
    // The result is true for the refused items as well, so it says that the gesture was carried
    // out, not that a weapon was picked up.
    ASSERT_TRUE(rig.ui.drag(DragRig::button(1), offset));
    EXPECT_FALSE(rig.model().LastAmmoSelected());
    EXPECT_EQ(rig.motion, c.motion);
    EXPECT_FALSE(rig.icon(1).activeSelf());
    ASSERT_TRUE(rig.ui.drag(DragRig::button(1), rig.toBattlefield(1))) << "the item can be picked up again";
  }
}

}  // namespace battle_panel_test
