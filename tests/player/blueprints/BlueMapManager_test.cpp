/*
 * Tests how the blueprint manager reads records from bytes and answers questions about research.
 * Each test starts from cleared shared state, with three research rows for ship type 1, and uses
 * the manager that the registry created. The unit code reaches the manager through unitServices(),
 * so the tests also call those functions and check that a ship's record files its blueprint in the
 * manager.
 */
#include "player/blueprints/BlueMapManager.h"

#include <gtest/gtest.h>

#include "core/GeneralManager.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnitTables.h"
#include "tests/support/UnitWire.h"

namespace {

using Corvane::Net::ByteBuffer;
using namespace testing_support;

class Blueprints : public ::testing::Test {
 protected:
  Blueprints() {
    // The managers, services and tables are shared by the whole process, so they are cleared
    // before the set-up as well as afterwards.
    reset();
    tables = unitTables();
    // Levels 1 to 3 of ship type 1; only level 2 unlocks the skill.
    for (auto [sid, level, unlock] : {std::tuple{1, 1, false}, std::tuple{2, 2, true}, std::tuple{3, 3, false}}) {
      auto r = row<BlueprintResearch>(std::int16_t(sid));
      r->shipType = 1;
      r->researchLevel = level;
      r->unLockSkill = unlock;
      tables->blueprintResearchSample.Add(r);
    }
    // The order matters: InitManager() creates what was installed before it, and only then can
    // Find() return the manager.
    InstallBlueMapManager();
    GeneralManager::InitManager();
    manager = BlueMapManager::Find();
  }
  ~Blueprints() override { reset(); }
  static void reset() {
    GeneralManager::ResetForTests();
    unitServices() = {};
    SampleFactoryComponent::setTables(nullptr);
  }

  LogCapture log;
  std::shared_ptr<SampleFactory> tables;
  BlueMapManager* manager = nullptr;
};

TEST_F(Blueprints, ARecordIsReadIntoACopyAndFiledWhenAsked) {
  ASSERT_TRUE(manager);
  BlueprintRecord record;
  record.uid = 12;
  record.researchLevel = 2;
  record.property = {{11, 4.0f}};
  ByteBuffer out;
  // Three records in a row: one to file, one only to show, and one whose id has no row.
  writeBlueprint(out, record);
  writeBlueprint(out, record);
  record.sid = 999;
  writeBlueprint(out, record);
  // A marker behind the last record. Reading 77 back proves that even the refused record was
  // consumed to its end.
  out.writeShort(77);
  ByteBuffer in(out.byteArry());
  auto kept = manager->ByteReadBlueMap(in, true);
  auto shown = manager->ByteReadBlueMap(in, false);
  EXPECT_FALSE(manager->ByteReadBlueMap(in, true));  // no row 999: read past
  EXPECT_EQ(in.readShort(), 77);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "blueprint sid err:999"), 1);
  ASSERT_TRUE(kept && shown);
  EXPECT_EQ(kept->uid, 12);
  EXPECT_TRUE(kept->IsGold());
  EXPECT_EQ(manager->owned, (std::vector<std::shared_ptr<Blueprint>>{kept}));
  EXPECT_TRUE(tables->blueMapsSample.get(701)->property.empty());  // the row is untouched
}

TEST_F(Blueprints, ResearchRowsUpToTheLevelDecideTheSkillUnlock) {
  // Of the levels 1, 2 and 3, the first two are within the limit 2. Ship type 2 has no rows, so
  // any level gives an empty result.
  EXPECT_EQ(BlueMapManager::GetBlueprintResearchLessLevel(1, 2).size(), 2u);
  EXPECT_TRUE(BlueMapManager::GetBlueprintResearchLessLevel(2, 5).empty());
  Blueprint bp;
  bp.shipType = 1;
  bp.researchLevel = 1;
  EXPECT_FALSE(unitServices().researchUnlocksSkill(bp));
  // Level 2 is the first whose rows include the unlocking one, so the answer turns from false to
  // true here.
  bp.researchLevel = 2;
  EXPECT_TRUE(unitServices().researchUnlocksSkill(bp));
  EXPECT_EQ(unitServices().researchAdd(bp, EquipAtrType::Ship_HP), (UnitServices::Bonus{0.0f, 0.0f}));
  // A ship record's blueprint is filed through the manager when the ship may add it.
  OwnedStack stack;
  stack.blueprint = BlueprintRecord{};
  ByteBuffer out;
  writeOwnedStack(out, stack);
  ByteBuffer in(out.byteArry());
  tables->shipSample.getInstance(1001)->bytesRead(in);
  EXPECT_EQ(manager->owned.size(), 1u);
}

}  // namespace
