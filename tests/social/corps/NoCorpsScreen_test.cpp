/*
 * Drives the no-corps panel through its list, joining, search, language filter and ways back. A
 * test builds a rig, opens the panel in a mode, plays the server's part by broadcasting reply
 * events, steps frames, and then reads the model, the widgets and the recorded requests. The corps
 * list, the player's corps and the player are static, so rigs are used one after another and never
 * overlap. Reading the requests with takeSent also empties the record, so many tests call it once
 * just to discard what the opening sent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "social/corps/NoCorps_View.h"
#include "tests/social/corps/NoCorpsRig.h"
#include "ui/shell/ShellServices.h"

namespace {

using testing_support::CorpsRowSpec;
using testing_support::NoCorpsRig;
using Corvane::UI::UiTag;

// Twelve corps over three levels, in arrival order.
std::vector<CorpsRowSpec> twelveCorps() {
  // The levels are mixed so that sorting has to move rows, and each level occurs four times so
  // that ties show whether the sort is stable.
  std::vector<CorpsRowSpec> rows;
  const std::int16_t levels[] = {1, 3, 2, 3, 1, 2, 2, 3, 1, 1, 3, 2};
  const std::uint8_t conditions[] = {1, 2, 3, 7};
  const std::int32_t zones[] = {0, 1, 3};
  for (int i = 0; i < 12; ++i) {
    // The conditions and zones repeat at different lengths. For i = 5 the row is c5 with level 2,
    // condition 2 and zone 3.
    rows.push_back({"c" + std::to_string(i), levels[i], conditions[i % 4], zones[i % 3]});
  }
  return rows;
}

TEST(NoCorpsScreen, OpeningAsksForTheListAndFillsFiveRowsAFrameHighestLevelFirst) {
  NoCorpsRig rig;
  NoCorps_View& view = rig.open(NoCorps_Model::STATE_SEARCH);
  NoCorps_Model& m = *view.model;
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/1"}));
  EXPECT_TRUE(m.IsDesendProperty.get());
  EXPECT_EQ(m.PlayerZoneProperty.get(), Player::player->zoneName);
  EXPECT_EQ(m.CorpsLocations.size(), 15u);
  EXPECT_EQ(m.Locations.size(), 15u);

  rig.listArrives(twelveCorps());
  // The first size is taken before any frame is stepped, so the reply itself must already place
  // the first five rows. The frames then add five, two and none.
  std::vector<std::size_t> batches{m.CorpsList.size()};
  for (int frame = 0; frame < 3; ++frame) {
    rig.frame();
    batches.push_back(m.CorpsList.size());
  }
  EXPECT_EQ(batches, (std::vector<std::size_t>{5, 10, 12, 12}));
  EXPECT_FALSE(view.loadingCorpList());
  // Stable: arrival order among equal levels.
  EXPECT_EQ(rig.rowUids(), (std::vector<std::string>{"c1", "c3", "c7", "c10", "c2", "c5", "c6", "c11", "c0", "c4",
                                                     "c8", "c9"}));

  // The first row was selected without a tap, and its details show.
  EXPECT_TRUE(m.SelectAnyCorpsProperty.get());
  EXPECT_EQ(m.CorpsList.selectedIndex(), 0);
  EXPECT_TRUE(m.CorpsList.at(0)->IsSelectedProperty.get());
  EXPECT_EQ(rig.ui.text(std::string(NoCorpsRig::kPanel) + "/Layout/infoBox/Name"), "Name c1");
  // These details belong to c1, whose condition is 2 and whose location is the 3 that corpsRow
  // gives every row.
  EXPECT_EQ(m.SelectJoinTypeProperty.get(), "<Corps_condition_needAgree>");
  EXPECT_EQ(m.SelectLocationProperty.get(), "<lan3>");
  EXPECT_EQ(m.CropsZoneProperty.get(), m.CorpsList.at(0)->corps->corpsZoneName);

  const auto& first = *m.CorpsList.at(0);
  EXPECT_EQ(first.CorpsPopProperty.get(), "12/50");
  EXPECT_EQ(first.CorpsIconProperty.get(), "Corps_Head_1");
  EXPECT_EQ(first.CorpsLangProperty.get(), "<lan3>");

  // Each press reverses the order. Ascending, c0 comes first as the earliest arrival of level 1;
  // the second press brings back c1. Three frames are enough to refill twelve rows in batches of
  // five.
  ASSERT_TRUE(rig.press("SortCorps"));
  rig.h.frames(3);
  EXPECT_EQ(rig.rowUids().front(), "c0");
  ASSERT_TRUE(rig.press("SortCorps"));
  rig.h.frames(3);
  EXPECT_EQ(rig.rowUids().front(), "c1");
}

TEST(NoCorpsScreen, AShorterReloadReusesTheRowsTrimsTheRestAndSelectsTheFirst) {
  NoCorpsRig rig;
  NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
  rig.listArrives(twelveCorps());
  rig.h.frames(3);
  // Kept from before the reload, so that the row objects can be compared by identity afterwards.
  const auto reused = m.CorpsList.items();
  // Index 8 is c0, because four rows of level 3 and four of level 2 come before it.
  ASSERT_TRUE(rig.ui.selectRow(std::string(NoCorpsRig::kPanel) + "/Layout/cropListBox/corpsListBox/Grid", 8));
  EXPECT_EQ(m.CorpsList.selectedIndex(), 8);
  EXPECT_EQ(m.SelectCorpsNameProperty.get(), "Name c0");
  EXPECT_FALSE(reused[0]->IsSelectedProperty.get());

  // The levels 2, 5 and 1 arrive unsorted, so the shown order n1, n0, n2 proves that a reload
  // sorts as well.
  rig.listArrives({{"n0", 2}, {"n1", 5}, {"n2", 1}});
  rig.h.frames(2);
  ASSERT_EQ(m.CorpsList.size(), 3u);
  // The first three row objects stay and only take on new corps; the other nine are removed.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m.CorpsList.at(i), reused[i]) << i;
  EXPECT_EQ(rig.rowUids(), (std::vector<std::string>{"n1", "n0", "n2"}));
  EXPECT_EQ(m.CorpsList.selectedIndex(), 0);
  EXPECT_EQ(m.SelectCorpsNameProperty.get(), "Name n1");
  EXPECT_TRUE(reused[0]->IsSelectedProperty.get());

  // An empty list: no selection, the details keep their last text.
  rig.listArrives({});
  // No frame is stepped here: an empty reply clears the rows and the selection during the
  // broadcast.
  EXPECT_TRUE(m.CorpsList.empty());
  EXPECT_FALSE(m.SelectAnyCorpsProperty.get());
  EXPECT_EQ(m.SelectCorpsNameProperty.get(), "Name n1");
}

TEST(NoCorpsScreen, JoinStatesFollowTheConditionAndAReusedRowDropsItsOldState) {
  NoCorpsRig rig;
  NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
  // The levels fall from 5 to 1, so sorting keeps the arrival order and the states below line up
  // with this list. The last row is open to all but already applied to, and the applied flag wins
  // over its condition.
  rig.listArrives({{"open", 5, 1}, {"agree", 4, 2}, {"closed", 3, 3}, {"odd", 2, 7}, {"sent", 1, 1, 2, 0, 0, true}});
  rig.frame();
  std::vector<std::int32_t> states;
  for (const auto& row : m.CorpsList.items()) states.push_back(row->JoinStateProperty.get());
  // A closed corps still shows the apply button; the refusal comes only when it is pressed, as the
  // next test shows. The unknown condition 7 is treated like one that needs approval.
  EXPECT_EQ(states, (std::vector<std::int32_t>{CorpsButton::STATE_JOIN, CorpsButton::STATE_APPLY, CorpsButton::STATE_APPLY,
                                               CorpsButton::STATE_APPLY, CorpsButton::STATE_APPLIED}));
  EXPECT_TRUE(rig.log.contains("show applideTrue"));

  // The row that showed an open corps now shows one of an unknown condition.
  rig.listArrives({{"odd2", 5, 9}});
  // This row object showed the join state for "open". If the state were set only for known
  // conditions, it would still show it here.
  EXPECT_EQ(m.CorpsList.at(0)->JoinStateProperty.get(), CorpsButton::STATE_APPLY);
  EXPECT_EQ(m.SelectJoinTypeProperty.get(), "<Corps_condition_nolimit>");
}

TEST(NoCorpsScreen, ApplyingChecksClosedLevelHonourThenZoneInThatOrder) {
  struct Case {
    const char* name;
    CorpsRowSpec corps;
    const char* warning;
    const char* dialog;
    bool sentAtOnce;
  };
  // The player has level 3, honour 2 and zone 2. Each refused case but the last also breaks a
  // later rule, which proves the order: the closed corps asks for level 50 and honour 9 as well.
  // Limits equal to the player's values pass, as in "same zone" with 3 and 2.
  const Case cases[] = {
      {"closed before level", {"a", 1, 3, 2, 50, 9}, "noJoin", "", false},
      {"level", {"a", 1, 2, 2, 4, 9}, "not_enough_level", "", false},
      {"honour", {"a", 1, 2, 2, 3, 3}, "not_enough_honorlevel", "", false},
      {"same zone", {"a", 1, 2, 2, 3, 2}, "", "", true},
      {"later zone", {"a", 1, 1, 3}, "", "", true},
      {"conquered zone", {"a", 1, 1, 0}, "", "Tip_JoinConquerCorps_Confirm", false},
      {"earlier new zone", {"a", 1, 1, 1}, "", "Tip_JoinPreNewCorps_Confirm", false},
  };
  for (const Case& c : cases) {
    NoCorpsRig rig;
    NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
    // The level 9 row sorts to the top and is selected first, so pressing row 1 also proves that
    // applying moves the selection to the pressed row.
    rig.listArrives({{"other", 9}, c.corps});
    rig.frame();
    rig.takeSent();
    ASSERT_TRUE(rig.pressCorpsRow(1)) << c.name;
    EXPECT_EQ(m.CorpsList.selectedIndex(), 1) << c.name;
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.name;
    // Checked before the dialog is confirmed: a corps in an earlier zone must send nothing until
    // the player agrees.
    EXPECT_EQ(rig.takeSent(), c.sentAtOnce ? std::vector<std::string>{"3021/3"} : std::vector<std::string>{}) << c.name;
    // Reading the text also confirms the dialog, which is what releases the request checked below.
    // Without a dialog the text is empty.
    const std::string dialog = NoCorpsRig::dialogText(true);
    EXPECT_EQ(dialog, c.dialog[0] ? Corvane::UI::Localize(c.dialog) : "") << c.name;
    if (c.dialog[0]) {
      ASSERT_EQ(rig.requests.sent.size(), 1u) << c.name;
      // CD 0B is 0x0BCD, the main id 3021 with its low byte first; then come sub id 3, the length
      // 1 and the letter a.
      EXPECT_EQ(testing_support::requestHex(rig.requests.sent.back()), "CD 0B 03 01 61") << c.name;
    }
  }
}

TEST(NoCorpsScreen, TheApplyReplyMarksTheLastSelectedRowOnlyWhileItLives) {
  NoCorpsRig rig;
  NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
  rig.listArrives({{"a", 3, 2}, {"b", 2, 2}});
  rig.frame();
  ASSERT_TRUE(rig.pressCorpsRow(1));
  // The reply carries a flag and a corps name but no uid, so the row to mark is the one pressed
  // last. With false the application is pending and the panel stays; with true, further down, the
  // corps screen opens.
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_RSP, false, std::string("[ff0000]B"));
  EXPECT_EQ(m.ApplyCorpsNameProperty.get(), "[[]ff0000]B");
  EXPECT_EQ(m.CorpsList.at(1)->JoinStateProperty.get(), CorpsButton::STATE_APPLIED);
  EXPECT_EQ(m.CorpsList.at(0)->JoinStateProperty.get(), CorpsButton::STATE_APPLY);
  // A row already applied to shows no apply button.
  EXPECT_FALSE(rig.pressCorpsRow(1));

  // The rows are gone when a late reply arrives.
  ASSERT_TRUE(rig.pressCorpsRow(0));
  // The pressed row is removed before its reply comes. The reply must still set the name without
  // touching a row that is gone.
  rig.listArrives({});
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_RSP, false, std::string("A"));
  EXPECT_EQ(m.ApplyCorpsNameProperty.get(), "A");

  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_RSP, true, std::string("A"));
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);
}

TEST(NoCorpsScreen, AJoinPushOpensTheCorpsScreenAndNoCorpsStaysOutOfTheHistory) {
  NoCorpsRig rig;
  rig.open(NoCorps_Model::STATE_SEARCH);
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_MEJOIN);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);
  // Going back from the corps screen skips the no-corps panel, which would be out of place once
  // the player has joined.
  rig.manager->Back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  // Hidden, the panel hears nothing.
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_MEJOIN);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
}

TEST(NoCorpsScreen, SearchSendsTheListRequestForAnEmptyTextAndTheSearchOtherwise) {
  NoCorpsRig rig;
  NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
  rig.takeSent();
  ASSERT_TRUE(rig.press("Search"));
  EXPECT_TRUE(m.InSearchProperty.get());
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/1"}));
  // The search flag stays on until a reply arrives. The list reply ends it here, and the search
  // reply ends it below, so both events have to clear it.
  rig.listArrives({});
  EXPECT_FALSE(m.InSearchProperty.get());

  // Entering the text sends the search by itself, without a press of the button.
  ASSERT_TRUE(rig.ui.type(std::string(NoCorpsRig::kPanel) + "/Layout/cropListBox/Top/search", "Nova", true));
  EXPECT_EQ(m.SearchStrProperty.get(), "Nova");
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  // Sub id 0D is 13, 04 is the length of the text, and the last four bytes are Nova in ASCII.
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent.back()), "CD 0B 0D 04 4E 6F 76 61");
  Messenger::Broadcast(EGameEvent::E_CORPS_SEARCH_CORPS);
  EXPECT_FALSE(m.InSearchProperty.get());
}

TEST(NoCorpsScreen, TheLanguageFilterIsChosenOncePerOpening) {
  NoCorpsRig rig;
  NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
  rig.takeSent();
  ASSERT_TRUE(rig.press("ShowLanguage"));
  EXPECT_TRUE(m.ShowLanguageListProperty.get());
  ASSERT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/38"}));
  // Without a corps the filter starts at language 1, which is entry 0 of the list. Languages count
  // from 1 and rows from 0, so row 4 below selects language 5.
  EXPECT_EQ(m.filterLocationIndex, 1);
  EXPECT_TRUE(m.CorpsLocations.at(0)->Toggle());
  ASSERT_TRUE(rig.pressRow(NoCorpsRig::kLanguageList, 4, "Select"));
  EXPECT_EQ(m.filterLocationIndex, 5);
  EXPECT_FALSE(m.CorpsLocations.at(0)->Toggle());
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent.back()), "CD 0B 26 05");
  rig.takeSent();
  // Two calls flip the list and flip it back, so one of them shows it again. Neither sends a
  // request, because this opening has already made its choice.
  m.ShowLanguage();
  m.ShowLanguage();
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{}));

  // Another opening, now with a corps of language 15.
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_FALSE(m.ShowLanguageListProperty.get());
  CorpsManager::myCorp = testing_support::corpsRow({"mine"});
  // Replaces the 3 set by corpsRow with a value that neither the default nor the earlier choice
  // could produce. The request below must end in 0F, which is 15.
  CorpsManager::myCorp->Location = 15;
  rig.open(NoCorps_Model::STATE_SEARCH);
  rig.takeSent();
  m.ShowLanguage();
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent.back()), "CD 0B 26 0F");
}

TEST(NoCorpsScreen, AnOpeningArgumentThatIsNoModeKeepsTheModeWithAWarning) {
  NoCorpsRig rig;
  // The argument is a string and not a 32-bit integer, so it is ignored: the panel stays in its
  // search mode and still asks for the list.
  rig.manager->Enter(UiTag::NoCorps, {std::string("3")});
  rig.frame();
  EXPECT_EQ(rig.model().MyUIState(), NoCorps_Model::STATE_SEARCH);
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/1"}));
  EXPECT_TRUE(rig.log.contains("not a 32-bit mode"));
}

TEST(NoCorpsScreen, BackLeavesEachModeItsOwnWay) {
  {
    // Each block has its own rig, which is gone before the next one sets up the shared static
    // state again.
    NoCorpsRig rig;
    rig.open(NoCorps_Model::STATE_SEARCH);
    rig.listArrives({{"a"}});
    NoCorps_Model& m = rig.model();
    // Entering the create mode gives Clear more than the corps list to empty. The mode is then set
    // back by hand, so that back is tested from the search mode.
    m.CreateCorps();
    m.MyUIStateProperty.set(NoCorps_Model::STATE_SEARCH);
    rig.manager->GetView<NoCorps_View>(UiTag::NoCorps)->Clear();
    EXPECT_TRUE(m.CorpsList.empty() && m.Locations.empty() && m.IconList.empty() && m.Conditions.empty() &&
                m.CheckPointList.empty());
    // Clear leaves the language filter's entries in place, unlike the five lists above.
    EXPECT_EQ(m.CorpsLocations.size(), 15u);
    rig.manager->GetView<NoCorps_View>(UiTag::NoCorps)->back();
    rig.frame();
    EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  }
  {
    NoCorpsRig rig;
    NoCorps_View& view = rig.open(NoCorps_Model::STATE_SEARCH);
    view.model->CreateCorps();
    rig.takeSent();
    // From the create mode, back returns to the search inside the same panel and asks for no new
    // list.
    view.back();
    EXPECT_EQ(view.model->MyUIState(), NoCorps_Model::STATE_SEARCH);
    EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
    EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{}));
  }
  {
    NoCorpsRig rig;
    // The edit mode works on the player's own corps, so one is set before the panel opens.
    CorpsManager::myCorp = testing_support::corpsRow({"mine"});
    NoCorps_View& view = rig.open(NoCorps_Model::STATE_EDIT);
    rig.takeSent();
    view.back();
    rig.frame();
    // Leaving the edit mode sends this one request and opens the corps screen instead of returning
    // to the search.
    EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/8"}));
    EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);
  }
}

}  // namespace
