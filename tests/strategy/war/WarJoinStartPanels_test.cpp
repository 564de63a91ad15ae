// The war's join and start panels over their templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "player/corps/CorpsManager.h"
#include "strategy/war/SLGJoinWar_View.h"
#include "strategy/war/SLGStartWar_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/CorpsRecords.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::WarPanelRig;
using StartModel = SLGStartWar_Model;

// Takes exactly the three values the start conditions look at, so a case can sit on a limit or one
// below it.
std::shared_ptr<Corps> corpsOf(std::int16_t level, std::size_t members, std::int32_t crystal) {
  auto corps = std::make_shared<Corps>();
  corps->level = level;
  for (std::size_t i = 0; i < members; ++i) corps->memberList.push_back(testing_support::memberOf("m" + std::to_string(i)));
  corps->stockCrystal = crystal;
  return corps;
}

// Each condition's mark, mark tint and label colour, then the start button.
std::vector<std::string> shown(const StartModel& m) {
  // The order has to match the lists joined by expect: level, members, crystal, with three values
  // each, and the button last.
  return {m.corplvProperty.get(),     m.pointColorProperty.get(),       m.corpLab_colorProperty.get(),
          m.corpMemberProperty.get(), m.pointMembercolorProperty.get(), m.memberLab_colorProperty.get(),
          m.crystalProperty.get(),    m.pointCrystalProperty.get(),     m.crystaLab_colorProperty.get(),
          m.startBtnProperty.get()};
}

// The limits are inclusive: level 5, 25 members and 1000 crystal pass, while 4, 24 and 999 each
// fail alone and leave the other two marks as met.
TEST(WarStartPanel, EachConditionIsJudgedOnItsOwnAndAnyFailureGreysTheButton) {
  // Red has two meanings here. On a mark or label it stands for a failed condition, but on the
  // button it is the colour for all conditions met; gray is the failed one.
  const std::vector<std::string> met = {StartModel::kMetMark, StartModel::greenColor, StartModel::defalutLabColor};
  const std::vector<std::string> failed = {StartModel::kFailedMark, StartModel::redColor, StartModel::redColor};
  const auto expect = [](const std::vector<std::string>& level, const std::vector<std::string>& members,
                         const std::vector<std::string>& crystal, const char* button) {
    std::vector<std::string> all = level;
    all.insert(all.end(), members.begin(), members.end());
    all.insert(all.end(), crystal.begin(), crystal.end());
    all.emplace_back(button);
    return all;
  };
  struct Case {
    const char* what;
    std::shared_ptr<Corps> corps;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"5, 25, 1000", corpsOf(5, 25, 1000), expect(met, met, met, StartModel::redColor)},
      {"level 4", corpsOf(4, 25, 1000), expect(failed, met, met, StartModel::grayColor)},
      {"24 members", corpsOf(5, 24, 1000), expect(met, failed, met, StartModel::grayColor)},
      {"999 crystal", corpsOf(5, 25, 999), expect(met, met, failed, StartModel::grayColor)},
      {"no corps record", nullptr, expect(failed, failed, failed, StartModel::grayColor)},
  };
  for (const Case& c : cases) {
    WarPanelRig rig;
    // The corps is set before the panel is entered because the conditions are judged at that
    // moment. Without a record all three count as failed.
    CorpsManager::myCorp = c.corps;
    rig.manager->Enter(UiTag::SlgStartWar);
    auto* view = rig.view<SLGStartWar_View>(UiTag::SlgStartWar);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->model->UIState());
    EXPECT_EQ(shown(*view->model), c.marks) << c.what;
  }
}

TEST(WarStartPanel, ChecksOnEachShowOnlyAndItsButtonsSendNothing) {
  WarPanelRig rig;
  // Just the level is too low, so raising it later is enough to turn the button.
  CorpsManager::myCorp = corpsOf(4, 30, 5000);
  // Entered first so that Back has a panel to return to.
  rig.manager->Enter(UiTag::SlgGetReady);
  rig.manager->Enter(UiTag::SlgStartWar);
  auto* view = rig.view<SLGStartWar_View>(UiTag::SlgStartWar);
  StartModel& model = *view->model;
  ASSERT_NE(view->content.get(), nullptr);
  ASSERT_NE(view->line.get(), nullptr);
  EXPECT_EQ(view->line->height, view->content->height) << "the line as high as the text";
  EXPECT_EQ(model.startBtnProperty.get(), StartModel::grayColor);

  // Discards what entering the panels may have sent, so the next check covers the button alone.
  rig.takeSent();
  const std::vector<std::string> before = shown(model);
  // Changes the record the panel was judged on, so equal marks afterwards mean that neither the
  // change nor the button triggered a new check.
  CorpsManager::myCorp->level = 6;
  model.SendJoinWar();
  EXPECT_TRUE(rig.takeSent().empty());
  EXPECT_EQ(shown(model), before) << "the marks do not follow the corps while shown";

  model.Back();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgGetReady);
  // Level 6, 30 members and 5000 crystal meet all conditions, and showing the panel again is what
  // makes that visible.
  rig.manager->Enter(UiTag::SlgStartWar);
  EXPECT_EQ(model.startBtnProperty.get(), StartModel::redColor) << "checked afresh";
}

TEST(WarJoinPanel, RulesDoNothingAndBackGoesOnePanelBack) {
  WarPanelRig rig;
  rig.manager->Enter(UiTag::SlgGetReady);
  rig.manager->Enter(UiTag::SlgJoinWar);
  auto* view = rig.view<SLGJoinWar_View>(UiTag::SlgJoinWar);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->model->UIState());
  // Empties the list first, so a request from opening the panel is not taken for one from
  // PopRules.
  rig.takeSent();
  view->model->PopRules();
  EXPECT_TRUE(rig.takeSent().empty());
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgJoinWar);

  view->adjustLine();
  // The height adjustLine works with can be seen through the log: one error entry has to contain
  // the content's height as text.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, std::to_string(view->content->height)), 1);

  view->model->Back();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SlgGetReady);
  EXPECT_FALSE(view->model->UIState());
}

}  // namespace
