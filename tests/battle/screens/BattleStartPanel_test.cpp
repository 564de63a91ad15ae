// The ready panel: layout flags by mode, the countdown (resumed after the formation
// screen, re-armed otherwise, none while mission 2016 is held or in a campaign), the
// start checks, the formation type reply, and leaving.
#include "battle/screens/ready/BattleStartPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <any>
#include <string>
#include <vector>

#include "battle/session/BattleTimers.h"
#include "battle/session/station/ColonizeFight.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "platform/sys/MemoryPrefs.h"
#include "core/EGameEvent.h"
#include "player/Player.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "platform/host/DesktopHost.h"
#include "player/host/JShareManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"
#include "ui/shell/Dialog_View.h"

namespace battle_start_panel_test {

using battle_screens_testing::BattleScreensRig;
using Corvane::UI::UiTag;

// Checks the ready panel's model: which parts it shows, how its countdown lives on across screens,
// which checks come before a start and where its buttons lead. Tests set the mode, colonize state,
// opponent and hooks after building the rig, then mostly open the battle screen, which refreshes
// the model, and read its properties. The countdown is one shared time event that outlives the
// panel, so it is checked through BattleCountdown and TimeEventManager. Requests are told apart by
// their sub-ids under 3006: 2 starts a battle, 43 a boss raid, 1 asks for another opponent and 28
// backs out.
TEST(BattleStartPanel, LayoutFlagsFollowTheColonizeStateAndTheMode) {
  BattleScreensRig rig;
  using C = ColonizeAttackState;
  using M = BattleType;
  // The colonize state can outweigh the mode. PVP shows the ammunition with no state, counts as an
  // attack fleet under ColonizeDefend and sets no flag under ColonizeAttack. A drill flag comes
  // only together with the attack flag.
  const struct {
    C state;
    M mode;
    bool onMap;
    bool atk, ammos, atkDrill;
  } cases[] = {
      {C::None, M::PVP, false, false, true, false},
      {C::None, M::EVP, false, false, false, false},
      {C::None, M::SLG_ATTACK_FORMATION, false, true, false, false},
      {C::None, M::AtkFleet_Drill, false, true, false, true},
      {C::ColonizeDefend, M::PVP, false, true, false, false},
      {C::ColonizeDefend, M::AtkFleet_Drill, false, true, false, true},
      {C::ColonizeAttack, M::Drill, true, false, false, false},
      {C::DoubleColonizeAttack, M::Drill, false, true, false, true},
      {C::ColonizeAttack, M::PVP, false, false, false, false},
  };
  // The screen is opened once for the whole table. The flags keep the values of the row before, so
  // SetLayoutFlags has to write all three each time, the false ones included.
  BattleScreen_View& view = rig.open();
  BattleStartPanel_Model& model = *view.m_startPanel->m_model;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(BattleTypeName(c.mode)) + " state " + std::to_string(int(c.state)) + (c.onMap ? " on the map" : ""));
    BattleManager::colonizeState = c.state;
    BattleManager::battleMode = c.mode;
    BattleManager::isSlg = c.onMap;
    model.SetLayoutFlags();
    EXPECT_EQ(model.IsAtkProperty.get(), c.atk);
    EXPECT_EQ(model.ShowAmmosProperty.get(), c.ammos);
    EXPECT_EQ(model.IsAtkFleetDrillProperty.get(), c.atkDrill);
  }
}

// Opens the battle screen over the formation screen, the countdown at what it had left.
void reopenFromFormation(BattleScreensRig& rig, float secondsInFormation) {
  // Entering the formation screen hides the battle screen, but its countdown goes on through the
  // seconds advanced here. Opening the battle screen again then decides whether to resume it.
  rig.manager->Enter(UiTag::Formation);
  rig.frame();
  rig.advance(secondsInFormation);
  rig.open();
}

TEST(BattleStartPanel, TheCountdownResumesFromTheFormationScreenElseStartsAfresh) {
  // After 47.6 of 60 seconds 12.4 are left, and the countdown resumes with the whole seconds, 12.
  // After 61 nothing is left, so it starts anew with 60, or with 30 on the map.
  const struct {
    const char* name;
    BattleType mode;
    float away;     // seconds in the formation screen
    float restart;  // the countdown's new length
  } cases[] = {
      {"12.4 s left", BattleType::PVP, 47.6f, 12.0f},
      {"none left", BattleType::PVP, 61.0f, 60.0f},
      {"none left on the map", BattleType::SLG, 31.0f, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleScreensRig rig;
    BattleManager::battleMode = c.mode;
    // Set in every row, but only the SLG row uses it; the PVP rows still expect 60.
    BattleManager::slgBattlePrepareTime = 30;
    BattleManager::sceneState = BattleState::BATTLE_READY;
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    BattleStartPanel_Model& model = rig.open().m_startPanel->m_model.operator*();
    // The handle is taken before the trip to the formation screen and read after it, so the checks
    // also need the same time event to be set up again and not replaced by a new one.
    const std::shared_ptr<TimeEvent> timer = BattleCountdown::Get();
    EXPECT_FLOAT_EQ(timer->allTime, c.mode == BattleType::SLG ? 30.0f : 60.0f);
    EXPECT_TRUE(model.ShowLastedTimeProperty.get());
    reopenFromFormation(rig, c.away);
    EXPECT_FLOAT_EQ(timer->allTime, c.restart);
    // The tolerance covers the frame that the opening runs.
    EXPECT_NEAR(timer->RemainTime(), c.restart, 0.05f);
    if (c.restart == 12.0f) {
      EXPECT_EQ(model.LastedTimeProperty.get(), "start in " + Player::getRemainTime(12));
    }
  }
}

TEST(BattleStartPanel, TheCountdownHandedBackByTheFormationScreenStartsTheBattleOnce) {
  BattleScreensRig rig;
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  rig.open();
  // 61 seconds outlast the 60 of the countdown, so it ends while the ready panel is hidden and its
  // listeners are gone. Reopening then arms a fresh 60 seconds.
  reopenFromFormation(rig, 61.0f);
  EXPECT_TRUE(rig.requests.sent.empty()) << "the ready panel was not listening";
  // Plays the part of the formation screen handing the ended countdown back, which starts the
  // battle now. The 65 seconds that follow outlast the fresh countdown too, and its end must not
  // send a second start.
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  rig.advance(65.0f);
  EXPECT_EQ(rig.requests.count(3006, 2), 1u);
}

TEST(BattleStartPanel, NoCountdownWhileMission2016IsHeldNorInACampaignBattle) {
  BattleScreensRig rig;
  // The mission is entered with a null record, so holding it must be judged by the key alone.
  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[2016] = nullptr;
  Player::player->Missions(missions);
  BattleManager::battleMode = BattleType::PVP;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
  // With the mission held, the countdown's place stays visible but its text is empty and no time
  // event runs. In a campaign battle, further down, the place is hidden as well.
  EXPECT_TRUE(model.ShowLastedTimeProperty.get());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*BattleCountdown::Get()));
  EXPECT_TRUE(model.LastedTimeProperty.get().empty());

  // Takes the mission away again, so that the missing countdown in the second half is owed to the
  // PVE mode alone.
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  BattleManager::battleMode = BattleType::PVE;
  rig.open();
  EXPECT_FALSE(model.ShowLastedTimeProperty.get());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*BattleCountdown::Get()));
}

TEST(BattleStartPanel, TheMapDebuffAsksFirstOnlyOnTheMapAndTheBossRaidStartsByItsOwnRequest) {
  BattleScreensRig rig;
  auto debuff = std::make_shared<BuffActiveEvent>();
  debuff->buffSid = BattleStartPanel_Model::kMapDebuff;
  Player::player->BuffActiveEvents()[debuff->buffSid] = debuff;
  BattleManager::battleMode = BattleType::SLG;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;

  model.StartBattle();
  EXPECT_TRUE(rig.requests.sent.empty()) << "the dialog asks first";
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->model->action);
  // Calling the dialog's action stands for the player's consent; only then does the start request
  // go out.
  dialog->model->action();
  EXPECT_EQ(rig.requests.count(3006, 2), 1u);

  rig.requests.sent.clear();
  // The debuff is still active and only the mode has changed, so the direct start shows that the
  // question belongs to the map.
  BattleManager::battleMode = BattleType::PVP;
  model.StartBattle();
  EXPECT_EQ(rig.requests.count(3006, 2), 1u) << "off the map the debuff does not ask";

  rig.requests.sent.clear();
  BattleManager::battleMode = BattleType::BOSS_BATTLE;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  model.StartBattle();
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  EXPECT_EQ(rig.requests.sent[0].subId, 43);
  EXPECT_EQ(rig.requests.sent[0].body, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  // The countdown's end takes another way than the button: even in a boss raid it sends request 2,
  // where StartBattle has just sent 43.
  model.StartBattleCountdown(2);
  rig.advance(2.5f);
  EXPECT_EQ(rig.requests.count(3006, 2), 1u) << "the countdown's end starts through the battle manager";

  // The rig's fleet hook reads this member at each call, so the change takes effect without
  // opening the screen again. The start must now end in a warning and send nothing.
  rig.hasShip = false;
  BattleManager::colonizeState = ColonizeAttackState::None;
  rig.requests.sent.clear();
  model.StartBattle();
  EXPECT_EQ(testing_support::takeBannerWarning(), "BattleMode_noFleet");
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST(BattleStartPanel, ANewOpponentRefreshesTheStakesAndRestartsTheCountdown) {
  BattleScreensRig rig;
  battleScreenHooks().pvpCost = [] { return 250; };
  auto first = rig.side(40, "Ada");
  // Stakes are looked up by the side's address, so the object given to BattleManager has to be
  // this very one; another side with the same uid would get the default stakes. The three numbers
  // are metal, crystal and upgrade points.
  rig.stakes[first.get()] = {100, 50, 3};
  BattleManager::defender(first);
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
  EXPECT_TRUE(model.ShowNextProperty.get());
  EXPECT_EQ(model.PVPCostProperty.get(), 250);
  EXPECT_EQ(model.DefendNameProperty.get(), "Ada");
  EXPECT_EQ(model.ResMetalProperty.get(), 100);
  // The rig's sides carry 12 and 4 as honor. The gain is shown with a plus sign, the loss as the
  // bare number.
  EXPECT_EQ(model.WinHonorProperty.get(), "+12");
  EXPECT_EQ(model.LoseHonorProperty.get(), "4");
  EXPECT_EQ(model.CorpsProperty.get(), "no corps");
  EXPECT_FALSE(model.HeadIconProperty.get().empty()) << "the player's own head";
  EXPECT_EQ(model.HeadIconProperty.get(), Player::GetMyHead());

  // Brings the countdown down to 40 seconds, so that the 60 found at the end can only come from a
  // restart.
  rig.advance(20.0f);
  // This only sends the search for an opponent. The answer is played by hand below: the new
  // defender is set first and the message follows, because the refresh it triggers reads the
  // defender.
  model.pvpBattle();
  EXPECT_EQ(rig.requests.count(3006, 1), 1u);
  auto next = rig.side(41, "Bo");
  rig.stakes[next.get()] = {300, 70, 5};
  BattleManager::defender(next);
  Messenger::Broadcast(EGameEvent::E_GET_RANDOM_PLAYER_RECV_COMMAND);
  EXPECT_EQ(model.DefendNameProperty.get(), "Bo");
  EXPECT_EQ(model.ResCrystalProperty.get(), 70);
  EXPECT_EQ(model.WinUpgradePointProperty.get(), 5);
  EXPECT_NEAR(BattleCountdown::Get()->RemainTime(), 60.0f, 0.05f);
}

TEST(BattleStartPanel, AFormationTypeReplyAppliesOnlyToTheAttackersUidWhateverItsFlag) {
  BattleScreensRig rig;
  auto attacker = rig.side(31, "me");
  BattleManager::attacker(attacker);
  BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
  // The attacker starts with formation type 0, and the entry at index 0 is the selected one. The
  // list index follows the type in the checks below as well.
  ASSERT_EQ(model.LastSelectedFormation(), model.FormationList.at(0));

  // The reply carries a flag, a uid and a type. Its flag is true but uid 32 is not the attacker's
  // 31, so neither the side nor the selection may change.
  Messenger::Broadcast(EGameEvent::E_ChangeFormation_Rsp, true, std::int32_t{32}, std::int32_t{2});
  EXPECT_EQ(attacker->formationType, 0);
  EXPECT_EQ(model.LastSelectedFormation(), model.FormationList.at(0));

  // Now the uid fits and the flag is false, yet the type is applied: the uid alone decides. The
  // old entry must also lose its selection, so that one stays marked.
  Messenger::Broadcast(EGameEvent::E_ChangeFormation_Rsp, false, std::int32_t{31}, std::int32_t{2});
  EXPECT_EQ(attacker->formationType, 2);
  EXPECT_EQ(model.LastSelectedFormation(), model.FormationList.at(2));
  EXPECT_TRUE(model.FormationList.at(2)->BeSelectedProperty.get());
  EXPECT_FALSE(model.FormationList.at(0)->BeSelectedProperty.get());
}

TEST(BattleStartPanel, LeavingACampaignBattleTellsTheServerNothing) {
  for (BattleType mode : {BattleType::PVE, BattleType::PVP}) {
    SCOPED_TRACE(BattleTypeName(mode));
    BattleScreensRig rig;
    rig.manager->Enter(UiTag::Expedition_View);
    rig.frame();
    BattleManager::battleMode = mode;
    BattleManager::sceneState = BattleState::BATTLE_READY;
    // A state other than None is set first, so the check below proves that leaving resets it in
    // both modes, with or without a request to the server.
    BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
    rig.open().m_startPanel->m_model->endBattle();
    rig.frame();
    // Request 28 is the notice of backing out, expected once for PVP and not at all for the
    // campaign.
    EXPECT_EQ(rig.requests.count(3006, 28), mode == BattleType::PVE ? 0u : 1u);
    EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
    EXPECT_EQ(rig.current(), UiTag::Expedition_View);
  }
}

TEST(BattleStartPanel, RecordingAsAComputerOpponentNeedsTheDeveloperSettingAndAName) {
  BattleScreensRig rig;
  auto prefs = std::make_shared<plat::MemoryPrefs>();
  // The test keeps its own pointer to these settings, so it can switch the developer setting on
  // later while the panel stays open.
  processServices().prefs = prefs;
  BattleManager::battleMode = BattleType::PVP;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
  // A valid name is given first, so the refusal that follows can only be due to the missing
  // setting.
  model.EVPNameProperty.set("drill one");
  model.StartRecordEVPInfo();
  EXPECT_FALSE(BattleRecord::recordComputerAction) << "off by default";
  EXPECT_TRUE(rig.requests.sent.empty());

  prefs->SetInt(BattleStartPanel_Model::kRecordSetting, 1);
  // Now the setting is on and the name is empty, which leaves the name as the only reason to
  // refuse. This refusal warns the player, and recording stays off.
  model.EVPNameProperty.set("");
  model.StartRecordEVPInfo();
  EXPECT_EQ(testing_support::takeBannerWarning(), "name is empty");
  EXPECT_FALSE(BattleRecord::recordComputerAction);
  model.EVPNameProperty.set("drill one");
  model.StartRecordEVPInfo();
  EXPECT_TRUE(BattleRecord::recordComputerAction);
  EXPECT_EQ(BattleRecord::evpName, "drill one");
  // Recording begins together with the battle: the same call that stores the name also sends the
  // start request.
  EXPECT_EQ(rig.requests.count(3006, 2), 1u);
}

TEST(BattleStartPanel, TheEditButtonsOpenTheFormationScreenOrTheDefenceEditorWithTheirArguments) {
  using C = ColonizeAttackState;
  // The drill rows pair a button with a fleet index. EditFleet1 in a double attack opens the
  // editor with station 71 and index 1, EditFleet2 with station 72 and index 2. In a single attack
  // EditFleet2 opens the formation screen instead, without arguments but still with index 2.
  const struct {
    const char* name;
    BattleType mode;
    C state;
    bool onMap;
    int button;  // 0 EditFleet, 1 EditFleet1, 2 EditFleet2
    UiTag opened;
    std::vector<std::int32_t> ints;  // the int arguments expected
    std::int32_t drillIndex;         // -1: not set
  } cases[] = {
      {"plain", BattleType::PVP, C::None, false, 0, UiTag::Formation, {}, 0},
      {"map fleet", BattleType::SLG, C::None, false, 0, UiTag::Formation, {}, 0},
      {"computer opponent", BattleType::EVP, C::None, false, 0, UiTag::DefendEdit, {55}, -1},
      {"attacking ship", BattleType::Drill, C::DoubleColonizeAttack, false, 1, UiTag::DefendEdit, {71, 1}, 1},
      {"defending ship", BattleType::Drill, C::DoubleColonizeAttack, false, 2, UiTag::DefendEdit, {72, 2}, 2},
      {"second fleet", BattleType::Drill, C::ColonizeAttack, false, 2, UiTag::Formation, {}, 2},
      {"on the map", BattleType::Drill, C::ColonizeAttack, true, 0, UiTag::DefendEdit, {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleScreensRig rig;
    // The home station carries uid 55, the one expected for the computer opponent. The uids 55,
    // 71, 72 and 73 all differ, so the argument shows which source the button took its station
    // from.
    auto home = std::make_shared<ColonizeStation>();
    home->uid = 55;
    home->state = Player::CS_DEFEND_HOME;
    Player::player->addColonizeStation(home);
    // Starts at -1, a value no row expects to be passed to the hook, so finding it at the end
    // means that the hook was not called.
    std::int32_t drillIndex = -1;
    bool mapFleet = false;
    BattleScreenHooks& hooks = battleScreenHooks();
    hooks.setDrillFleetIndex = [&drillIndex](std::int32_t index) { drillIndex = index; };
    hooks.setMapFleet = [&mapFleet](bool on) { mapFleet = on; };
    hooks.defenceStation = [](bool attacking) {
      auto station = std::make_shared<ColonizeStation>();
      station->uid = attacking ? 71 : 72;
      return station;
    };
    BattleManager::attacker(rig.side(31, "me"));
    BattleManager::battleMode = c.mode;
    BattleManager::colonizeState = c.state;
    BattleManager::isSlg = c.onMap;
    // A ship in the scene whose station has uid 73. Only the row on the map is expected to open
    // the editor with that station itself, where the other editor rows pass a uid.
    auto& inScene = rig.h.engine().CreateObject("attacking colonize ship").AddComponent<ColonizeFight>();
    inScene.colonizeStation = std::make_shared<ColonizeStation>();
    inScene.colonizeStation->uid = 73;
    BattleSceneBehaviour::attackColonizeShip = plat::Ref<plat::Behaviour>(inScene);
    BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
    if (c.button == 0) model.EditFleet();
    if (c.button == 1) model.EditFleet1();
    if (c.button == 2) model.EditFleet2();
    rig.frame();
    ASSERT_EQ(rig.current(), c.opened);
    const auto& args = rig.panelComponent<testing_support::Probe_View>(c.opened)->lastArgs;
    // Two rows carry other argument types and are read apart; casting their arguments to int32 in
    // the common branch would throw.
    if (c.name == std::string("on the map")) {
      ASSERT_EQ(args.size(), 1u);
      EXPECT_EQ(std::any_cast<std::shared_ptr<ColonizeStation>>(args[0])->uid, 73) << "the attacking ship's station";
    } else if (c.name == std::string("map fleet")) {
      ASSERT_EQ(args.size(), 2u);
      EXPECT_FALSE(std::any_cast<bool>(args[0]));
      // The map fleet is named by the attacker's uid, 31 from the side set above, after a false.
      // The hook must have marked it as a map fleet too.
      EXPECT_EQ(std::any_cast<std::int32_t>(args[1]), 31);
      EXPECT_TRUE(mapFleet);
    } else {
      ASSERT_EQ(args.size(), c.ints.size());
      for (std::size_t i = 0; i < args.size(); ++i) EXPECT_EQ(std::any_cast<std::int32_t>(args[i]), c.ints[i]);
    }
    EXPECT_EQ(drillIndex, c.drillIndex);
    // The handle is static and points into this row's engine, so it is emptied before the rig is
    // destroyed.
    BattleSceneBehaviour::attackColonizeShip = {};
  }
}

TEST(BattleStartPanel, TheWeaponFactoryFormOnlyShowsTheSlots) {
  BattleScreensRig rig;
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::defender(rig.side(40, "Ada"));
  BattleStartPanel& panel = *rig.open().m_startPanel;
  // The opening has already shown the panel for a battle. Hiding it, removing the countdown and
  // blanking the name undo the traces of that, so whatever is found afterwards comes from the next
  // show.
  panel.HideMySelf();
  TimeEventManager::Instance().removeTimeEvent(BattleCountdown::Get());
  BattleStartPanel_Model& model = *panel.m_model;
  model.DefendNameProperty.set("");
  int ready = 0;
  auto heard = Messenger::AddListener(EGameEvent::E_BattleReady, Listener<>(&rig, "ready", [&ready] { ++ready; }));

  // An int argument selects the weapon factory's form: the three ammunition slots appear, but no
  // battle is announced, no opponent filled in and no countdown armed.
  panel.ShowMySelf({std::int32_t{1}});
  EXPECT_TRUE(model.ShowAmmosProperty.get());
  EXPECT_EQ(model.ammos.size(), 3u);
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(model.DefendNameProperty.get().empty());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*BattleCountdown::Get()));
  // In the battle form this message starts the battle. No request here means that its listener was
  // not added.
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  EXPECT_TRUE(rig.requests.sent.empty()) << "only the two ammunition listeners";
  // Unlocked by hand, so that the lock found after the reply proves that the listener refreshed
  // the slot.
  model.ammos.at(0)->IsLockProperty.set(false);
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
  EXPECT_TRUE(model.ammos.at(0)->IsLockProperty.get()) << "the slots were refreshed: no weapon building, no slot";
}

}  // namespace battle_start_panel_test

namespace battle_start_panel_test {

TEST(BattleStartPanel, ShowingForABattleForgetsTheLastBattlesScreenshot) {
  BattleScreensRig rig;
  auto share = std::make_shared<ShareManager>(std::make_shared<plat::DesktopHost>(), ShareSettings{}, ShareHooks{});
  rig.h.engine().CreateObject("Boot").AddComponent<JShareManager>(share);
  // The picture is kept before the screen opens, as if left over from an earlier battle; the show
  // has to drop it.
  share->keepScreenshot(std::make_shared<plat::ui::Image>());
  rig.open();
  EXPECT_EQ(share->curTexture(), nullptr) << "the result screen would otherwise offer an old picture";
}

}  // namespace battle_start_panel_test

namespace battle_start_panel_test {

TEST(BattleStartPanel, TheShareViewShowsTheSharerAndRefreshesTheSlotsAfterEachSave) {
  BattleScreensRig rig;
  // The sharer below has rank 2, and this row turns that number into the icon name the model
  // shows.
  auto rank = testing_support::row<MilitaryRank>(2);
  rank->rankIcon = "IC_Rank_2";
  rig.tables->miltaryRank.Add(rank);
  int refreshed = 0;
  battleScreenHooks().sharedLayoutSharer = [] { return BattleScreenHooks::Sharer{"Blue Fleet", "Ann", 2}; };
  // Fills the slots only when the list is empty, so the count of 5 after a second refresh shows
  // that the panel passes the same list again.
  battleScreenHooks().refreshSharedLayoutSlots = [&refreshed](plat::bind::ObservableList<plat::bind::Context>& slots) {
    if (slots.empty()) {
      for (int i = 0; i < 5; ++i) slots.add(std::make_shared<plat::bind::Context>());
    }
    ++refreshed;
  };
  rig.open({std::string("isShare")});
  BattleStartPanel_Model& model = rig.readyModel();
  EXPECT_TRUE(model.ShowShareReadyProperty.get());
  EXPECT_EQ(model.corpsNameProperty.get(), "Blue Fleet");
  EXPECT_EQ(model.playerNameProperty.get(), "Ann");
  EXPECT_EQ(model.rankProperty.get(), "IC_Rank_2");
  EXPECT_EQ(model.ColFormationList.size(), 5u);
  EXPECT_EQ(refreshed, 1);
  // Calls the command by its name, as a bound button would. The result is checked too, so that an
  // unknown name fails here and not at the next line.
  EXPECT_TRUE(model.Invoke("ShareColo"));
  EXPECT_TRUE(model.ShowFormationProperty.get());

  Messenger::Broadcast(EGameEvent::E_SaveColFormationRsp);
  EXPECT_EQ(refreshed, 2) << "a save into a slot shows its new name";
  EXPECT_EQ(model.ColFormationList.size(), 5u) << "the slots are made once";
  // Hiding has to remove the listener for saves, otherwise the next reply would raise the count to
  // 3.
  rig.ready().HideMySelf();
  Messenger::Broadcast(EGameEvent::E_SaveColFormationRsp);
  EXPECT_EQ(refreshed, 2) << "the listener went with the hide";

  // Without the hook there is no sharer to show. The refresh must then log one warning and blank
  // the name, so "Ann" does not stay on screen.
  battleScreenHooks().sharedLayoutSharer = nullptr;
  testing_support::LogCapture log;
  model.RefreshShareMsg();
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "share view without a shared layout"), 1);
  EXPECT_EQ(model.playerNameProperty.get(), "");
}

TEST(BattleStartPanel, LeavingTheShareViewDropsTheSharedLayoutAndOpensTheMainScreen) {
  BattleScreensRig rig;
  int dropped = 0;
  battleScreenHooks().dropSharedLayout = [&dropped] { ++dropped; };
  rig.open({std::string("isShare")});
  // No other screen was entered before this one, so the main screen is where this way out leads by
  // itself and not a return to the screen before. The share flag has to fall as well, or the panel
  // would still count as a share view.
  rig.readyModel().endBattle();
  rig.frame();
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(rig.ready().isShare);
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
  EXPECT_EQ(rig.requests.count(3006, 28), 0u) << "looking at a layout is no battle to back out of";
}

TEST(BattleStartPanel, ACampaignStarListsItsRecommendedGearAndOffersPilotingAsItAllows) {
  struct Case {
    const char* name;
    BattleType mode;
    int where;  // 0 the player's stars, 1 the elite stars, 2 the star table only
    std::int32_t shipSwitch;
    bool reoccupy;
    const char* lineup;
    std::size_t gear;
    bool pilot;
  };
  // "11,12,13,14" yields two icons: 11 and 14 are gear, 12 is a material and 13 has no row. "11,x"
  // yields none, since one bad entry voids the whole text. Piloting is offered when the switch is
  // on or the star is taken again, and only in a campaign battle.
  const Case cases[] = {
      {"own star, switch on", BattleType::PVE, 0, 1, false, "11,12,13,14", 2, true},
      {"elite star taken again", BattleType::PVE, 1, 0, true, "", 0, true},
      {"table star, switch off", BattleType::PVE, 2, 0, false, "14", 1, false},
      {"a text that is no id list", BattleType::PVE, 0, 0, false, "11,x", 0, false},
      {"not a campaign battle", BattleType::PVP, 0, 1, false, "11", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleScreensRig rig;
    for (std::int16_t sid : {11, 14}) {
      auto gear = testing_support::row<Gear>(sid);
      gear->path = "gear_" + std::to_string(sid);
      rig.tables->propsSample.Add(gear);
    }
    rig.tables->propsSample.Add(testing_support::row<Props>(12));  // a material, not gear
    auto star = testing_support::row<FieldStar>(5);
    star->recommendLineup = c.lineup;
    star->starShipSwitch = c.shipSwitch;
    star->reoccupy = c.reoccupy;
    // The star is put in just one of three places per row, so each row proves that this place is
    // searched.
    if (c.where == 2) {
      rig.tables->fieldStarSample.Add(star);
    } else {
      (c.where == 0 ? Player::player->fieldStars : Player::player->fieldStars2)[5] = star;
    }
    battleSessionHooks().currentStarSid = [] { return std::int16_t{5}; };
    BattleManager::battleMode = c.mode;
    // Starts as the opposite of what the row expects, so an opening that left the flag alone would
    // fail. That includes the PVP row, where it has to be turned off.
    BattleSceneBehaviour::IsDriveShipUseable = !c.pilot;
    rig.open();
    BattleStartPanel_Model& model = rig.readyModel();
    ASSERT_EQ(model.RecommendList.size(), c.gear);
    if (c.gear > 0) {
      EXPECT_EQ(model.RecommendList.at(0)->GearItemIconProperty.get(), c.where == 2 ? "gear_14" : "gear_11");
    }
    if (c.gear > 1) {
      EXPECT_EQ(model.RecommendList.at(1)->GearItemIconProperty.get(), "gear_14");
    }
    EXPECT_EQ(model.ShowRecommentsProperty.get(), c.gear > 0);
    EXPECT_EQ(model.ShowMayPilotProperty.get(), c.pilot);
    EXPECT_EQ(BattleSceneBehaviour::IsDriveShipUseable, c.pilot);
    ASSERT_TRUE(rig.ready().recomment);
    // The objects in the scene are checked besides the properties, because the panel has to switch
    // them to match.
    EXPECT_EQ(rig.ready().recomment->activeSelf(), c.gear > 0);
    EXPECT_EQ(rig.ready().mayPilot->activeSelf(), c.pilot);
  }
  // The flag is static and the rig's list of resets does not name it, so the test puts it back
  // itself for the tests that follow.
  BattleSceneBehaviour::IsDriveShipUseable = false;
}

TEST(BattleStartPanel, AnUnknownCampaignStarLeavesThePilotingOfferAsItWas) {
  BattleScreensRig rig;
  // No star with sid 9 exists on the player or in the table, so the lookup comes back without a
  // star.
  battleSessionHooks().currentStarSid = [] { return std::int16_t{9}; };
  BattleManager::battleMode = BattleType::PVE;
  rig.open();
  BattleStartPanel_Model& model = rig.readyModel();
  // Set to true by hand, since a refresh that treated the unknown star as one without piloting
  // would turn it off. The gear list, in contrast, must end up empty and hidden.
  model.ShowMayPilotProperty.set(true);
  model.RefreshRecommentList();
  EXPECT_TRUE(model.ShowMayPilotProperty.get());
  EXPECT_TRUE(model.RecommendList.empty());
  EXPECT_FALSE(model.ShowRecommentsProperty.get());
  BattleSceneBehaviour::IsDriveShipUseable = false;
}

}  // namespace battle_start_panel_test
