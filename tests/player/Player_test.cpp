/*
 * Exercises the player record itself: which setters broadcast, how level, storage caps and
 * resource claims are worked out, how durations and names are turned into text, and how the
 * protection timer runs. Tests that need a record let the rig put one into Player::player, which
 * the static functions read, and replace services or screens with local functions that note each
 * call. The text tests install marked texts, so an expected string shows which key was looked up.
 */
#include "player/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Localization.h"
#include "player/RemainTimeTexts.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using player_tests::PlayerRig;

struct EventCase {
  const char* name;
  EGameEvent event;
  std::function<void(Player&)> set;  // sets the value the record already holds
  int expected;                      // broadcasts of that repeated set
};

// Counts broadcasts of one event whatever its argument types.
template <class... Args>
int countOn(EGameEvent event, const std::function<void(Player&)>& set, Player& p) {
  int n = 0;
  // The listener counts into a local variable by reference, so it has to be removed before this
  // function returns.
  auto h = Messenger::AddListener(event, Listener<Args...>(&n, "count", [&n](const Args&...) { ++n; }));
  set(p);
  Messenger::RemoveListener(h);
  return n;
}

TEST(Player, SettersAnnounceOnEverySetOrOnlyOnChange) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  // Every set announces, also when unchanged (value 0 is already held).
  const std::vector<std::pair<EGameEvent, std::function<void(Player&)>>> always = {
      {EGameEvent::E_coinChange, [](Player& x) { x.Coin(0); }},
      {EGameEvent::E_Player_Metal_Change, [](Player& x) { x.Metal(0); }},
      {EGameEvent::E_Player_Crystal_Change, [](Player& x) { x.Crystal(0); }},
      {EGameEvent::E_Player_MatchCrystal_Change, [](Player& x) { x.MatchCrystal(0); }},
      {EGameEvent::E_Player_Contribute_Change, [](Player& x) { x.Contribute(0); }},
      {EGameEvent::E_Player_Blue_ResetCoin_Change, [](Player& x) { x.BlueprintDisplaceCoin(0); }},
      {EGameEvent::E_Player_BlueSkill_ResetCoin_Change, [](Player& x) { x.BlueprintSkillDisplaceCoin(0); }},
      {EGameEvent::E_Player_BlueAttr_ResetCoin_Change, [](Player& x) { x.BlueprintAttrDisplaceCoin(0); }},
      {EGameEvent::E_expChange, [](Player& x) { x.Exp(0); }},
  };
  // This loop listens for a 32-bit payload, so it covers only events that carry one. The honor
  // level, with a 16-bit payload, and the military integral, with none, are checked separately
  // below.
  for (const auto& [event, set] : always) {
    EXPECT_EQ(countOn<std::int32_t>(event, set, p), 1) << static_cast<int>(event);
  }
  EXPECT_EQ(countOn<std::int16_t>(EGameEvent::E_honorLevelChange, [](Player& x) { x.HonorSid(0); }, p), 1);
  EXPECT_EQ(countOn<>(EGameEvent::E_MilitaryIntegralChange, [](Player& x) { x.MilitaryIntegral(0); }, p), 1);

  // Only on change.
  EXPECT_EQ(countOn<std::int32_t>(EGameEvent::E_OnGiftDayChange, [](Player& x) { x.giftDay(0); }, p), 0);
  // The record still holds 0 from the call above, so 2 is a real change and is announced once.
  EXPECT_EQ(countOn<std::int32_t>(EGameEvent::E_OnGiftDayChange, [](Player& x) { x.giftDay(2); }, p), 1);
  EXPECT_EQ(countOn<std::int8_t>(EGameEvent::E_useFlagShipChange, [](Player& x) { x.UseFlagShipType(0); }, p), 0);
  EXPECT_EQ(countOn<std::int8_t>(EGameEvent::E_useFlagShipChange, [](Player& x) { x.UseFlagShipType(3); }, p), 1);

  // Silent: set and stored, no event on the bus at all.
  p.Mine(5);
  p.Score(6);
  p.SoloScore(7);
  EXPECT_EQ(p.Mine() + p.Score() + p.SoloScore(), 18);
}

TEST(Player, LevelEventOnlyBelowTheStoredLevel) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  std::int32_t stored = 3;
  // Both services work on one local value, so a level stored by the setter is what the next
  // comparison sees.
  playerServices().storedLevel = [&] { return stored; };
  playerServices().storeLevel = [&](std::int32_t v) { stored = v; };
  std::vector<std::int32_t> seen;
  auto h = Messenger::AddListener(EGameEvent::E_levelChange,
                                  Listener<std::int32_t>(&seen, "lv", [&](const std::int32_t& v) { seen.push_back(v); }));
  p.LevelSid(3);  // level 3, not below 3
  p.LevelSid(2);  // below: announced and stored
  p.LevelSid(9);  // no such row
  Messenger::RemoveListener(h);
  EXPECT_EQ(seen, std::vector<std::int32_t>{2});
  EXPECT_EQ(stored, 2);
  // After a sid without a row the level reads as 0 instead of keeping the earlier 2.
  EXPECT_EQ(p.Level(), 0);
  p.LevelSid(3);
  EXPECT_EQ(p.ExpMax(), 300);  // no next row: the current row's
  p.LevelSid(1);
  // The maximum comes from the following row: at level 1 it is the 200 of row 2. Only the last row
  // falls back to its own value, the 300 checked above.
  EXPECT_EQ(p.ExpMax(), 200);
}

TEST(Player, CapsFromBuildingsAndRefusedClaims) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  EXPECT_EQ(p.getMetalCap(), 0);  // no building map yet
  auto map = std::make_shared<Player::BuildingMap>();
  (*map)[Player::BLD_COMMAND_CENTER] = rig.tables->buildingSample.getInstance(101);
  // The record shares this map with the test. Buildings added to it later change the caps without
  // another call of the setter, so the caps are worked out from the map on each request.
  p.Buildings(map);
  EXPECT_EQ(p.getMetalCap(), 1000);  // no metal store: the centre alone
  (*map)[Player::BLD_METAL_STORE] = rig.tables->buildingSample.getInstance(107);
  EXPECT_EQ(p.getMetalCap(), 5000);
  EXPECT_EQ(p.getCrystalCap(), 500);
  EXPECT_EQ(p.getEnergyCap(), 60);
  EXPECT_EQ(p.getMaxShipCap(), 10);
  (*map)[Player::BLD_HANGAR] = rig.tables->buildingSample.getInstance(157);
  EXPECT_EQ(p.getMaxShipCap(), 35);

  p.Metal(5001);
  // Full means exactly at the cap: with a cap of 5000, a stock of 5001 does not count and 5000
  // does.
  EXPECT_FALSE(p.IsResFull(PlayerResType::Metal));  // above the cap is not full
  p.Metal(5000);
  EXPECT_TRUE(p.IsResFull(PlayerResType::Metal));

  testing_support::PlayerViewStub playerScreens;
  std::vector<std::pair<int, int>> offers;
  std::vector<std::string> dialogs;
  playerScreens.popCoinBuyRes = [&](std::int32_t c, std::int32_t m) { offers.emplace_back(c, m); };
  playerScreens.notEnoughCoinDialog = [&](const std::string& k) { dialogs.push_back(k); };
  p.Crystal(100);
  p.Coin(7);
  EXPECT_TRUE(Player::CheckPlayerRes(PlayerResType::Crystal, 100));
  // A refused claim offers only the missing amount, crystal first and metal second. Holding 100
  // crystal and asking for 130 gives {30, 0}; holding 5000 metal and asking for 5004 gives {0, 4}.
  EXPECT_FALSE(Player::CheckPlayerRes(PlayerResType::Crystal, 130));
  EXPECT_FALSE(Player::CheckPlayerRes(PlayerResType::Metal, 5004));
  // Missing coins open a dialog and make no offer, so the list of offers still has just two
  // entries.
  EXPECT_FALSE(Player::CheckPlayerRes(PlayerResType::Coin, 8));
  // Energy is not refused here, even for an amount of 2^30.
  EXPECT_TRUE(Player::CheckPlayerRes(PlayerResType::Energy, 1 << 30));
  EXPECT_EQ(offers, (std::vector<std::pair<int, int>>{{30, 0}, {0, 4}}));
  EXPECT_EQ(dialogs, std::vector<std::string>{"not_enough_ucoin"});

  int proofreads = 0;
  testing_support::PlayerFeaturesStub features;
  features.proofreadingResources = [&] { ++proofreads; };
  // The counter is in place before the setters run, so they and the final call together may send
  // no more than one request. Crystal is one above its cap of 500, metal one above 5000.
  p.Crystal(501);
  p.Metal(5001);  // both over: one request
  p.ProofreadIfOverCap();
  EXPECT_EQ(proofreads, 1);
}

// The clock text appended piece by piece reads as the format-string form it replaced,
// over every value of the first two days, each side of the unit boundaries, the
// extremes and negative values.
TEST(Player, ClockTextsReadAsTheirFormatStringForm) {
  // The slower reference form. It starts at the largest part that is at least 1 and prints every
  // part after it without padding, so 61 gives "1:1" and 90061 gives "1:1:1:1". When no earlier
  // part reaches 1, as with negative values, only the last part is printed.
  const auto formatted = [](std::int32_t seconds) {
    const auto d = Player::getData(seconds);
    if (d[0] >= 1) return fmt::format("{}:{}:{}:{}", d[0], d[1], d[2], d[3]);
    if (d[1] >= 1) return fmt::format("{}:{}:{}", d[1], d[2], d[3]);
    if (d[2] >= 1) return fmt::format("{}:{}", d[2], d[3]);
    return std::to_string(d[3]);
  };
  std::vector<std::int32_t> values;
  // The extra 3700 seconds on each side are just over an hour, so the range also crosses minute
  // and hour boundaries below zero and beyond two days.
  for (std::int32_t s = -3700; s <= 2 * 86400 + 3700; ++s) values.push_back(s);
  for (std::int32_t unit : {60, 3600, 86400, 864000, 8640000}) {
    for (std::int32_t k : {1, 9, 10, 99, 100}) {
      for (std::int32_t delta : {-1, 0, 1}) {
        // The product is formed in 64 bits, so the range check cannot overflow itself.
        if (static_cast<std::int64_t>(unit) * k + delta > std::numeric_limits<std::int32_t>::max()) continue;
        values.push_back(unit * k + delta);
        values.push_back(-(unit * k + delta));
      }
    }
  }
  // The lowest value has to be listed by hand: it has no positive counterpart, so negating a value
  // as above could never produce it.
  for (std::int32_t s : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::min() + 1}) {
    values.push_back(s);
  }
  // Stops at the first mismatch, since one wrong branch would otherwise report thousands of
  // values.
  for (std::int32_t s : values) ASSERT_EQ(Player::getTime(s), formatted(s)) << s;
}

TEST(Player, TimeTexts) {
  PlayerRig rig;
  testing_support::ScopedTexts texts(
      testing_support::markedTexts({"second", "minute", "hours", "day", "ConquerZone", "NewPlayerZone"}));
  const std::vector<std::pair<int, std::string>> times = {
      {0, "0"}, {59, "59"}, {61, "1:1"}, {3600, "1:0:0"}, {90061, "1:1:1:1"}};
  for (const auto& [s, text] : times) EXPECT_EQ(Player::getTime(s), text) << s;
  EXPECT_EQ(Player::getRemainTime(59), "59<second>");
  EXPECT_EQ(Player::getRemainTime(3600), "1<hours>0<minute>");
  // Exactly three days show the days alone, while two days and five seconds also show the hours,
  // even though they are 0.
  EXPECT_EQ(Player::getShopTime(3 * 86400), "3<day>");
  EXPECT_EQ(Player::getShopTime(2 * 86400 + 5), "2<day>0<hours>");
  // Zone 0 and anything below it share one name without a number; a positive zone has its number
  // appended.
  EXPECT_EQ(Player::GetZoneName(0), "<ConquerZone>");
  EXPECT_EQ(Player::GetZoneName(-3), "<ConquerZone>");
  EXPECT_EQ(Player::GetZoneName(2), "<NewPlayerZone>2");
  // Honor 0 uses the icon of honor 1, and the number is padded to two digits.
  EXPECT_EQ(Player::getHornorIcon(0), "Icon_Medal_01");
  EXPECT_EQ(Player::getHornorIcon(1), "Icon_Medal_01");
  EXPECT_EQ(Player::getHornorIcon(12), "Icon_Medal_12");
}

// A batch of duration texts (list rows) looks each unit up once and writes what
// getRemainTime writes: the two largest parts from the first of at least 1.
TEST(Player, ARemainTimeBatchLooksEachUnitUpOnce) {
  PlayerRig rig;
  testing_support::ScopedTexts texts(testing_support::markedTexts({"second", "minute", "hours", "day"}));
  // The pairs sit on both sides of each unit change: 59 and 60, 3599 and 3600, 86399 and 86400. A
  // negative duration stays in seconds with its sign.
  const std::vector<std::pair<std::int32_t, std::string>> durations = {
      {-5, "-5<second>"},          {0, "0<second>"},           {59, "59<second>"},
      {60, "1<minute>0<second>"},  {3599, "59<minute>59<second>"}, {3600, "1<hours>0<minute>"},
      {86399, "23<hours>59<minute>"}, {86400, "1<day>0<hours>"}, {90061, "1<day>1<hours>"},
  };
  RemainTimeTexts batch;
  for (const auto& [seconds, text] : durations) EXPECT_EQ(batch.Text(seconds), text) << seconds;
  // Without the texts every lookup is a miss that the service counts.
  plat::ui::Localization::SetTable("EN", {});
  // A new batch is needed, because the first one has already looked its units up.
  RemainTimeTexts counted;
  for (const auto& [seconds, text] : durations) counted.Text(seconds);
  // Nine durations, but only four misses: a unit is looked up once per batch even when its text is
  // missing.
  EXPECT_EQ(plat::ui::Localization::MissCount(), 4u);
  EXPECT_EQ(plat::ui::Localization::MissingKeys(),
            (std::set<std::string, std::less<>>{"day", "hours", "minute", "second"}));
  // The table was emptied for the count, so the texts are installed again before the single-call
  // form is compared with the same list.
  testing_support::ScopedTexts again(testing_support::markedTexts({"second", "minute", "hours", "day"}));
  for (const auto& [seconds, text] : durations) EXPECT_EQ(Player::getRemainTime(seconds), text) << seconds;
}

TEST(Player, MyHeadFollowsTheHeldRecordsIconIndex) {
  PlayerRig rig;
  // The function is static and reads Player::player, which the rig has just cleared, so the
  // default portrait is returned.
  EXPECT_EQ(Player::GetMyHead(), "Head_1") << "no record held yet";
  Player& p = rig.makePlayer();
  p.iconIndex = 7;
  EXPECT_EQ(Player::GetMyHead(), "Head_7");
  p.iconIndex = 14;
  EXPECT_EQ(Player::GetMyHead(), "Head_1") << "past the thirteen portraits";
}

TEST(Player, ProtectionTimerRestartsAndEnds) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  std::vector<bool> states;
  auto h = Messenger::AddListener(EGameEvent::E_Safe_Time_State_Change,
                                  Listener<bool>(&states, "safe", [&](const bool& v) { states.push_back(v); }));
  p.RemainSafeTime(30);
  // Kept so the first timer can still be looked up after the second call has replaced it.
  auto first = p.safeTimeEvent();
  p.RemainSafeTime(60);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*first));
  // By now 61 seconds have passed, enough for both durations. A first timer left running would
  // therefore have added a second false to the states.
  rig.now += 61;
  TimeEventManager::Instance().scan();
  Messenger::RemoveListener(h);
  EXPECT_EQ(p.safeTimeEvent(), nullptr);
  // The listener was there from the start, so this also shows that starting or restarting the
  // protection broadcasts nothing; only its end does.
  EXPECT_EQ(states, std::vector<bool>{false});
  // A remaining time of 0 starts no timer at all, so the service stays empty.
  p.RemainSafeTime(0);
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

}  // namespace
