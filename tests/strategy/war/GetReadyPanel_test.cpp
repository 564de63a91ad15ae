// The get-ready panel over its template: the closed and open states, the zone
// and its change tip, the apply button, the member rows and the sign-up road
// against the scripted war.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "fleet/screen/PanelParts.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/SlgApplyListItem.h"
#include "strategy/war/SlgGetReady_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/MapWarScript.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "tests/support/CorpsRecords.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::WarPanelRig;

// The rig with the localised texts the panel fills in, the panel not yet shown.
struct ReadyRig : WarPanelRig {
  // The base rig is built first. The table's texts are what the assertions below expect: with
  // SlgIndex 4, "rank {0}" becomes "rank 4".
  ReadyRig() {
    plat::ui::Localization::SetTable("EN", {{"ChangeZoneTip", "zone in {0}"}, {"Locked_Level", "level {0}"},
                                            {"slgindex", "rank {0}"},         {"Applied", "applied"},
                                            {"NotApply", "not applied"},      {"slg_apply", "apply"}});
  }
  // Entering the panel sends requests of its own, so they are dropped here and a later takeSent()
  // returns just what the test caused. The view is dereferenced without a null check.
  SlgGetReady_View& open() {
    manager->Enter(UiTag::SlgGetReady);
    sent.clear();
    return *view<SlgGetReady_View>(UiTag::SlgGetReady);
  }
  // Looks the view up on each call and does not test it for null, so the panel must have been
  // entered before, by open() or by a war state reply.
  SlgGetReady_Model& model() { return *view<SlgGetReady_View>(UiTag::SlgGetReady)->model; }
};

// "someone" holds position 1 in the list whatever position "me" gets. A case with "me" at 2
// therefore also shows that another member's mastership gives the player no right.
std::shared_ptr<Corps> corpsWithMe(std::int16_t position) {
  auto corps = std::make_shared<Corps>();
  corps->memberList.push_back(testing_support::memberOf("someone", 1));
  corps->memberList.push_back(testing_support::memberOf("me", position));
  return corps;
}

// The notice is cut at its first '#', and a text without one is shown whole. Each '[' of the shown
// part becomes "[[]", so colour markup appears as plain text: "[ff0000]red[-]#x" loses "#x" and
// ends as "[[]ff0000]red[[]-]".
TEST(GetReadyPanel, NoticeShowsItsPartBeforeTheFirstHash) {
  struct Case {
    const char* notice;
    const char* shown;
  };
  const Case cases[] = {
      {"Corps of level 5#details", "Corps of level 5"},
      {"no parts", "no parts"},
      {"#all hidden", ""},
      {"", ""},
      {"[ff0000]red[-]#x", "[[]ff0000]red[[]-]"},
  };
  ReadyRig rig;
  // Status and start time are set before open() because showing the panel is what fills the
  // properties checked next; no refresh is called in between.
  rig.slg().CurStatus = SlgStatus::NotInWar;
  rig.slg().Begintime = 75;
  rig.open();
  SlgGetReady_Model& model = rig.model();
  EXPECT_FALSE(model.IsOpenProperty.get());
  EXPECT_FALSE(model.ShowCorpProperty.get());
  EXPECT_EQ(model.TimeProperty.get(), Player::getRemainTime(75)) << "the opening countdown";
  for (const Case& c : cases) {
    rig.slg().Notice = c.notice;
    // The notice is read again at every RefreshTime(), so one open panel serves all cases.
    model.RefreshTime();
    EXPECT_EQ(model.NoticeProperty.get(), c.shown) << c.notice;
  }
}

// In the open state the corps block is shown even without a corps record, and its three corps
// texts are then empty. The colour is written as eight hex digits of the unsigned value: leading
// zeros stay, and -1 gives FFFFFFFF.
TEST(GetReadyPanel, OpenStateShowsTheCorpsBlockAndNothingWithoutACorps) {
  struct Case {
    const char* what;
    bool hasCorps;
    std::int32_t color;
    const char* name, *icon, *colorText;
  };
  const Case cases[] = {
      {"own corps", true, 0x00FF10AB, "[[]b]Wolves", "Corps_Head_3", "00FF10AB"},
      {"a negative colour number", true, -1, "[[]b]Wolves", "Corps_Head_3", "FFFFFFFF"},
      {"no corps record", false, 0, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // myCorp is static, and the last case assigns none. It depends on a new rig starting without
    // the corps of the case before.
    ReadyRig rig;
    if (c.hasCorps) {
      CorpsManager::myCorp = std::make_shared<Corps>();
      CorpsManager::myCorp->corpsName = "[b]Wolves";
      CorpsManager::myCorp->CorpsIconIndex = 3;
      CorpsManager::myCorp->CorpsColor = c.color;
    }
    // With OutWar the countdown comes from LeftTime, here 65, and not from Begintime as in the
    // closed state.
    rig.slg().CurStatus = SlgStatus::OutWar;
    rig.slg().SlgIndex = 4;
    rig.slg().LeftTime(65);
    rig.open();
    SlgGetReady_Model& model = rig.model();
    EXPECT_TRUE(model.IsOpenProperty.get());
    EXPECT_TRUE(model.ShowCorpProperty.get());
    EXPECT_EQ(model.TimeProperty.get(), Player::getRemainTime(65)) << "the war countdown";
    EXPECT_EQ(model.CorpsNameProperty.get(), c.name);
    EXPECT_EQ(model.CorpsIconProperty.get(), c.icon);
    EXPECT_EQ(model.CorpsColorProperty.get(), c.colorText);
    EXPECT_EQ(model.CorpsIndexProperty.get(), "rank 4");
  }
}

// Two conditions must hold together: a zone other than 0, and position 1 for the player in the own
// corps. Zone 2 with position 2, or with no corps at all, still counts as a new player zone but
// gives no right to apply. The zone name is shown in every case.
TEST(GetReadyPanel, OnlyTheMasterOfANewPlayerZoneMayApplyToChange) {
  struct Case {
    std::int32_t zone;
    bool hasCorps;
    std::int16_t position;
    bool newZone, canApply;
  };
  const Case cases[] = {
      {0, true, 1, false, false},
      {2, true, 1, true, true},
      {2, true, 2, true, false},
      {2, false, 0, true, false},
  };
  for (const Case& c : cases) {
    ReadyRig rig;
    Player::player->ZoneIndex(c.zone);
    if (c.hasCorps) CorpsManager::myCorp = corpsWithMe(c.position);
    rig.open();
    EXPECT_EQ(rig.model().IsNewPlayerZoneProperty.get(), c.newZone) << c.zone << " " << c.position;
    EXPECT_EQ(rig.model().CanApplyChangeZoneProperty.get(), c.canApply) << c.zone << " " << c.position;
    EXPECT_EQ(rig.model().ZoneNameProperty.get(), Player::player->zoneName);
  }
}

TEST(GetReadyPanel, ChangeZoneApplicationIsSentOnlyOnConfirm) {
  ReadyRig rig;
  rig.open();
  // Refusing comes first, so the second pass also shows that a dismissed dialog does not block a
  // later application.
  for (const bool confirm : {false, true}) {
    rig.model().ApplyChangeZone();
    EXPECT_TRUE(rig.takeSent().empty()) << "the dialog first";
    // The dialog is fetched after ApplyChangeZone() in each pass, since that call is what puts it
    // up. The right button confirms and sends 3021/47, the left one sends nothing.
    Dialog_Model& dialog = *Corvane::UI::UITopManager::DialogView()->model;
    if (confirm) {
      dialog.rightButton();
    } else {
      dialog.leftButton();
    }
    EXPECT_EQ(rig.takeSent(), confirm ? std::vector<std::string>{"3021/47"} : std::vector<std::string>{}) << confirm;
  }
}

// The broadcast just stores the seconds. A routine of the shown panel lowers them once a second
// and writes the tip after each step, so the value 90 itself never appears in the tip: the first
// text is for 89.
TEST(GetReadyPanel, ZoneChangeTipCountsDownOncePerSecondAndStopsAtZero) {
  ReadyRig rig;
  SlgGetReady_View& view = rig.open();
  Messenger::Broadcast(EGameEvent::E_RefreshZone, 90);
  EXPECT_EQ(view.changeZoneTime, 90);
  EXPECT_EQ(rig.model().ChangeZoneTipProperty.get(), "") << "the tip waits for the routine's next step";
  // Just past one second and well short of two, so exactly one step is due: 90 becomes 89.
  rig.advance(1.05f);
  EXPECT_EQ(rig.model().ChangeZoneTipProperty.get(), "zone in " + Player::getShopTime(89));
  // 89 seconds are left and 95 pass, so a countdown without a floor would end below 0.
  rig.advance(95.0f);
  EXPECT_EQ(view.changeZoneTime, 0);
  EXPECT_EQ(rig.model().ChangeZoneTipProperty.get(), "zone in " + Player::getShopTime(0));
  // A marker text: if the routine still wrote the tip at 0, it would overwrite "kept" within these
  // two seconds.
  rig.model().ChangeZoneTipProperty.set("kept");
  rig.advance(2.0f);
  EXPECT_EQ(rig.model().ChangeZoneTipProperty.get(), "kept") << "at 0 the tip no longer changes";

  // Entering another panel hides this one, which ends both the listening and the routine. The two
  // are checked separately, because either could go on without the other.
  rig.manager->Enter(UiTag::Rules);
  Messenger::Broadcast(EGameEvent::E_RefreshZone, 30);
  EXPECT_EQ(view.changeZoneTime, 0) << "the hidden panel no longer listens";
  // The field is written directly, as broadcasts no longer reach the view. A routine still running
  // would bring 5 down within the two seconds.
  view.changeZoneTime = 5;
  rig.advance(2.0f);
  EXPECT_EQ(view.changeZoneTime, 5) << "nor counts";
}

// The level limit comes before the sign-up state: with limit 10 the button reads "level 10" in the
// locked colour whether or not the player has applied. A limit of 0 locks nothing, and the text
// then follows the applied flag.
TEST(GetReadyPanel, ApplyButtonFollowsTheLevelLimitAndTheSignUp) {
  struct Case {
    std::int32_t limit;
    bool applied;
    const char* text;
    const char* color;
  };
  const Case cases[] = {
      {0, false, "apply", SlgGetReady_Model::kApplyColor},
      {0, true, "applied", SlgGetReady_Model::kAppliedColor},
      {10, false, "level 10", SlgGetReady_Model::kLockedColor},
      {10, true, "level 10", SlgGetReady_Model::kLockedColor},
  };
  ReadyRig rig;
  rig.open();
  SlgGetReady_Model& model = rig.model();
  for (const Case& c : cases) {
    // The limit must be set before the broadcast, since handling the event is what rewrites the
    // button. The event carries the applied flag, then the total, then the signed-up count, so 30
    // and 7 are shown as "7/30".
    BattleManager::slgLimitLevel = c.limit;
    Messenger::Broadcast(EGameEvent::E_SLG_APPLY, c.applied, 30, 7);
    EXPECT_EQ(model.IsAppliedProperty.get(), c.applied);
    EXPECT_EQ(model.ApplyCountProperty.get(), "7/30");
    EXPECT_EQ(model.LeftBtnTextProperty.get(), c.text) << c.limit << " " << c.applied;
    EXPECT_EQ(model.LeftBtnColorProperty.get(), c.color) << c.limit << " " << c.applied;
  }
  BattleManager::slgLimitLevel = 10;
  // The last case left IsAppliedProperty true, yet the request goes out. The broadcast changes the
  // panel's property and not Slg's IsApply, which is the flag that holds back a second sign-up.
  model.SlgApply();
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5500/15"}) << "the command does not test the level";
}

// ShowEnd() reads CurStatus when it is called, so changing the status between the two calls is
// enough and the panel needs no refresh.
TEST(GetReadyPanel, EndButtonWaitsWhileTheCorpsIsOutOfARunningWar) {
  ReadyRig rig;
  rig.open();
  rig.slg().CurStatus = SlgStatus::OutWar;
  rig.model().ShowEnd();
  EXPECT_EQ(testing_support::takeBannerWarning(), "wait_to_slg_end");
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgGetReady);
  rig.slg().CurStatus = SlgStatus::End;
  rig.model().ShowEnd();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgVictory);
}

TEST(GetReadyPanel, BackLeavesTheBattleModeAndTheHistoryForTheHub) {
  std::vector<bool> statusBar;  // outlives the rig, which empties the hook
  ReadyRig rig;
  fleet_screen::statusBar.show = [&](bool shown) { statusBar.push_back(shown); };
  // Entering another panel first gives the history something to hold; without it the empty history
  // after Back() would prove nothing. This entry does not touch the status bar hook, whose record
  // holds just the two calls of the panel itself.
  rig.manager->Enter(UiTag::Rules);
  rig.open();
  ASSERT_FALSE(rig.manager->UIHistory.empty());
  BattleManager::battleMode = BattleType::SLG;
  rig.model().Back();
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_TRUE(rig.manager->UIHistory.empty());
  EXPECT_EQ(statusBar, (std::vector<bool>{false, true})) << "hidden while shown, back on leaving";
}

TEST(GetReadyPanel, MemberRowsAreRefreshedInPlaceWithTheirNamesEscaped) {
  ReadyRig rig;
  rig.open();
  // Builds a reply whose members differ in name and sign-up alone. The fixed values give the row
  // texts checked below: level 12 "LV12", portrait 4 "Head_4", position 2 "Icon_corps_lv2".
  auto list = [](std::vector<std::pair<const char*, bool>> members) {
    auto reply = std::make_shared<Proto::LOGIC_CLIENT_SIGNED_MEMBERS>();
    for (const auto& [name, signedUp] : members) {
      auto* member = reply->add_signed_member();
      member->set_name(name);
      member->set_level(12);
      member->set_portait(4);
      member->set_position(2);
      member->set_issign(signedUp);
    }
    return std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>(reply);
  };
  using Members = std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>;
  // The event goes straight to the panel instead of through a server reply, so the rows are
  // expected in the order of the list given.
  Messenger::Broadcast(EGameEvent::E_Get_SlgApplyList_RSP, Members(list({{"[00ff00]Ann", true}, {"Bo", false}, {"Cy", false}})));
  SlgGetReady_Model& model = rig.model();
  ASSERT_EQ(model.ApplyList.size(), 3u);
  // Holding the pointer keeps this row alive, so the later comparison cannot match a new row
  // placed at the old one's address.
  const std::shared_ptr<SlgApplyListItem> first = model.ApplyList.at(0);
  EXPECT_EQ(first->PlayerNameProperty.get(), "[[]00ff00]Ann");
  EXPECT_EQ(first->HeadIconProperty.get(), "Head_4");
  EXPECT_EQ(first->LevelProperty.get(), "LV12");
  EXPECT_EQ(first->CorpsPosIconProperty.get(), "Icon_corps_lv2");
  EXPECT_EQ(first->StateProperty.get(), "applied");
  EXPECT_EQ(first->StateColorProperty.get(), SlgApplyListItem::kSignedColor);
  EXPECT_EQ(model.ApplyList.at(1)->StateProperty.get(), "not applied");
  EXPECT_EQ(model.ApplyList.at(1)->StateColorProperty.get(), SlgApplyListItem::kUnsignedColor);

  // Three rows shrink to two: the surplus row goes, and the first object is filled with the new
  // member's values.
  Messenger::Broadcast(EGameEvent::E_Get_SlgApplyList_RSP, Members(list({{"Dee", false}, {"Eve", false}})));
  ASSERT_EQ(model.ApplyList.size(), 2u);
  EXPECT_EQ(model.ApplyList.at(0), first) << "the row object is reused";
  EXPECT_EQ(first->PlayerNameProperty.get(), "Dee");
  first->Refresh(nullptr);
  EXPECT_EQ(first->PlayerNameProperty.get(), "Dee") << "a null member leaves the row";

  // An empty reply is not ignored; it removes the rows left from the reply before.
  Messenger::Broadcast(EGameEvent::E_Get_SlgApplyList_RSP, Members(list({})));
  EXPECT_EQ(model.ApplyList.size(), 0u);
}

// The scripted war: the state before the war opens the panel, the sign-up and
// the member list come back through the map manager.
TEST(GetReadyPanel, SignUpRoadAgainstTheScriptedWar) {
  ReadyRig rig;
  testing_support::MapWarScript script;
  script.waitForOpening();
  // Answers one batch. std::exchange takes the requests out first, so whatever the replies cause
  // to be sent lands in the emptied list and waits for the next call. The zone request sent when
  // the first reply opens the panel is therefore handled, without an answer, in the second call.
  const auto serve = [&] {
    std::vector<std::string> answered;
    for (const testing_support::MapRequest& request : std::exchange(rig.sent, {})) {
      testing_support::ServerRequest asked;
      asked.mainId = request.main;
      asked.subId = request.sub;
      for (const auto& frame : script.answer(asked)) {
        // The four leading bytes of a frame are not part of the payload. The payload starts with
        // the message number, low byte first: 183 and 15 give 183 + 15 * 256 = 4023. It has to be
        // read before the payload is moved away.
        std::vector<std::uint8_t> payload(frame.begin() + 4, frame.end());
        answered.push_back(std::to_string(request.main) + "/" + std::to_string(request.sub) + " -> " +
                           std::to_string(payload[0] | (payload[1] << 8)));
        testing_support::deliverMapReply(std::move(payload));
      }
    }
    return answered;
  };
  // Nothing enters the panel by hand here: the reply to this request opens it, so the model can be
  // fetched only after serve().
  SlgManager::Find()->GetSlgState(false);
  EXPECT_EQ(serve(), std::vector<std::string>{"5500/9 -> 4023"});
  ASSERT_EQ(rig.manager->currentTag, UiTag::SlgGetReady);
  SlgGetReady_Model& model = rig.model();
  EXPECT_FALSE(model.IsOpenProperty.get());
  EXPECT_EQ(model.TimeProperty.get(), Player::getRemainTime(testing_support::MapWarScript::kOpensIn));
  EXPECT_EQ(model.NextTimeProperty.get(), "[[]ffcc00]Monday[[]-] 20:00");
  EXPECT_EQ(model.ApplyCountProperty.get(), "2/30");
  EXPECT_FALSE(model.IsAppliedProperty.get());

  // Both requests are sent before either is answered, so the replies arrive in that order and the
  // list's counts overwrite those of the sign-up.
  model.SlgApply();
  model.LookOver();
  EXPECT_EQ(serve(), (std::vector<std::string>{"5500/15 -> 1365", "5500/16 -> 1367"})) << "the zone request goes unanswered";
  EXPECT_TRUE(model.IsAppliedProperty.get());
  EXPECT_EQ(model.ApplyCountProperty.get(), "2/30") << "the list's counts come last";
  EXPECT_EQ(model.MemberCountProperty.get(), "applied2/30");
  // The names are read from the rows, so they are already escaped: the second one shows its colour
  // tag as text.
  std::vector<std::string> rows;
  for (const auto& row : model.ApplyList.items()) rows.push_back(row->PlayerNameProperty.get());
  EXPECT_EQ(rows, (std::vector<std::string>{"pilot", "[[]ff0000]Red", "Idle"}));
}

}  // namespace
