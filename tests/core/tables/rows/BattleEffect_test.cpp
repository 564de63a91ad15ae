/*
 * Checks how effect rows turn text columns into numbers: target lists become a sum of bits,
 * parameters are parsed on demand, and text that is no number raises BattleEffectConfigError.
 * Loading a table turns such a parameter into a warning and keeps the row. The last test covers
 * how a weapon's attack is raised and reset.
 */
#include "core/tables/rows/BattleEffect.h"

#include <gtest/gtest.h>

#include <iterator>
#include <pugixml.hpp>

#include "core/tables/TableXml.h"
#include "core/tables/rows/Weapon.h"
#include "platform/sys/FileIo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"

namespace {

using testing_support::row;

TEST(BattleEffectRow, TargetBitsSumTheListAndCloneCachesThemWithoutTheBuff) {
  auto effect = row<BattleEffect>(7);
  effect->targetType = "1, 4";
  // 1 + 4 = 5, with the blank after the comma ignored. GetTargetType follows the text on each of
  // these calls, while TargetBits below keeps its first result.
  EXPECT_EQ(effect->GetTargetType(), 5);
  effect->targetType = "";
  EXPECT_EQ(effect->GetTargetType(), 0);

  effect->targetType = "32,64";
  auto copy = std::static_pointer_cast<BattleEffect>(effect->Clone());
  effect->targetType = "4";  // the cache of the original was filled by Clone
  EXPECT_EQ(effect->TargetBits(), 96);
  EXPECT_EQ(copy->TargetBits(), 96);
  EXPECT_TRUE(copy->buff.expired());
}

TEST(BattleEffectRow, UnreadableNumbersAreConfigurationErrorsNamingRowTypeAndParameter) {
  auto effect = row<BattleEffect>(9);
  effect->type = 4;
  effect->parm1 = "two";
  try {
    effect->Pamr1Float();
    // Returns from the test, so a missing exception cannot pass unnoticed.
    FAIL() << "no error";
  } catch (const BattleEffectConfigError& error) {
    EXPECT_EQ(error.sid, 9);
    EXPECT_EQ(error.type, 4);
    EXPECT_EQ(error.parameter, "parm1");
  }
  effect->targetType = "4,x";
  EXPECT_THROW(effect->TargetBits(), BattleEffectConfigError);
  // A copy of a row whose bits do not parse still copies; the test of a target fails later.
  EXPECT_NO_THROW(effect->Clone());

  // The failed parse above left nothing cached, so the new text is read, blanks trimmed.
  effect->parm1 = " 0.25 ";
  EXPECT_FLOAT_EQ(effect->Pamr1Float(), 0.25f);
  effect->parm1 = "9";  // cached once non-zero
  EXPECT_FLOAT_EQ(effect->Pamr1Float(), 0.25f);
}

TEST(BattleEffectRow, TheTableLoadWarnsOncePerBadRowAndKeepsIt) {
  std::string text = plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/sample.battleeffect.xml",
                                            1 << 20)
                         .bytes;
  // Must exist before readRows, or the warnings of the load would be missed.
  testing_support::LogCapture log;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<BattleEffect> table;
  tablexml::readRows(document, table);
  // Every row is kept, the bad one included.
  const auto rows = document.child("objects").children("BattleEffect");
  EXPECT_EQ(table.Count(), std::size_t(std::distance(rows.begin(), rows.end())));
  // A lower bound, because an empty fixture would satisfy the equality above with 0 == 0.
  EXPECT_GE(table.Count(), 59u);
  ASSERT_TRUE(table.get(200));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "BattleEffect id 200 type 4: bad parm1"), 1);
  // The shorter prefix matches a warning about any row, so a count of 1 shows that row 200 alone
  // was reported.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "BattleEffect id"), 1);
  EXPECT_EQ(table.get(22)->parm2, "0.6");
  EXPECT_FLOAT_EQ(table.get(8)->zoom, 2.0f);
}

TEST(WeaponRow, AddAttackOnlyRaisesAndResetGoesBackToTheBase) {
  Weapon weapon;
  weapon.originAttack = 10.0f;
  EXPECT_FLOAT_EQ(weapon.realAttack(), 10.0f);
  weapon.AddAttack(1.3f);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 13.0f);
  weapon.AddAttack(1.1f);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 13.0f);
  // Factors apply to the base, not to the raised value: 10 * 1.6 = 16, not 13 * 1.6. The 1.1
  // before it gives 11, below 13, and is ignored.
  weapon.AddAttack(1.6f);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 16.0f);
  weapon.ResetAttack();
  EXPECT_FLOAT_EQ(weapon.realAttack(), 10.0f);
  weapon.AddAttack(1.1f);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 11.0f);
}

}  // namespace
