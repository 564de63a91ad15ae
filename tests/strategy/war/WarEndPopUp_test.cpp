/*
 * Checks the pop-up that ends a war: which requests it sends on showing, which panel it closes
 * into, and when it lets itself be closed. Each test writes the panel history and the war status
 * by hand, jumps to the pop-up, advances the clock past its first second and closes it. The target
 * depends on the panel behind it and, for some of those panels, on the status at showing or at
 * closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "strategy/war/POP_SlgEnd_View.h"
#include "tests/strategy/war/WarPanelRig.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::ids;
using testing_support::WarPanelRig;

// Turns the collected requests into "main/sub" texts in sending order, so a whole sequence can be
// compared at once.
std::vector<std::string> sentIds(const WarPanelRig& rig) {
  std::vector<std::string> out;
  for (const auto& request : rig.sent) out.push_back(ids(request));
  return out;
}

TEST(WarEndPopUp, ClosesIntoThePanelItsHistoryAndTheWarStatusChoose) {
  struct Case {
    const char* what;
    std::vector<UiTag> history;
    SlgStatus status;       // when shown
    // Set after the pop-up is shown. From the hub, a war still on at showing closes into the main
    // screen even if it has ended by then; from the map, this later status decides.
    SlgStatus statusAtExit;
    std::vector<std::string> requests;  // after the map's leave, 5500/2
    UiTag closedInto;
  };
  const Case cases[] = {
      {"entered from the main screen", {UiTag::MainScreen}, SlgStatus::End, SlgStatus::End, {}, UiTag::MainScreen},
      {"from the sign-up panel", {UiTag::SlgGetReady}, SlgStatus::InWar, SlgStatus::InWar, {}, UiTag::SlgGetReady},
      {"from the hub, corps out", {UiTag::Expedition_View}, SlgStatus::OutWar, SlgStatus::OutWar, {}, UiTag::SlgGetReady},
      {"from the hub, war settled", {UiTag::Expedition_View}, SlgStatus::End, SlgStatus::End, {"5500/10"},
       UiTag::SlgVictory},
      {"from the hub, war on: nothing decided", {UiTag::Expedition_View}, SlgStatus::InWar, SlgStatus::End, {},
       UiTag::MainScreen},
      {"from the map, settled by closing", {UiTag::SLG}, SlgStatus::InWar, SlgStatus::End, {"5500/9"},
       UiTag::SlgVictory},
      {"from the map, still out at closing", {UiTag::SLG}, SlgStatus::InWar, SlgStatus::OutWar, {"5500/9"},
       UiTag::SlgGetReady},
      {"no panel behind it", {}, SlgStatus::End, SlgStatus::End, {}, UiTag::MainScreen},
  };
  for (const Case& c : cases) {
    // A new rig for each case keeps requests, history and the remembered target of one case out of
    // the next.
    WarPanelRig rig;
    rig.slg().CurSlgType = SlgType::Slg3V3War;
    rig.slg().CurStatus = c.status;
    rig.manager->UIHistory = c.history;
    rig.manager->Jump(UiTag::POP_SlgEnd);
    auto* popUp = rig.view<POP_SlgEnd_View>(UiTag::POP_SlgEnd);
    ASSERT_NE(popUp, nullptr);
    std::vector<std::string> expected = {"5500/2"};
    // The case's own requests go in front, so {"5500/9"} is expected as 5500/9 followed by 5500/2.
    expected.insert(expected.begin(), c.requests.begin(), c.requests.end());
    EXPECT_EQ(sentIds(rig), expected) << c.what << ": the leave is always 5500/2";
    EXPECT_EQ(rig.slg().CurSlgType, SlgType::None);

    rig.slg().CurStatus = c.statusAtExit;
    // Passes the one-second lock; a close before that would be ignored.
    rig.advance(1.1f);
    (*popUp->m_model->FindCommand("Close"))();
    EXPECT_EQ(rig.manager->currentTag, c.closedInto) << c.what;
    EXPECT_FALSE(popUp->m_model->UIState()) << c.what;
  }
}

TEST(WarEndPopUp, LockedForItsFirstSecondAndShowsTheCorps) {
  WarPanelRig rig;
  plat::ui::Localization::SetTable(plat::ui::Localization::language(), {{"slgindex", "No.{0}"}});
  auto corps = std::make_shared<Corps>();
  // The name contains a markup tag, so the label text has to differ from the raw name once it is
  // escaped.
  corps->corpsName = "[b]Home";
  CorpsManager::myCorp = corps;
  rig.slg().SlgIndex = 3;
  rig.manager->UIHistory = {UiTag::SlgGetReady};
  rig.manager->Jump(UiTag::POP_SlgEnd);
  auto* popUp = rig.view<POP_SlgEnd_View>(UiTag::POP_SlgEnd);
  ASSERT_NE(popUp, nullptr);
  ASSERT_TRUE(popUp->indexlabel && popUp->corpslabel);
  EXPECT_EQ(popUp->indexlabel->text, "No.3");
  EXPECT_NE(popUp->corpslabel->text, corps->corpsName) << "the name is escaped";

  // Both ways out are tried inside the lock, at 0 and at 0.5 seconds. The next step brings the
  // total to 1.1 seconds, and the same Exit then works.
  popUp->back();
  rig.advance(0.5f);
  popUp->Exit();
  EXPECT_EQ(rig.manager->currentTag, UiTag::POP_SlgEnd) << "not closable yet";
  rig.advance(0.6f);
  popUp->Exit();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgGetReady);
  EXPECT_EQ(popUp->m_model->nextUI, UiTag::SlgGetReady);

  // nextUI survives to the next showing: an empty history keeps it.
  rig.manager->UIHistory.clear();
  rig.manager->Jump(UiTag::POP_SlgEnd);
  // The lock applies to each showing, so the time has to pass again before this second close.
  rig.advance(1.1f);
  popUp->Exit();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgGetReady);
}

}  // namespace
