// The test package's templates of the season settlement, season award and
// match daily missions pop-ups: each opens through its opener with the parts
// its view finds, and its close button closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ProgressBar.h"
#include "social/matching/POP_MatchAward_View.h"
#include "social/matching/POP_MatchSeasonInfo.h"
#include "social/rankings/POP_MatchMission_View.h"
#include "tests/social/matching/MatchPopupRig.h"

namespace {

using match_popup_testing::MatchPopupRig;

// One rig serves the three pop-ups in turn. A pop-up that is not made ends the whole test, so the
// cases after it do not run; the other checks let the loop go on.
TEST(MatchPopupPackage, EachTemplateOpensWithItsPartsAndClosesByItsButton) {
  MatchPopupRig rig;
  struct Case {
    std::string name;
    std::function<void()> open;
    std::function<bool(plat::GameObject&)> parts;
    // Child names pressed in order, a frame after each. The season settlement lists "Close" twice:
    // the second press looks the button up by its path again, so the pop-up has to outlast the
    // first.
    std::vector<std::string> closePresses;
  };
  // One empty settlement gives the season page something to show; the other two openers get empty
  // lists.
  auto settle = std::make_shared<const Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO>();
  const std::vector<Case> cases{
      {"POP_MatchSeasonInfo", [&] { MatchingManager::CreateSeasonInfoPage({settle}); },
       [](plat::GameObject& o) { return o.GetComponent<POP_MatchSeasonInfo>()->m_center.get() != nullptr; },
       {"Close", "Close"}},
      {"POP_MatchAward_View", [] { MatchingManager::CreateMatchAwardView({}); },
       [](plat::GameObject& o) { return o.GetComponent<POP_MatchAward_View>()->m_slider.get() != nullptr; },
       {"ClosePage"}},
      {"POP_MatchMission_View", [] { MatchingManager::CreateMatchMissionView({}); },
       [](plat::GameObject& o) { return o.GetComponent<POP_MatchMission_View>() != nullptr; }, {"ClosePage"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.removeTemplate(c.name);
    c.open();
    rig.frame();
    // The instance is looked up under the UI root by its template name plus "(Clone)", and the
    // same path is looked up after the last press, when it must be gone.
    plat::GameObject* made = rig.h.engine().Find("UIRoot/" + c.name + "(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(c.parts(*made));
    for (const std::string& button : c.closePresses) {
      EXPECT_TRUE(rig.ui.click("UIRoot/" + c.name + "(Clone)/" + button));
      rig.frame();
    }
    EXPECT_EQ(rig.h.engine().Find("UIRoot/" + c.name + "(Clone)"), nullptr);
  }
}

}  // namespace
