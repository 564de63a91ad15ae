/*
 * Exercises the buffs that stand between a hit and a ship's life: a plain pool, a shield that
 * covers the front only, and a dome supplied by a guard. A hit sent through BattleRig first meets
 * the holder's buffs, which take their part from shieldValue, and the rest comes off the record's
 * life. The tests follow both numbers side by side, together with the particles that show the
 * shield's state. Whether the battle has been started matters, because it decides if a new layer
 * is visible.
 */
#include "battle/buffs/ShieldBuffs.h"

#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "core/timer/TimeEventManager.h"
#include "tests/support/BattleRig.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using testing_support::BattleRig;

TEST(ShieldBuff, APoolOf100TakesFourHitsOf30WholeThenBursts) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  auto* shield = static_cast<ShieldBuff*>(ship.AddBattleBuff(rig.Row(9)));  // 0.1 x 1000
  ASSERT_TRUE(shield->particle);
  EXPECT_FALSE(shield->particle->activeSelf());
  EXPECT_FLOAT_EQ(shield->shieldValue, 100.0f);
  std::vector<float> damageTaken;
  // onHit reports the damage left after the shield, so a hit taken whole still arrives, as 0.
  ship.onHit.Add(&damageTaken, [&](float damage, Weapon*) { damageTaken.push_back(damage); });
  // The pool runs 100, 70, 40, 10, -20. The fourth hit exceeds the 10 left but is still taken
  // whole; the missing 20 is not passed on to the ship.
  for (int i = 0; i < 4; ++i) rig.Hit(ship, 30, &enemy);
  EXPECT_EQ(damageTaken, (std::vector<float>{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1000.0f);
  EXPECT_FLOAT_EQ(shield->shieldValue, -20.0f);
  EXPECT_FALSE(ship.HasBuff<ShieldBuff>());
  // The package's burst, at twice the layer's scale, ends itself once its particles have played.
  ASSERT_EQ(BattleEffectManager::effectList().size(), 1u);
  EXPECT_EQ(BattleEffectManager::effectList()[0].first, "Shield explosion");
  plat::Ref<plat::GameObject> burst = BattleEffectManager::effectList()[0].second;
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->transform().position(), ship.transform().position());
  EXPECT_FLOAT_EQ(burst->transform().localScale().x, shield->_effctObj->transform().localScale().x * 2.0f);
  EXPECT_FALSE(ResourcesLoader::isIdle(*burst));
  // After playing, the burst is idle but still exists: it goes back to the loader for reuse
  // instead of being destroyed.
  rig.harness().advance(0.6f);
  EXPECT_TRUE(burst && ResourcesLoader::isIdle(*burst));
  // The hit after goes to the ship.
  rig.Hit(ship, 30, &enemy);
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 970.0f);
}

TEST(ShieldBuff, TheLayerShowsFromTheStartOnlyWhenMadeAfterTheBattle) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto* shown = static_cast<ShieldBuff*>(ship.AddBattleBuff(rig.Row(9)));  // state BATTLE_END
  EXPECT_TRUE(shown->particle->activeSelf());
  rig.Ready();
  // The same row on the same ship; only the battle state differs, so it alone hides the layer.
  auto* hidden = static_cast<ShieldBuff*>(ship.AddBattleBuff(rig.Row(9)));
  EXPECT_FALSE(hidden->particle->activeSelf());
}

TEST(ShieldBuff, ItsEndReleasesTheExtraEffectsOfAnUnlockedSkill) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  auto row = rig.Row(201);
  row->canReleaseExtraBuff = true;
  ship.AddBattleBuff(row);
  // One hit of 500 uses up this row's pool. The extra effect, a freeze, then lands on the shield's
  // own holder.
  rig.Hit(ship, 500, &enemy);
  EXPECT_FALSE(ship.HasBuff<ShieldBuff>());
  EXPECT_TRUE(ship.HasBuff<FreezingBuff>());
}

TEST(DefendBuff, TakesItsShareOfFrontalHitsOnlyAndItsFlashTimerEndsWithIt) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);  // facing +z
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  auto buff = BattleBuff::create(nullptr, rig.Row(22), &ship, &ship);  // pool 0.5 x 1000, share 0.6
  ship.mSelfAttrib.push_back(buff);
  auto* defend = static_cast<DefendBuff*>(buff.get());
  ASSERT_TRUE(defend->hitParticle);
  EXPECT_FLOAT_EQ(defend->hitShowInterval, 0.5f);

  // The vector is the direction the hit travels, so -z meets a ship facing +z head on. Of 100
  // damage the share of 0.6 takes 60 from the pool, 500 to 440, and the other 40 reaches the ship,
  // 1000 to 960.
  rig.Hit(ship, 100, &enemy, nullptr, {0, 0, -1});  // from the front
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 960.0f);
  EXPECT_FLOAT_EQ(defend->shieldValue, 440.0f);
  EXPECT_TRUE(defend->hitParticle->activeSelf());
  EXPECT_FALSE(defend->particle->activeSelf());
  ASSERT_TRUE(defend->hitDelyEvent);
  // Travelling with the ship's facing, the hit comes from behind: the full 100 goes to life and
  // the pool stays at 440.
  rig.Hit(ship, 100, &enemy, nullptr, {0, 0, 1});  // from behind
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 860.0f);
  EXPECT_FLOAT_EQ(defend->shieldValue, 440.0f);

  // Chain lightning follows the same rule of direction as damage: stopped at the front, let
  // through from the back.
  EXPECT_FALSE(defend->CanChainLiginting({0, 0, -1}));
  EXPECT_TRUE(defend->CanChainLiginting({0, 0, 1}));

  // This extra reference lets the test ask the manager about the event after the buff has dropped
  // it. A timer left running would call back into a buff that has already ended.
  std::shared_ptr<DelyEvent> pending = defend->hitDelyEvent;
  ASSERT_TRUE(TimeEventManager::Instance().contains(*pending));
  defend->RemoveBuff();
  EXPECT_TRUE(ship.mSelfAttrib.empty());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*pending));
}

TEST(DefendBuff, TheFlashHidesAfterItsIntervalAndALaterHitPushesItBack) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  auto buff = BattleBuff::create(nullptr, rig.Row(22), &ship, &ship);
  ship.mSelfAttrib.push_back(buff);
  auto* defend = static_cast<DefendBuff*>(buff.get());
  rig.Hit(ship, 10, &enemy);
  float end = defend->hitDelyEvent->endTime;
  // Hides the flash by hand while its timer still runs, so that the next hit has to show it again.
  defend->SetHitParticalState(false);
  // The pending event gains one more interval of 0.5 on its old end time; no second event is
  // started.
  rig.Hit(ship, 10, &enemy);  // shown again while the hide is pending: pushed back
  EXPECT_FLOAT_EQ(defend->hitDelyEvent->endTime, end + 0.5f);
  // Two seconds lie beyond the extended end. The scan then runs the hide, which brings the
  // ordinary layer back and clears the event.
  rig.harness().clock().advanceSeconds(2.0);
  TimeEventManager::Instance().scan();
  EXPECT_FALSE(defend->hitParticle->activeSelf());
  EXPECT_TRUE(defend->particle->activeSelf());
  EXPECT_FALSE(defend->hitDelyEvent);
}

TEST(LargeShield, ADomeSwitchedOffByAGuardFailureHitterPassesHitsInFullAndNeverChains) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& hitter = rig.Ship("hitter", BattleCamp::Attacker);
  auto& plain = rig.Ship("plain", BattleCamp::Attacker);
  guard.m_guardEffect = &rig.harness().engine().CreateObject("guard effect");
  rig.Start();
  auto* dome = static_cast<LargeShield*>(ship.AddGuardBuff(rig.Row(8), &guard));  // 0.5 x the guard's life
  EXPECT_FLOAT_EQ(dome->_effctObj->transform().localScale().x, 2.0f);
  EXPECT_FALSE(dome->CanChainLiginting({0, 0, 1}));
  EXPECT_TRUE(static_cast<ShieldBuff*>(ship.AddBattleBuff(rig.Row(9)))->CanChainLiginting({0, 0, 1}));
  // The plain shield has to go first, because the cast below is unchecked and needs the ShieldBuff
  // it finds to be the new dome.
  ship.RemoveBattleBuff<ShieldBuff>();

  ship.AddGuardBuff(rig.Row(8), &guard);
  dome = static_cast<LargeShield*>(ship.getBuff<ShieldBuff>());
  rig.Hit(ship, 100, &plain);
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1000.0f);
  // From here the hitter's blow switches the dome off and passes in full, 1000 to 900. The plain
  // ship's next hit passes too, 900 to 800, while the pool keeps the 400 left by the first hit.
  hitter.AddBattleBuff(rig.Row(31));
  rig.Hit(ship, 100, &hitter);
  EXPECT_FALSE(dome->IsActive());
  EXPECT_FALSE(dome->_effctObj->activeSelf());
  rig.Hit(ship, 100, &plain);
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 800.0f);
  EXPECT_FLOAT_EQ(dome->shieldValue, 400.0f);

  // A dome on the satellite itself takes the satellite's guard effect with it.
  ship.mBuffMgr->RemoveAllBuff();
  EXPECT_TRUE(guard.m_guardEffect->activeSelf());
  guard.AddBattleBuff(rig.Row(8));
  guard.mBuffMgr->RemoveAllBuff();
  EXPECT_FALSE(guard.m_guardEffect->activeSelf());
}

}  // namespace
