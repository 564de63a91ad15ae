/*
 * Checks blueprint rows against a small set of linked tables: grades and colours by research
 * level, summed research bonuses, copying, catalogue look-ups and the skill behind a weapon. The
 * fixture holds the tables, and rows reach them through the global SampleFactoryComponent, not
 * through a parameter. PropertyColor and the box info are tested on rows filled by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tables/rows/Display.h"
#include "core/tables/rows/Items.h"
#include "tests/support/BlueprintTables.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace testing_support;

class BlueprintRows : public ::testing::Test {
 protected:
  BlueprintRows() : tables(blueprintTables()) {}
  // The tables are global state; clearing them keeps a later test from finding this one's rows.
  ~BlueprintRows() override { SampleFactoryComponent::setTables(nullptr); }

  // getInstance hands out a copy, so setting the research level leaves the row in the table
  // unchanged.
  std::shared_ptr<Blueprint> owned(std::int16_t sid, std::int32_t researchLevel) {
    auto bp = tables->blueMapsSample.getInstance(sid);
    bp->researchLevel = researchLevel;
    return bp;
  }

  // Declared before tables, so capturing starts before they are built and ends after this
  // reference to them is released.
  LogCapture log;
  std::shared_ptr<SampleFactory> tables;
};

// Row 107 is red at level 7 while unresearched. The first research level makes it gold at level 8,
// and further research leaves the level there: research 5 still gives 8 but counts as the maximum.
// The research cost applies only to the red state.
TEST_F(BlueprintRows, GradesOfARedBlueprintByResearchLevel) {
  struct Case {
    std::int32_t research;
    std::int32_t real;
    bool red, gold, cost, max;
    const char* colour;
  };
  for (const Case& c : {Case{0, 7, true, false, true, false, "ff4949"}, Case{1, 8, false, true, false, false, "FFF498"},
                        Case{5, 8, false, true, false, true, "FFF498"}}) {
    auto bp = owned(107, c.research);
    EXPECT_EQ(bp->RealLevel(), c.real) << c.research;
    EXPECT_EQ(bp->IsRedMap(), c.red) << c.research;
    EXPECT_EQ(bp->IsGold(), c.gold) << c.research;
    EXPECT_EQ(bp->CanBeResearchCost(), c.cost) << c.research;
    EXPECT_EQ(bp->IsMax(), c.max) << c.research;
    EXPECT_TRUE(bp->CanResearch());
    EXPECT_EQ(bp->GetColor(), c.colour) << c.research;
    EXPECT_EQ(bp->GetBPIcon(), "SK_scienceBG_0" + std::to_string(c.real)) << c.research;
  }
  // A blueprint with no values set has no grade colour, and the answer is an empty string.
  Blueprint unset;
  EXPECT_EQ(unset.GetColor(), "");
}

TEST_F(BlueprintRows, ResearchSumsTheRowsUpToTheLevel) {
  auto gold = owned(107, 3);
  // The pair holds a flat bonus and a fraction. The comparison is exact, so the expected fraction
  // is written as the same float additions, row by row, and not as 0.06f.
  EXPECT_EQ(gold->GetReseachAddArray(EquipAtrType::Ship_Attack), (Blueprint::Bonus{6.0f, 0.01f + 0.02f + 0.03f}));
  EXPECT_EQ(gold->GetReseachAddArray(EquipAtrType::Ship_HP), (Blueprint::Bonus{12.0f, 0.0f}));
  EXPECT_EQ(gold->GetReseachAddArray(EquipAtrType::Ship_Speed), (Blueprint::Bonus{0.0f, 0.0f}));
  // A multiplier that starts at 1 and gains 0.1 from each of the three levels; with no research it
  // stays exactly 1.
  EXPECT_FLOAT_EQ(gold->GetResearchAttributeAdd(), 1.0f + 0.1f + 0.1f + 0.1f);
  EXPECT_TRUE(gold->ResearchUnlocksSkill());
  ASSERT_TRUE(gold->GetCurBlueprintResearch());
  EXPECT_EQ(gold->GetCurBlueprintResearch()->sid, 13);
  EXPECT_EQ(gold->GetResetResearchUCost(), 300);

  auto red = owned(107, 0);
  EXPECT_EQ(red->GetReseachAddArray(EquipAtrType::Ship_Attack), (Blueprint::Bonus{0.0f, 0.0f}));
  EXPECT_EQ(red->GetResearchAttributeAdd(), 1.0f);
  EXPECT_EQ(red->GetResetResearchUCost(), 0);
  // The sum is handed out as a copy: changing it leaves the rows' bonus alone.
  auto sum = gold->GetReseachAddArray(EquipAtrType::Ship_Attack);
  sum[0] = 99.0f;
  EXPECT_EQ(gold->GetReseachAddArray(EquipAtrType::Ship_Attack)[0], 6.0f);
}

// Types are separated by commas, value pairs by semicolons. "11,12" names two types but "1,0.5" is
// a single pair, so the row is refused as a whole and even type 11 gets nothing.
TEST_F(BlueprintRows, AResearchRowWithMismatchedCountsLogsAndGivesNothing) {
  auto bad = row<BlueprintResearch>(99);
  bad->addTypeStr = "11,12";
  bad->addValueStr = "1,0.5";
  EXPECT_EQ(bad->GetReseachAddArray(EquipAtrType::Ship_Attack), (BlueprintResearch::Bonus{0.0f, 0.0f}));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "蓝图专研属性加成配置出错 sid99,addValueStr :1,0.5,addTypeStr11,12"), 1);
  auto repeated = row<BlueprintResearch>(98);
  repeated->addTypeStr = "11,11";
  repeated->addValueStr = "1,0;2,0.5";
  // A repeated type is overwritten by its later pair, not added up: the result is 2 and 0.5, where
  // a sum would have a flat part of 3.
  EXPECT_EQ(repeated->GetReseachAddArray(EquipAtrType::Ship_Attack), (BlueprintResearch::Bonus{2.0f, 0.5f}));
}

TEST_F(BlueprintRows, EachCopyOwnsItsSkillsAndAttributeSlots) {
  auto first = owned(105, 0);
  first->GetPropertyAndSkill();
  // The second call must not append the skill again; the list below still holds one entry.
  first->GetPropertyAndSkill();
  EXPECT_EQ(first->skills, (std::vector<std::int32_t>{30031}));
  // The keys are compared in sequence and are not sorted, so allProperty has to keep its insertion
  // order.
  EXPECT_EQ((std::vector<std::int16_t>(first->allProperty.keys().begin(), first->allProperty.keys().end())),
            (std::vector<std::int16_t>{15, 13, 11, 12, 16}));
  // Taken after the first copy was filled: skills or slots shared with the table row would show up
  // here.
  auto second = owned(105, 0);
  EXPECT_TRUE(second->skills.empty());
  EXPECT_TRUE(second->allProperty.empty());
  auto plain = owned(104, 0);
  plain->GetPropertyAndSkill();
  EXPECT_TRUE(plain->skills.empty());  // "0": no skill
}

// A copy, fresh or written over a spare holding other values (and attribute entries of
// its own), has every field of the row and both attribute maps empty.
TEST_F(BlueprintRows, ACopyHasEveryFieldOfTheRowAndNoAttributes) {
  // The values to compare, as one tuple. The two attribute maps are left out because a copy
  // empties them, and they are checked apart. A field added to Blueprint has to be added here and
  // in filled, or a copy that loses it goes unnoticed.
  const auto fields = [](const Blueprint& b) {
    return std::tuple(b.sid, b.name, b.path, b.level, b.shipType, b.needLevel, b.affordable, b.costValue, b.sellValue,
                      b.attackDistanceRange, b.attack, b.life, b.speed, b.attackSpeed, b.attrNumber, b.weaponEffects,
                      b.researchLevel, b.uid, b.isEquiped, b.isSelect, b.isNew, b.weaponSid, b.propertyNum, b.type,
                      b.Selled, b.CanSell, b.canSingleSell, b.skills);
  };
  // Every field away from its default; the spare differs in each of them.
  const auto filled = [](Blueprint& b, int k) {
    // k is 0 for the source row and 1 for the spare. It enters each number and text and flips each
    // flag, so a field that CopyOver forgets keeps the spare's value and breaks the comparison.
    b.sid = static_cast<std::int16_t>(700 + k);
    b.name = "bp" + std::to_string(k);
    b.path = "icon" + std::to_string(k);
    b.level = 3 + k;
    b.shipType = static_cast<std::int16_t>(2 + k);
    b.needLevel = static_cast<std::int16_t>(4 + k);
    b.affordable = k == 0;
    b.costValue = 5 + k;
    b.sellValue = 6 + k;
    b.attackDistanceRange = "1,2;" + std::to_string(k);
    b.attack = "4,5;" + std::to_string(k);
    b.life = "7,8;" + std::to_string(k);
    b.speed = "1,1;" + std::to_string(k);
    b.attackSpeed = "2,2;" + std::to_string(k);
    b.attrNumber = 7 + k;
    b.weaponEffects = std::to_string(30031 + k);
    b.researchLevel = 1 + k;
    b.uid = 8 + k;
    b.isEquiped = k == 0;
    b.isSelect = k == 0;
    b.isNew = k == 0;
    b.weaponSid = static_cast<std::int16_t>(9 + k);
    b.propertyNum = 2 + k;
    b.type = static_cast<std::int16_t>(10 + k);
    b.Selled = k == 0;
    b.CanSell = k == 0;
    b.canSingleSell = k != 0;
    // Both maps get an entry in the row and in the spare, so finding them empty later proves that
    // they were cleared and not merely never filled.
    b.allProperty.insert_or_assign(static_cast<std::int16_t>(15 + k), 0.0f);
    b.property.insert_or_assign(static_cast<std::int16_t>(1 + k), 0.5f);
    b.skills = {30031 + k};
  };
  Blueprint row;
  filled(row, 0);
  auto spare = std::make_shared<Blueprint>();
  filled(*spare, 1);
  // The address is saved before the move below empties spare; it is what shows that the storage
  // was reused.
  Blueprint* place = spare.get();
  const auto fresh = std::static_pointer_cast<Blueprint>(row.Clone());
  const auto over = CopyOver(row, std::move(spare));
  EXPECT_EQ(over.get(), place) << "the spare's storage serves";
  for (const Blueprint* copy : {fresh.get(), over.get()}) {
    EXPECT_EQ(fields(*copy), fields(row));
    EXPECT_TRUE(copy->allProperty.empty());
    EXPECT_TRUE(copy->property.empty());
  }
}

TEST_F(BlueprintRows, CatalogueLookUpsFillTypeLevelAndValues) {
  Blueprint bp;
  bp.sid = 207;
  bp.isSelect = bp.Selled = true;
  // Needs only the sid: type, level and both prices come from the catalogue entry, and the
  // selection and sold flags are cleared. An id that is not in the catalogue, as with 999 below,
  // leaves the level as it was.
  bp.GetTypeAndLevel();
  EXPECT_EQ(bp.type, 2);
  EXPECT_EQ(bp.level, 7);
  EXPECT_EQ(bp.sellValue, 70);
  EXPECT_EQ(bp.costValue, 700);
  EXPECT_FALSE(bp.isSelect || bp.Selled);
  Blueprint unknown;
  unknown.sid = 999;
  unknown.level = 3;
  unknown.GetTypeAndLevel();
  EXPECT_EQ(unknown.level, 3);
}

// The look-up goes from weaponSid to the weapon row, from its buffsids to the effect, here 30031
// to 901. A weapon without buffsids ends the chain with a null effect and an empty icon.
TEST_F(BlueprintRows, TheSkillIsReadThroughItsWeaponsEffect) {
  auto bp = owned(105, 0);
  bp->weaponSid = 30031;
  ASSERT_TRUE(bp->GetBattleEffect());
  EXPECT_EQ(bp->GetBattleEffect()->sid, 901);
  EXPECT_EQ(bp->GetSkillIcon(), "IC_skill_901");
  EXPECT_EQ(bp->GetSkillName(), "skill_901");
  bp->weaponSid = 30001;  // no buffsids
  EXPECT_FALSE(bp->GetBattleEffect());
  EXPECT_EQ(bp->GetSkillIcon(), "");
  Blueprint outside;  // not in the catalogue: the effect, but no name or icon
  outside.sid = 999;
  outside.weaponSid = 30031;
  EXPECT_TRUE(outside.GetBattleEffect());
  EXPECT_EQ(outside.GetSkillName(), "");
}

TEST_F(BlueprintRows, BoxInfoTakesTenValuesOrNone) {
  BlueprintBoxInfo info;
  info.SetValue({1, 2, 3, 4, 5});
  // Nine values are still one too few, and nothing is stored, not even the leading ones: the first
  // field stays 0 where it would have become 1.
  info.SetValue({1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(info.seniouBoxFreeBuyTime, 0);
  EXPECT_EQ(info.redMapExtractNum, 0);
  info.SetValue({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // The first, sixth and tenth values are checked, so a shift in the order of the fields shows.
  EXPECT_EQ(info.seniouBoxFreeBuyTime, 1);
  EXPECT_EQ(info.freeBoxTime, 6);
  EXPECT_EQ(info.redMapNeedSum, 10);
}

TEST(PropertyColors, ColourAValueStrictlyInsideItsGradesRange) {
  struct Case {
    float value;
    std::int32_t key, level;
    float research;
    const char* accuracy;
    const char* colour;
  };
  // Ranges are counted from grade 2: "1,2" belongs to grade 2, "2,3" to grade 3, and "7,8" to
  // grade 8. Key 11 reads atkRange and key 16 attackSpeed. The value is divided by the research
  // multiplier, 5.0 / 2.0 = 2.5, and rounded up to the given number of decimals before it is
  // compared.
  const Case cases[] = {
      {2.5f, 11, 3, 1.0f, "1", "45c0ff"},    // inside 2..3 at grade 3
      {2.0f, 11, 3, 1.0f, "1", "dcdcdc"},    // at the low bound
      {3.0f, 11, 3, 1.0f, "1", "dcdcdc"},    // at the high bound
      {3.2f, 11, 4, 1.0f, "0", "dcdcdc"},    // 3.2 counts as 4: at the bound of 3..4
      {3.2f, 11, 5, 1.0f, "0", "dcdcdc"},    // 4 at the low bound of 4..5
      {3.2f, 11, 4, 1.0f, "2", "bf6bff"},    // 3.2 inside 3..4
      {5.0f, 11, 4, 2.0f, "1", "dcdcdc"},    // 2.5 without the multiplier: outside 3..4
      {7.5f, 11, 9, 1.0f, "1", "ff4949"},    // past the last range and grade 8
      {7.5f, 11, 8, 1.0f, "1", "FFF498"},    // the last range at grade 8
      {2.5f, 14, 3, 1.0f, "1", "dcdcdc"},    // no ranges of its own
      {2.5f, 11, 1, 1.0f, "1", "dcdcdc"},    // below grade 2
      {0.3f, 16, 2, 1.0f, "1", "dcdcdc"},    // float32: 0.3 stays 0.3, at the low bound
  };
  for (const Case& c : cases) {
    // A new row for each case, because GetColorEnum stores the colour it finds and a miss would
    // return the one left by the case before.
    PropertyColor row;
    row.atkRange = "1,2;2,3;3,4;4,5;5,6;6,7;7,8";
    row.attackSpeed = "0.3,0.5";
    EXPECT_EQ(row.GetColorEnum(c.value, c.key, c.level, c.research, c.accuracy), c.colour)
        << c.value << " key " << c.key << " level " << c.level << " accuracy " << c.accuracy;
  }
  PropertyColor kept;
  kept.atkRange = "1,2;2,3";
  kept.GetColorEnum(2.5f, 11, 3, 1.0f, "1");
  EXPECT_EQ(kept.GetColorEnum(9.0f, 11, 3, 1.0f, "1"), "45c0ff");  // a miss returns the colour stored before
  // The product has to be rounded to float32 before the ceiling. 1.1f lies slightly above 1.1, so
  // in double precision ten times it is 11.0000002, which would go up to 12 and give 1.2; as a
  // float it is exactly 11.
  EXPECT_EQ(CeilAtScale(1.1f, 10.0f), 1.1f);
  EXPECT_EQ(CeilAtScale(0.3f, 10.0f), 0.3f);
}

}  // namespace
