// The battle screen shell: its opening arguments, the order of its sub-panel switches,
// the buff icons, the clock's time-over, the back action, the menu button effect and
// the look-over's refresh after the shell closed.
#include "battle/screens/BattleScreen_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/screens/BattleScreenButtonEffect.h"
#include "battle/units/FightBehavior.h"
#include "core/tables/rows/Buildings.h"
#include "core/EGameEvent.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/host/Sharing.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "tests/support/BindingCheck.h"
#include "tests/support/TableRows.h"

namespace battle_screen_view_test {

using battle_screens_testing::BattleScreensRig;
using Corvane::UI::UiTag;
using Strings = std::vector<std::string>;

bool shown(const Corvane::UI::UIInterface& panel) { return panel.context && panel.context->UIState(); }

TEST(BattleScreenShell, TheFirstArgumentChoosesTheSubPanelAndTheMode) {
  struct Case {
    const char* name;
    Corvane::UI::UIArgs args;
    bool ready, lookover, share;
    BattleType mode;
  };
  const Case cases[] = {
      {"none", {}, true, false, false, BattleType::PVP},
      {"false", {false}, true, false, false, BattleType::PVP},
      {"true", {true}, false, true, false, BattleType::NONE},
      {"isShare", {std::string("isShare")}, true, false, true, BattleType::PVP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleScreensRig rig;
    // The mode is set to PVP before the opening, so the NONE expected for the argument true can
    // only come from the opening itself. The other three rows keep PVP.
    BattleManager::battleMode = BattleType::PVP;
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    BattleScreen_View& view = rig.open(c.args);
    EXPECT_EQ(rig.current(), UiTag::Battle);
    EXPECT_EQ(shown(*view.m_startPanel), c.ready);
    EXPECT_EQ(shown(*view.m_colonizeShipView), c.lookover);
    EXPECT_EQ(view.m_startPanel->isShare, c.share);
    EXPECT_EQ(rig.readyModel().ShowShareReadyProperty.get(), c.share);
    EXPECT_EQ(BattleManager::battleMode, c.mode);
    EXPECT_TRUE(rig.journal.empty()) << "nothing else was up, so nothing else hides";
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // bindings that found no target.
    EXPECT_EQ(testing_support::UnresolvedBindings(view.gameObject()), Strings{});
  }
}

TEST(BattleScreenShell, SubPanelsSwitchInTheirOrderAndClosingHidesTheDisplayAndThePilot) {
  BattleScreensRig rig;
  BattleManager::battleMode = BattleType::PVP;
  BattleScreen_View& view = rig.open();
  int guardBuffs = 0;
  // Added after the opening, so the count covers only what is broadcast from the battle's start
  // on. One means that the start announces the guard's buffs once.
  auto heard = Messenger::AddListener(EGameEvent::E_Guard_InitBuff, Listener<>(&rig, "buff", [&guardBuffs] { ++guardBuffs; }));

  Messenger::Broadcast(EGameEvent::E_BattleStart);
  EXPECT_FALSE(shown(*view.m_startPanel));
  EXPECT_TRUE(shown(*view.m_battlePanel));
  EXPECT_EQ(guardBuffs, 1);
  EXPECT_TRUE(BattleManager::startRemainTime);
  Messenger::Broadcast(EGameEvent::E_OpenDriveShipUI);
  EXPECT_FALSE(shown(*view.m_battlePanel));
  Messenger::Broadcast(EGameEvent::E_UndriveShip);
  EXPECT_EQ(rig.journal, (Strings{"DrivePanel+", "DrivePanel-"}));
  EXPECT_TRUE(shown(*view.m_battlePanel)) << "leaving the pilot marks the display shown";

  // Second round: the screen is left while the pilot's panel is up. Hiding the pilot marks the
  // display shown again, so the shell has to hide the display after the pilot; the other order
  // would leave the display marked as shown.
  Messenger::Broadcast(EGameEvent::E_OpenDriveShipUI);
  // Set by hand so that the hide has something to clear; the flag is checked again below.
  view.m_battlePanel->driveShippanel = true;
  rig.journal.clear();
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(rig.journal, (Strings{"DrivePanel-"}));
  EXPECT_FALSE(shown(*view.m_battlePanel)) << "marked shown, then hidden in full";
  EXPECT_FALSE(view.m_battlePanel->driveShippanel);
  EXPECT_FALSE(BattleManager::startRemainTime);
  // With the screen gone this message must reach nobody: the display stays hidden and the journal
  // keeps its single entry from the closing.
  Messenger::Broadcast(EGameEvent::E_OpenBattlePanel);
  EXPECT_FALSE(shown(*view.m_battlePanel)) << "the listeners went with the hide";
  EXPECT_EQ(rig.journal.size(), 1u);
}

TEST(BattleScreenShell, TheShareScreenshotHidesTheBoundWidgetsUntilItIsTaken) {
  BattleScreensRig rig;
  BattleScreen_View& view = rig.open();
  Messenger::Broadcast(EGameEvent::E_Onclick_Share);
  EXPECT_TRUE(view.model->HideUIProperty.get());
  Messenger::Broadcast(EGameEvent::E_ScreenShoot_Suc, Screenshot(std::make_shared<plat::ui::Image>()));
  EXPECT_FALSE(view.model->HideUIProperty.get());
  // This share request gets no screenshot in answer, so the flag is still true when the screen
  // closes. Only the next show can clear it, and without that the bound widgets would stay hidden.
  Messenger::Broadcast(EGameEvent::E_Onclick_Share);
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  rig.open();
  EXPECT_FALSE(view.model->HideUIProperty.get()) << "cleared on show";
}

TEST(BattleScreenShell, BuffIconsFollowTheQualifyingBuffsInOrder) {
  BattleScreensRig rig;
  const struct {
    std::int16_t sid;
    std::int32_t ton, type;
    const char* icon;
  } rows[] = {{1, 1, 3, "a"}, {2, 2, 3, "tech"}, {3, 1, 11, "map"}, {4, 1, 9, "nine"}, {5, 1, 8, "b"}};
  // A buff needs two parts under the same sid: the table row with ton, type and icon, and the
  // active event on the player that names the row.
  for (const auto& r : rows) {
    auto buff = testing_support::row<Buff>(r.sid);
    buff->ton = r.ton;
    buff->type = r.type;
    buff->icon = r.icon;
    rig.tables->buffSample.Add(buff);
    auto event = std::make_shared<BuffActiveEvent>();
    event->buffSid = r.sid;
    Player::player->BuffActiveEvents()[r.sid] = event;
  }
  BattleScreen_View& view = rig.open();
  auto& list = view.model->BuffIconList;
  // Three blank entries are added on top of whatever the opening listed. The next show has to drop
  // them, or the blanks would turn up among the icons.
  for (int i = 0; i < 3; ++i) list.add(std::make_shared<BuffIconButton>());
  const auto icons = [&list] {
    Strings out;
    for (const auto& item : list.items()) out.push_back(item->IconProperty.get());
    return out;
  };
  view.ShowStartPanel();
  // Of the five rows, sid 2 drops out with ton 2, sid 3 with type 11 and sid 4 with type 9. Sids 1
  // and 5 remain, as "a" and "b".
  EXPECT_EQ(icons(), (Strings{"a", "b"})) << "two left of five";
  // Only the mode changes between the two shows, so the extra icon comes from the mode being read
  // again. It lands between the others, in the order of sids 1, 3, 5.
  BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
  view.ShowStartPanel();
  EXPECT_EQ(icons(), (Strings{"a", "map", "b"})) << "type 11 only in a map battle";
  view.Clear();
  EXPECT_TRUE(list.empty());
}

// A unit of the scene with a record at that life.
plat::Ref<plat::Behaviour> colonizeShip(BattleScreensRig& rig, const char* name, float life) {
  auto& unit = rig.h.engine().CreateObject(name).AddComponent<FightBehavior>();
  unit.record = std::make_shared<Fightable>();
  unit.record->life = 100.0f;
  // The current life differs from the record's life of 100, so the request's bytes tell which of
  // the two was sent.
  unit.record->setCurrentLife(life);
  return plat::Ref<plat::Behaviour>(unit);
}

TEST(BattleScreenShell, TheClockSendsTheLivesThenTheTimeOverAtItsFirstPollAfterStep10500) {
  BattleScreensRig rig;
  BattleManager::battleMode = BattleType::BOSS_BATTLE;
  rig.open();
  // Only the defending ship is put in the scene and the attacking one stays empty, which is why a
  // single life request is expected below.
  BattleSceneBehaviour::defenderColonizeShip = colonizeShip(rig, "defending", 40.0f);
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  Messenger::Broadcast(EGameEvent::E_BattleStart);
  // At 50 steps a second, 10500 steps make 210 seconds. This stops one step short, where the clock
  // must still be above zero and no time-over may have gone out.
  rig.h.fixedSteps(10499);
  EXPECT_GT(BattleManager::battleRemainTime, 0.0f);
  EXPECT_EQ(rig.requests.count(3006, 5), 0u);
  // The in-battle display syncs every 3 s on its own clock; only the time-over poll is
  // watched here.
  rig.requests.sent.clear();
  rig.h.fixedSteps(1);
  EXPECT_LE(BattleManager::battleRemainTime, 0.0f);
  // Reaching zero sends nothing by itself; a poll notices it later. One second of frames gives
  // that poll its turn.
  rig.advance(1.0f);
  std::vector<std::uint8_t> order;
  for (const auto& sent : rig.requests.sent) order.push_back(sent.subId);
  ASSERT_EQ(order, (std::vector<std::uint8_t>{29, 20, 5})) << "one life per colonize ship present";
  // The first four bytes are the little-endian float 0x42200000, which is 40.0, the life given to
  // the defending ship above.
  EXPECT_EQ(rig.requests.last(3006, 20)->body, (std::vector<std::uint8_t>{0, 0, 0x20, 0x42, 0}));
  EXPECT_EQ(rig.requests.last(3006, 5)->body, (std::vector<std::uint8_t>{1}));
  // The clock stays at zero while further polls pass, and the time-over must still have been sent
  // only once.
  rig.advance(3.0f);
  EXPECT_EQ(rig.requests.count(3006, 5), 1u);
  // The static handle points to a unit of this rig's engine, so it is dropped before the rig goes.
  BattleSceneBehaviour::defenderColonizeShip = {};
}

// The pilot's panel in place of the in-battle display: the clock runs on, and its end
// still asks to leave with the time-over.
TEST(BattleScreenShell, TheClockRunsOnAndTimesOutWhileThePilotPanelHidesTheDisplay) {
  BattleScreensRig rig;
  BattleManager::battleMode = BattleType::PVP;
  BattleScreen_View& view = rig.open();
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  Messenger::Broadcast(EGameEvent::E_BattleStart);
  Messenger::Broadcast(EGameEvent::E_OpenDriveShipUI);
  ASSERT_FALSE(shown(*view.m_battlePanel));
  rig.h.fixedSteps(50);
  // Fifty steps are one second, taking the clock from 210 to 209 although the in-battle display is
  // hidden. The clock must therefore not depend on that display being shown.
  EXPECT_NEAR(BattleManager::battleRemainTime, 209.0f, 1e-3f);
  // Shortens the wait: from 0.03 one step of 0.02 leaves 0.01 and the second goes below zero, so
  // two steps are enough.
  BattleManager::battleRemainTime = 0.03f;
  rig.h.fixedSteps(2);
  rig.advance(1.0f);
  ASSERT_EQ(rig.requests.count(3006, 5), 1u);
  EXPECT_EQ(rig.requests.last(3006, 5)->body, (std::vector<std::uint8_t>{1}));
}

TEST(BattleScreenShell, BackLeavesWithoutARequestWhenReadyAndAsksToQuitInTheFight) {
  BattleScreensRig rig;
  BattleManager::battleMode = BattleType::PVP;
  // Gives the battle screen something to return to; the last check expects this screen again.
  rig.manager->Enter(UiTag::Expedition_View);
  rig.frame();
  BattleScreen_View& view = rig.open();
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  view.back();
  ASSERT_EQ(rig.requests.sent.size(), 1u) << "no lives outside a map war or boss raid";
  // Body 0 is the player's own wish to quit. The time-over uses the same request with body 1.
  EXPECT_EQ(rig.requests.last(3006, 5)->body, (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(rig.current(), UiTag::Battle) << "the screen waits for the server";

  rig.requests.sent.clear();
  BattleManager::sceneState = BattleState::BATTLE_READY;
  // The same wish to leave in the ready state is settled locally: no request goes out, the state
  // becomes BATTLE_END and the previous screen returns.
  Messenger::Broadcast(EGameEvent::E_ExitBattle);
  rig.frame();
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(rig.current(), UiTag::Expedition_View);
}

TEST(BattleScreenShell, WidgetsAreAnchoredToTheLayoutOnlyWhenTheHostAsks) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked" : "not asked");
    // The wish for anchors goes in through the constructor, because it has to be known before the
    // panels are made. The run without it shows the untouched values: no target and zero offsets.
    BattleScreensRig rig(asked);
    BattleScreen_View& view = rig.open();
    const auto& back = view.backBtn->GetComponent<plat::ui::Widget>()->leftAnchor;
    const auto& grid = view.pveGrid->GetComponent<plat::ui::Widget>()->topAnchor;
    EXPECT_EQ(back.target.get(), asked ? view.layout.get() : nullptr);
    EXPECT_EQ(back.absolute, asked ? 30 : 0);
    EXPECT_FLOAT_EQ(grid.relative, asked ? 0.5f : 0.0f);
    EXPECT_EQ(grid.absolute, asked ? 113 : 0);
  }
}

// Mended: nothing moved the menu button or ended its moves; it now moves in with the
// screen, out when the screen goes, and each move ends with its tween.
TEST(BattleScreenShell, TheMenuButtonMovesOnlyAlongItsTableAndOneTweenAtATime) {
  BattleScreensRig rig;
  BattleScreen_View& view = rig.open();
  plat::GameObject* menu = view.layout->FindChild("Menu");
  ASSERT_NE(menu, nullptr);
  auto& effect = *menu->GetComponent<BattleScreenButtonEffect>();
  auto& tween = *menu->GetComponent<plat::ui::PlayTween>();
  auto& collider = *menu->GetComponent<plat::ui::Collider>();
  using S = BattleScreenButtonEffect::UIState;

  EXPECT_EQ(effect.currentState, S::MENU) << "moved in by the show";
  EXPECT_TRUE(collider.enabled());
  EXPECT_EQ(tween.tweenGroup, 0);
  // The show has only just started the button's tween, so the move is not finished yet, and the
  // next request falls into it.
  EXPECT_FALSE(effect.isFinish);
  effect.switchState(S::MENU_OPEN);
  EXPECT_EQ(effect.currentState, S::MENU) << "a tween runs";
  rig.advance(0.5f);
  EXPECT_TRUE(effect.isFinish) << "the tween's end ends the move";
  // The request refused during the tween was not kept for later, so the same move has to be asked
  // for again once the tween has ended.
  effect.switchState(S::MENU_OPEN);
  EXPECT_EQ(effect.currentState, S::MENU_OPEN);
  EXPECT_FALSE(collider.enabled());
  EXPECT_EQ(tween.tweenGroup, 1);
  rig.advance(0.5f);
  EXPECT_TRUE(effect.isFinish);
  EXPECT_EQ(tween.tweenGroup, 1) << "left at 1 while open";
  // Brings the button back from open before the screen is left, so that the move out starts from
  // MENU.
  effect.switchState(S::MENU);
  rig.advance(0.5f);

  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(effect.currentState, S::MENU_OUT) << "moved out with the screen";
  EXPECT_FALSE(collider.enabled());
  rig.advance(0.5f);
  // Half a second has passed and no tween runs any more, so this refusal comes from the table of
  // moves: MENU_OUT does not lead to MENU_OPEN.
  effect.switchState(S::MENU_OPEN);
  EXPECT_EQ(effect.currentState, S::MENU_OUT) << "not a move of the table";
  rig.open();
  EXPECT_EQ(effect.currentState, S::MENU) << "in again with the next show";
  EXPECT_TRUE(collider.enabled());
}

TEST(ColonizeShipLookover, ANewLookOverAfterTheShellsBackRefreshes) {
  BattleScreensRig rig;
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  BattleManager::defender(rig.side(7, "Ada"));
  BattleManager::sceneState = BattleState::LOOKOVER_COLONIZESHIP;
  BattleScreen_View& view = rig.open({true});
  // The reference is kept across both openings, so the later checks read the same model and would
  // still find "Ada" if the second show did not refresh it.
  ColonizeShipView_Model& lookover = *view.m_colonizeShipView->m_model;
  EXPECT_EQ(lookover.DefendNameProperty.get(), "Ada");
  // The side was made without a corps, so the localized No_Corps text stands in for the empty
  // name.
  EXPECT_EQ(lookover.CorpsProperty.get(), "no corps");

  view.back();
  rig.frame();
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
  EXPECT_FALSE(shown(*view.m_colonizeShipView)) << "closing the shell hides the look-over too";
  EXPECT_TRUE(rig.requests.sent.empty()) << "the shell's back asks for no profile";

  auto other = rig.side(8, "Bo");
  other->corps = "Red";
  auto ship = std::make_shared<ColonizeStation>();
  ship->type = 2;
  ship->level = 7;
  other->guard = ship;
  BattleManager::defender(other);
  rig.open({true});
  EXPECT_EQ(lookover.DefendNameProperty.get(), "Bo");
  EXPECT_EQ(lookover.CorpsProperty.get(), "Red");
  EXPECT_EQ(lookover.ColonizeTypeProperty.get(), 2);
  // The localized "LV" text, "Lv" in the rig's table, is put in front of the level 7.
  EXPECT_EQ(lookover.ColonizeLevelProperty.get(), "Lv7");
}

TEST(ColonizeShipLookover, TheReadyPanelAndTheLookOverNameTheOpponentsColonizeShipType) {
  struct Case {
    bool lookover;
    const char* marks;
  } cases[] = {{false, "Layout/Start/READY/Top/Opponent/ColonizeType"}, {true, "Layout/ColonizeShip/ColonizeType"}};
  for (const Case& c : cases) {
    for (std::int32_t type : {1, 2}) {
      BattleScreensRig rig;
      auto side = rig.side(8, "Bo");
      auto ship = std::make_shared<ColonizeStation>();
      ship->type = type;
      ship->level = 3;
      side->guard = ship;
      BattleManager::defender(side);
      BattleManager::battleMode = BattleType::PVP;
      BattleManager::sceneState = c.lookover ? BattleState::LOOKOVER_COLONIZESHIP : BattleState::BATTLE_READY;
      BattleScreen_View& view = c.lookover ? rig.open({true}) : rig.open();
      plat::GameObject* marks = view.gameObject().FindChild(c.marks);
      ASSERT_NE(marks, nullptr) << c.marks;
      // Both marks are looked at for each type. With type 1, Type1 must be visible and Type2 must
      // not, so showing both or neither fails.
      for (std::int32_t shownType : {1, 2}) {
        plat::GameObject* mark = marks->FindChild("Type" + std::to_string(shownType));
        ASSERT_NE(mark, nullptr) << c.marks << shownType;
        const auto* widget = mark->GetComponent<plat::ui::Widget>();
        // A mark without a widget counts as not visible, so the matching mark fails the check if
        // its widget is missing.
        EXPECT_EQ(widget && widget->isVisible(), shownType == type) << c.marks << " type " << type;
      }
      EXPECT_EQ(marks->GetComponent<plat::ui::Widget>(), nullptr) << "no text of the type's number";
      for (const char* kept : {"ColonizeType", "BattleMode", "ScreenMode"}) {
        EXPECT_TRUE(testing_support::TextsBoundTo(view.gameObject(), kept).empty()) << kept << " shows no number";
      }
    }
  }
}

TEST(ColonizeShipLookover, BackViewWithoutABattleSceneStillLeavesAndAsksForTheProfileAgain) {
  BattleScreensRig rig;
  // The status bar count goes down by one for a hide and up by one for a show. It reads -1 while
  // the look-over is open and must return to 0, so a skipped call shows up in the sum.
  int statusBar = 0, profiles = 0;
  // The hooks are set after the rig, whose constructor clears them, and before the opening, which
  // already hides the status bar.
  battleScreenHooks().showStatusBar = [&statusBar](bool shown) { statusBar += shown ? 1 : -1; };
  battleScreenHooks().lookOverPlayerInfoAgain = [&profiles] { ++profiles; };
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  BattleManager::defender(rig.side(7, "Ada"));
  BattleManager::sceneState = BattleState::LOOKOVER_COLONIZESHIP;
  BattleScreen_View& view = rig.open({true});
  EXPECT_EQ(statusBar, -1);
  // Takes the scene's driver away, so the way back has to manage without it and still set the end
  // state and leave.
  BattleSceneBehaviour::current = {};
  // This is the look-over's own back. Unlike the shell's back in the earlier test, it asks for the
  // player's profile again.
  view.m_colonizeShipView->m_model->BackView();
  rig.frame();
  EXPECT_FALSE(shown(*view.m_colonizeShipView));
  EXPECT_EQ(statusBar, 0) << "hidden on opening, shown again";
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
  EXPECT_EQ(profiles, 1);
}

}  // namespace battle_screen_view_test
