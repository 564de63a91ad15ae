/*
 * Tests the small list items of the blueprint panels without building any UI: attribute rows,
 * blueprint cards, research levels and grade buttons. Each item is constructed directly from
 * catalogue rows, and its texts, colours and flags are read back. Choosing an item is checked
 * through the event it broadcasts, since that is how it reports to its panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Units.h"
#include "strategy/blueprints/BlueMapListItem.h"
#include "strategy/blueprints/BlueMapProperty.h"
#include "strategy/blueprints/BlueprintLevelItem.h"
#include "strategy/blueprints/BlueprintResearchListItem.h"
#include "tests/base/blueprints/BlueprintRig.h"

namespace {

using blueprint_tests::BlueprintRig;

TEST(BlueprintItems, AttributeRowsShowTheirValueInTheGradesColour) {
  BlueprintRig rig;
  const auto ship = rig.tables->shipSample.get(1001);
  const auto row = rig.tables->blueMapsSample.getInstance(103);
  struct Case {
    std::int16_t key;
    float value;
    const char* label;
    const char* icon;
  };
  // Key 16 is shown as a percentage, so 0.125 reads 12.5%, while key 13 prints the same number
  // unchanged. For key 11 the value decides the colour: 2.5 and 2.0 differ in nothing else. A null
  // icon means the icon is not checked.
  for (const Case& c : {Case{16, 0.125f, "[dcdcdc]12.5%[-]", "IC_attackspeed_01"}, Case{13, 0.125f, "[dcdcdc]0.125[-]", "IC_ZG_speed"},
                        Case{11, 2.5f, "[45c0ff]2.5[-]", nullptr}, Case{11, 2.0f, "[dcdcdc]2[-]", nullptr}}) {
    BlueMapProperty property(c.key, c.value, ship.get(), 3, *row);
    EXPECT_EQ(property.PropertyLable(), c.label) << c.key << " " << c.value;
    EXPECT_EQ(property.ChooseIndex(), std::to_string(c.key));
    if (c.icon) {
      EXPECT_EQ(property.PropertyIcon(), c.icon);
    }
  }
  BlueMapProperty coloured(11, 2.5f, ship.get(), 3, *row);
  // The colour of the label, 45c0ff, with 1A appended.
  EXPECT_EQ(coloured.Color(), "45c0ff1A");
  EXPECT_EQ(coloured.temp, (std::array<std::string, 2>{"1,2", "1"}));
  BlueMapProperty shipless(11, 2.5f, nullptr, 3, *row);  // no colour row: no label, no key
  EXPECT_EQ(shipless.PropertyLable(), "");
  EXPECT_EQ(shipless.ChooseIndex(), "");
}

TEST(BlueprintItems, ACardShowsItsFirstThreeAttributesAndItsResearch) {
  BlueprintRig rig;
  auto bp = rig.tables->blueMapsSample.getInstance(107);
  bp->uid = 9;
  // Five attributes for a card that shows three. The expected 11, 12, 16 follow a display order of
  // their own: ascending keys would have given 11, 12, 13.
  for (std::int16_t key : {16, 12, 11, 13, 15}) bp->property.insert_or_assign(key, 1.0f);
  // The level and the maximum sign exclude each other: research 0 shows neither, 3 shows the
  // level, and 5 shows the maximum sign in its place.
  for (auto [research, max, shown] : {std::tuple{0, false, false}, std::tuple{3, false, true}, std::tuple{5, true, false}}) {
    bp->researchLevel = research;
    BlueMapListItem card(bp);
    EXPECT_FALSE(card.IsEmpty());
    EXPECT_EQ(card.ShowMaxProperty.get(), max) << research;
    EXPECT_EQ(card.ShowResearchLevelProperty.get(), shown) << research;
    EXPECT_TRUE(card.ShowResearchProperty.get());
    std::vector<std::string> keys;
    for (const auto& row : card.BlueMapPropertyList.items()) keys.push_back(row->ChooseIndex());
    EXPECT_EQ(keys, (std::vector<std::string>{"11", "12", "16"}));
    // The background depends on whether there is any research, not on how much: 3 and 5 give the
    // same sprite.
    EXPECT_EQ(card.BGSpriteProperty.get(), research ? "SK_scienceBG_08" : "SK_scienceBG_07");
    EXPECT_EQ(card.IconProperty.get(), "IC_build_1_01");
  }
  EXPECT_TRUE(BlueMapListItem().IsEmpty());
}

TEST(BlueprintItems, ChoosingResetCardsTogglesAndPlainCardsPick) {
  BlueprintRig rig;
  auto bp = rig.tables->blueMapsSample.getInstance(107);
  bp->uid = 4;
  std::vector<std::pair<bool, bool>> chosen;
  std::vector<BlueMapListItem*> picked;
  auto a = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_CHOOSE_REPLACE_RED_MAP,
      Listener<std::shared_ptr<Blueprint>, std::int32_t, bool, bool>(
          &rig, "chosen", [&](const std::shared_ptr<Blueprint>&, std::int32_t uid, bool on, bool replace) {
            EXPECT_EQ(uid, 4);
            chosen.emplace_back(on, replace);
          })));
  auto b = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ChooseBlueMap, Listener<BlueMapListItem*>(&rig, "picked", [&](BlueMapListItem* item) { picked.push_back(item); })));
  // The same item is chosen twice to show the toggle: the first call reports on, the second off.
  BlueMapListItem replace(bp, 1, BlueMapListItem::Type_Replace);
  replace.Choose();
  replace.Choose();
  BlueMapListItem reset(bp, 1, BlueMapListItem::Type_Reset);
  reset.Choose();
  BlueMapListItem plain(bp, 1, 0);
  plain.Choose();
  // The second flag tells the two kinds of reset card apart, true for Type_Replace and false for
  // Type_Reset. The plain card adds no entry here.
  EXPECT_EQ(chosen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}, {true, false}}));
  // The plain card sends its own address, so a listener gets the item itself and must not keep the
  // pointer beyond the item's life.
  EXPECT_EQ(picked, (std::vector<BlueMapListItem*>{&plain}));
  // Picking a plain card does not change its chosen state; only the reset cards above toggle.
  EXPECT_FALSE(plain.IsChoosed());
}

TEST(BlueprintItems, ResearchLevelsAndGradeButtons) {
  BlueprintRig rig;
  auto effect = std::make_shared<BattleEffect>();
  effect->blueMapTips = "skill_tip";
  const auto third = rig.tables->blueprintResearchSample.get(13);  // unlocks the skill
  // The second argument is the research level reached: 2 is below this row's level 3, so the item
  // is locked.
  BlueprintResearchListItem locked(third, 2, effect);
  EXPECT_TRUE(locked.IsLocked());
  EXPECT_EQ(locked.Tip(), "skill_tip");
  EXPECT_EQ(locked.Level(), 3);
  // Refresh reuses the same item with new values; reaching level 3 exactly is enough to unlock it.
  locked.Refresh(third, 3, effect);
  EXPECT_FALSE(locked.IsLocked());
  BlueprintLevelItem grade;
  grade.Index(3);
  // The colour name is built from the grade given to Index, so the index has to be set before it
  // is read.
  EXPECT_EQ(grade.LevelColor(), "BlueprintLevel3");
  std::vector<std::int32_t> shown;
  auto s = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_blueprint_ShowBlueprintInfo, Listener<std::int32_t>(&rig, "grade", [&](std::int32_t g) { shown.push_back(g); })));
  // Selecting marks the button and broadcasts its grade, 3, which counts from 1 and is not a list
  // position.
  grade.Select();
  EXPECT_TRUE(grade.IsSelect());
  EXPECT_EQ(shown, (std::vector<std::int32_t>{3}));
}

}  // namespace
