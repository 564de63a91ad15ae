#include "core/tables/rows/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/SampleFactoryComponent.h"
#include "tests/support/FilledRows.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnitTables.h"

namespace {

using testing_support::filledRow;
using testing_support::writtenFields;

class WeaponCopies : public ::testing::Test {
 protected:
  WeaponCopies() : tables(testing_support::unitTables()) {}
  ~WeaponCopies() override { SampleFactoryComponent::setTables(nullptr); }

  testing_support::LogCapture log;
  std::shared_ptr<SampleFactory> tables;
};

// The effect row ids of a list, in order.
std::vector<std::int16_t> sids(const std::vector<std::shared_ptr<BattleEffect>>& list) {
  std::vector<std::int16_t> out;
  for (const auto& e : list) out.push_back(e ? e->sid : std::int16_t{-1});
  return out;
}

// Written over a spare that differs in every field, a weapon is what a fresh copy of
// the row is: every field of the table, the attack state and no effect lists left over.
TEST_F(WeaponCopies, WrittenOverASpareItIsAFreshCopy) {
  for (const auto& [rowValue, spareValue] : {std::pair{"1", "0"}, std::pair{"0", "1"}}) {
    SCOPED_TRACE(rowValue);
    auto row = std::make_shared<Weapon>(*filledRow<Weapon>(30101, rowValue));
    row->originAttack = 5.0f;
    row->addAttackPercent = 1.5f;
    row->setRealAttack(7.5f);
    auto spare = std::static_pointer_cast<Weapon>(filledRow<Weapon>(30102, spareValue)->Clone());
    spare->originAttack = 9.0f;
    spare->addAttackPercent = 2.0f;
    spare->setRealAttack(18.0f);
    spare->_buffs.push_back(tables->battleEffectSample.getInstance(904));
    spare->AttackBuff.push_back(tables->battleEffectSample.getInstance(901));
    spare->HitBuff.push_back(tables->battleEffectSample.getInstance(904));
    spare->BeforeHitBuff.push_back(tables->battleEffectSample.getInstance(904));
    const Weapon* place = spare.get();

    const auto fresh = std::static_pointer_cast<Weapon>(row->Clone());
    const auto over = CopyOver(*row, std::move(spare));
    EXPECT_EQ(over.get(), place) << "the spare's storage serves";
    EXPECT_EQ(writtenFields(*fresh), writtenFields(*row));
    for (const std::shared_ptr<Weapon>& copy : {fresh, over}) {
      EXPECT_EQ(writtenFields(*copy), writtenFields(*row));
      EXPECT_EQ(copy->originAttack, 5.0f);
      EXPECT_EQ(copy->addAttackPercent, 1.5f);
      EXPECT_EQ(copy->realAttack(), 7.5f);
      // buffsids "0" and "1" name no effect row.
      EXPECT_TRUE(copy->_buffs.empty() && copy->AttackBuff.empty() && copy->HitBuff.empty() && copy->BeforeHitBuff.empty());
    }
  }
}

// A copy's effects are its own objects, built from its row's buffsids whatever the
// spare it was written over held.
TEST_F(WeaponCopies, WrittenOverASpareItBuildsItsOwnEffects) {
  const std::vector<std::pair<std::int16_t, std::int16_t>> cases = {{30011, 30001}, {30001, 30011}, {30011, 30011}};
  for (const auto& [rowId, spareId] : cases) {
    SCOPED_TRACE(rowId * 100000 + spareId);
    auto spare = tables->weaponSample.getInstance(spareId);
    spare->AttackBuff.push_back(tables->battleEffectSample.getInstance(901));
    const std::vector<std::shared_ptr<BattleEffect>> heldBefore = spare->HitBuff;
    const auto fresh = tables->weaponSample.getInstance(rowId);
    const auto over = tables->weaponSample.instanceOver(rowId, std::move(spare));
    ASSERT_TRUE(over);
    EXPECT_EQ(sids(over->_buffs), sids(fresh->_buffs));
    EXPECT_EQ(sids(over->AttackBuff), sids(fresh->AttackBuff));
    EXPECT_EQ(sids(over->HitBuff), sids(fresh->HitBuff));
    EXPECT_EQ(sids(over->BeforeHitBuff), sids(fresh->BeforeHitBuff));
    for (const auto& effect : over->HitBuff) {
      EXPECT_NE(effect, fresh->HitBuff.front());
      for (const auto& before : heldBefore) EXPECT_NE(effect, before) << "a new effect object";
    }
  }
}

}  // namespace
