#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "tests/strategy/campaign/StarMapRig.h"
#include "tests/support/BattleScenario.h"

namespace {

// The shipped star map over the shipped tables: every star object finds its row, in the
// campaign of the map that holds it, and a first star is labelled and ringed as attackable.
TEST(StarMapPackage, EveryStarOfTheShippedMapHasItsRow) {
  campaign_tests::StarMapRig rig(testing_support::ScenarioTables());
  const std::pair<const char*, PveType> maps[] = {{"Star1/stars", PveType::LaiEn}, {"Star2/stars", PveType::SaiNa}};
  int stars = 0;
  for (const auto& [path, campaign] : maps) {
    rig.open(campaign);
    plat::GameObject* group = rig.starmap->FindChild(path);
    ASSERT_NE(group, nullptr) << path;
    for (StarBehaviour* star : group->GetComponentsInChildren<StarBehaviour>()) {
      ++stars;
      const std::shared_ptr<FieldStar> context = star->starContext();
      ASSERT_NE(context, nullptr) << path << " star " << star->sid << " has no row";
      EXPECT_EQ(context->field, static_cast<std::int32_t>(campaign)) << path << " star " << star->sid;
      EXPECT_TRUE(star->inited) << star->sid;
      EXPECT_FALSE(star->starName->text.empty()) << "the label names star " << star->sid;
    }
    rig.view->hide();
  }
  EXPECT_EQ(stars, 8);
  for (std::int16_t first : {101, 201}) {
    ASSERT_NE(rig.star(first).TagCanAttack, nullptr);
    EXPECT_TRUE(rig.star(first).TagCanAttack->activeSelf()) << "first star " << first << " is attackable";
  }
}

}  // namespace
