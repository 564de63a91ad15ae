/*
 * Tests the blueprint info panel by opening the view with its model and reading back what the
 * lists show. A rig edits a few blueprint rows, starts the UI and attaches the view; a test then
 * puts a blueprint into the model, shows the panel and compares colours, texts and icons row by
 * row. Selecting another entry of the grade list refills the attribute and skill lists. The last
 * test leaves that rig aside and drives the skill list's drag start and finish on a hand-built
 * object tree.
 */
#include "platform/ui/Localization.h"
#include "strategy/blueprints/InfoPanel_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Units.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "tests/support/Harness.h"
#include "tests/support/UiRig.h"

namespace {

using namespace testing_support;

// The destructor body runs before the members are destroyed, so stop() ends the UI while the
// tables in `blueprints` are still alive. `panel` is a plain pointer to a component made in the
// constructor and is not freed here.
class InfoRig : public UiRig {
 public:
  InfoRig() {
    // The cast strips const so that the table's own rows can be altered in place. The edits come
    // before start() and before the view exists, so the panel meets the changed rows from its
    // first show.
    auto edit = [this](std::int16_t sid) { return std::const_pointer_cast<Blueprint>(blueprints.tables->blueMapsSample.get(sid)); };
    auto four = edit(104);
    four->attack = "100,200;1";
    four->attackSpeed = "0.05,0.1;2";
    four->weaponEffects = "30011,30031,30041";
    edit(106)->weaponEffects = "30031,30011";
    // {1} and {2} take the lower and upper bound, {0} the attribute's name. The names themselves
    // have no entry here, which is why the expected texts contain bare keys such as
    // BlueprintPropertyAtk.
    plat::ui::Localization::SetTable("EN",
                                     {{"BlueprintPropertyDes", "{1} - {2}"}, {"blueprint_hasnotproperty", "no {0}"}});
    start();
    panel = &h.engine().CreateObject("InfoPanel", &ui.root()).AddComponent<InfoPanel_view>();
  }
  ~InfoRig() { stop(); }

  InfoPanel_Model& model() { return *panel->m_model; }
  // The blueprint reaches the panel through the model, not through the arguments, so both fields
  // must be set before ShowMySelf.
  void open(const std::shared_ptr<Blueprint>& blueprint) {
    model().data = blueprint;
    model().selectShipData = blueprint;
    panel->ShowMySelf({});
  }
  std::vector<std::string> colours(const plat::bind::ObservableList<InfoItem>& list) const {
    std::vector<std::string> out;
    for (const auto& row : list.items()) out.push_back(row->HasProperty());
    return out;
  }
  std::vector<std::string> texts(const plat::bind::ObservableList<InfoItem>& list) const {
    std::vector<std::string> out;
    for (const auto& row : list.items()) out.push_back(row->PropertyDes());
    return out;
  }
  std::vector<std::string> icons(const plat::bind::ObservableList<InfoItem>& list) const {
    std::vector<std::string> out;
    for (const auto& row : list.items()) out.push_back(row->Icon());
    return out;
  }

  blueprint_tests::BlueprintRig blueprints;
  InfoPanel_view* panel = nullptr;
};

const std::string kHas(InfoItem::kHas);
const std::string kGrey(InfoItem::kHasNot);

TEST(BlueprintInfoPanel, TheOwnGradeListsWhatTheBlueprintHasFirst) {
  InfoRig rig;
  auto owned = rig.blueprints.tables->blueMapsSample.getInstance(104);
  owned->type = 1;
  // Key 13 goes in before 11, yet attack (11) has to be listed ahead of speed (13).
  owned->property.insert_or_assign(13, 1.0f);
  owned->property.insert_or_assign(11, 150.0f);
  // 30031 stands second in the row's weaponEffects, so finding it first and highlighted shows that
  // the owned skill was moved up.
  owned->weaponSid = 30031;
  rig.open(owned);
  const auto& m = rig.model();
  ASSERT_EQ(m.LevelList.size(), 7u);
  // Grades are listed from index 0, so sid 104, grade 4, selects index 3.
  EXPECT_TRUE(m.LevelList.at(3)->IsSelect());
  EXPECT_FALSE(m.LevelList.at(0)->IsSelect());
  EXPECT_EQ(rig.colours(m.PropertyInfoList), (std::vector<std::string>{kHas, kHas, kGrey, kGrey, kGrey}));
  const std::vector<std::string> icons = rig.icons(m.PropertyInfoList);
  EXPECT_EQ(icons[1], "IC_ZG_speed");  // attack then speed: the keys it has, in the fixed order
  EXPECT_EQ(icons[3], "IC_ZG_range");
  // Attack speed in percent with one decimal; the attack bounds as plain numbers.
  const std::vector<std::string> texts = rig.texts(m.PropertyInfoList);
  // The bounds 0.05 and 0.1 of the edited attackSpeed become 5.0% and 10.0%; the part after the
  // semicolon does not appear.
  EXPECT_EQ(texts[4], "BlueprintPropertyAttackSpeed: 5.0% - 10.0%");
  EXPECT_EQ(texts[0], "BlueprintPropertyAtk: 100 - 200");
  EXPECT_EQ(texts[2], "BlueprintPropertyLife: no BlueprintPropertyLife");
  // Its skill first and highlighted, then the grade's others in grey.
  ASSERT_EQ(m.SkillInfoList.size(), 3u);
  EXPECT_EQ(rig.colours(m.SkillInfoList), (std::vector<std::string>{kHas, kGrey, kGrey}));
  EXPECT_EQ(m.SkillInfoList.at(0)->Icon(), "IC_skill_901");
  EXPECT_FALSE(m.NotHasSkill());

  // Another grade: the fixed order, all grey, that grade's skills.
  const auto rows = m.PropertyInfoList.items();
  // Index 5 is grade 6, sid 106, whose edited weaponEffects hold two ids and so give two grey
  // skills.
  m.LevelList.at(5)->Select();
  EXPECT_EQ(rig.colours(m.PropertyInfoList), (std::vector<std::string>(5, kGrey)));
  EXPECT_EQ(rig.icons(m.PropertyInfoList)[2], "IC_ZG_speed");
  EXPECT_EQ(rig.colours(m.SkillInfoList), (std::vector<std::string>{kGrey, kGrey}));
  EXPECT_EQ(m.PropertyInfoList.items(), rows) << "the rows are refilled in place";
  m.LevelList.at(6)->Select();  // a single skill id
  EXPECT_TRUE(m.NotHasSkill());
  EXPECT_EQ(m.SkillInfoList.size(), 0u);
}

TEST(BlueprintInfoPanel, AShopCopyShowsNothingHighlighted) {
  InfoRig rig;
  auto copy = rig.blueprints.tables->blueMapsSample.getInstance(104);
  rig.open(copy);
  EXPECT_EQ(rig.colours(rig.model().PropertyInfoList), (std::vector<std::string>(5, kGrey)));
  EXPECT_EQ(rig.colours(rig.model().SkillInfoList), (std::vector<std::string>(3, kGrey)));
  // If a show appended to LevelList, the second one would leave 14 buttons.
  rig.model().CloseInfoPanel();
  rig.panel->ShowMySelf({});
  EXPECT_EQ(rig.model().LevelList.size(), 7u) << "a second show reuses the buttons";
}

// The skill list springs back to where its drag started only when it cannot scroll.
TEST(BlueprintInfoPanel, TheSkillListSpringsBackWhenItCannotScroll) {
  struct Case {
    plat::ui::Movement movement;
    plat::ui::DragEffect effect;
    bool springs;
  };
  // A fresh rig for each case keeps a SpringPanel left by an earlier case from being found in a
  // later one.
  for (const Case& c : {Case{plat::ui::Movement::Vertical, plat::ui::DragEffect::MomentumAndSpring, true},
                        Case{plat::ui::Movement::Horizontal, plat::ui::DragEffect::MomentumAndSpring, true},
                        Case{plat::ui::Movement::Vertical, plat::ui::DragEffect::Momentum, false}}) {
    blueprint_tests::BlueprintRig blueprints;
    testing_support::Harness h;
    plat::GameObject& root = h.engine().CreateObject("InfoPanel");
    // The view looks for its scroll view under these object names, so the tree must stand before
    // the view is added, and the names must stay spelled as they are.
    plat::GameObject& list = h.engine().CreateObject(
        "List", &h.engine().CreateObject("Skill", &h.engine().CreateObject("IfonContext", &h.engine().CreateObject("Context", &root))));
    list.AddComponent<plat::ui::Panel>();
    auto& scroll = list.AddComponent<plat::ui::ScrollView>();
    scroll.movement = c.movement;
    scroll.dragEffect = c.effect;
    auto& view = root.AddComponent<InfoPanel_view>();
    ASSERT_EQ(view.scrollView.get(), &scroll);
    // The drag starts at 40 and ends at 90. DragStart has to remember the position before the list
    // moves, because the spring must aim at 40.
    list.transform().setLocalPosition({0.0f, 40.0f, 0.0f});
    view.DragStart();
    list.transform().setLocalPosition({0.0f, 90.0f, 0.0f});
    view.DragFinished();
    const auto* spring = list.GetComponent<plat::ui::SpringPanel>();
    ASSERT_EQ(spring != nullptr, c.springs);
    if (spring) {
      EXPECT_EQ(spring->target, (plat::Vector3{0.0f, 40.0f, 0.0f}));
      EXPECT_EQ(spring->strength, InfoPanel_view::kSpringStrength);
    }
  }
}

}  // namespace
