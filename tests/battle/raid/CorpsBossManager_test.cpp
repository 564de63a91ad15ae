// The boss raid manager against its replies and pushes, and its requests byte for byte.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/UnitServices.h"
#include "core/timer/TimeEventManager.h"
#include "player/rankings/RankViewManager.h"
#include "proto/CorpsServer.pb.h"
#include "tests/battle/raid/BossRaidRig.h"
#include "tests/support/BossRaidScript.h"
#include "tests/support/HexBytes.h"
#include "ui/services/scene/CameraFade.h"

namespace boss_raid_tests {
namespace {

using Corvane::UI::UiTag;

// hexOf takes a string, so the bytes are copied into one first. The expected text in the cases
// below is two upper-case digits per byte with a space between bytes.
std::string hexOfBytes(const std::vector<std::uint8_t>& bytes) {
  return testing_support::hexOf(std::string(bytes.begin(), bytes.end()));
}

// Only the fields that a case varies are parameters. The corps name is the same for every record,
// so a row that shows "Best" has had it copied from the message.
Proto::CorpsBoss bossRecord(std::int32_t sid, std::int32_t state, std::int32_t contribution = 0,
                            std::int32_t monsters = 0) {
  Proto::CorpsBoss record;
  record.set_boss_sid(sid);
  record.set_state(state);
  record.set_contribution(contribution);
  record.set_monster_num(monsters);
  record.set_best_corps_name("Best");
  return record;
}

::LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST bossList(std::int32_t endTime, const std::vector<Proto::CorpsBoss>& bosses) {
  ::LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST list;
  // A reply counts as good only with this flag set, since an unset protobuf bool reads as false.
  // The failure case turns it off again on a finished list.
  list.mutable_result()->set_is_success(true);
  // The level and the two counts (4, 5 and 2) all differ, so a handler that mixed up two of these
  // fields would fail the checks.
  list.set_max_level(4);
  list.set_end_time(endTime);
  list.set_all_change_count(5);
  list.set_remain_change_count(2);
  for (const auto& boss : bosses) *list.add_boss_list() = boss;
  return list;
}

::LOGIC_CLIENT_SEND_BOSS_STATE_TO_MEMBERS statePush(const Proto::CorpsBoss& boss, std::int32_t remain) {
  ::LOGIC_CLIENT_SEND_BOSS_STATE_TO_MEMBERS push;
  *push.mutable_boss() = boss;
  // The level differs from the 4 that bossList sends, so a check for 6 proves that the push
  // overwrote what the list had stored.
  push.set_max_level(6);
  push.set_remain_time(remain);
  return push;
}

// In the enemy count, a cell of type 2 adds one monster and a cell of type 3 adds its person_num
// of ships. The damaged flag decides whether they go to the dead or to the living, and types 0 and
// 1 add nothing. The cell's sid stays unset unless a case sets it.
Proto::CorpsBossGrid cell(std::int32_t x, std::int32_t y, std::int32_t type, bool damaged = false,
                          std::int32_t people = 0) {
  Proto::CorpsBossGrid c;
  c.set_x(x);
  c.set_y(y);
  c.set_type(type);
  c.set_is_damage(damaged);
  c.set_person_num(people);
  return c;
}

::LOGIC_CLIENT_CORPS_BOSS_GET_MAP bossMap(const std::vector<Proto::CorpsBossGrid>& cells) {
  ::LOGIC_CLIENT_CORPS_BOSS_GET_MAP map;
  map.mutable_result()->set_is_success(true);
  // This size is only reported to the manager. A cell at y = 7 is still stored on this 10 by 6
  // map, so cells are not dropped for lying beyond it.
  map.set_maxx(10);
  map.set_maxy(6);
  for (const auto& c : cells) *map.add_grids() = c;
  return map;
}

// A request is a 16-bit main id, an 8-bit sub id and a 32-bit body length, the two wider numbers
// with their low byte first, then the protobuf body. "F7 0B" is 0x0BF7 = 3063 and "BE 0B" is 3006.
// AttackMonster(12, 7, 1) is sub id 0x2A = 42 with 6 body bytes, three pairs of field tag and
// value. With a last argument of 0 that field is not written and the length falls to 4;
// ChooseBossBattle(0) has no body at all for the same reason.
TEST(CorpsBossManager, RequestsGoOutUnwatchedAsTheirBytes) {
  BossRaidRig rig;
  struct Case {
    void (*send)();
    const char* hex;
  };
  const Case cases[] = {
      {[] { CorpsBossManager::GetBossList(); }, "F7 0B 01 00 00 00 00"},
      {[] { CorpsBossManager::ChooseBossBattle(3); }, "F7 0B 08 02 00 00 00 08 03"},
      {[] { CorpsBossManager::ChooseBossBattle(0); }, "F7 0B 08 00 00 00 00"},
      {[] { CorpsBossManager::AttackMonster(12, 7, 1); }, "BE 0B 2A 06 00 00 00 08 0C 10 07 18 01"},
      {[] { CorpsBossManager::AttackMonster(12, 7, 0); }, "BE 0B 2A 04 00 00 00 08 0C 10 07"},
      {[] { CorpsBossManager::StartAttack(); }, "BE 0B 2B 00 00 00 00"},
      {[] { CorpsBossManager::GetCorpsBossProgress(); }, "F7 0B 02 00 00 00 00"},
      {[] { CorpsBossManager::GetBossMapInfo(); }, "F7 0B 04 00 00 00 00"},
      {[] { CorpsBossManager::GetPersonContributionRank(2); }, "F7 0B 03 02 00 00 00 08 02"},
      {[] { CorpsBossManager::GetBossInfo(1); }, "F7 0B 09 02 00 00 00 08 01"},
  };
  for (const Case& c : cases) {
    // Cleared before each case, so that index 0 below is this case's request and the count of 1
    // shows that a call sends a single message.
    rig.sent.clear();
    c.send();
    ASSERT_EQ(rig.sent.size(), 1u) << c.hex;
    EXPECT_EQ(hexOfBytes(rig.sent[0]), c.hex);
  }
  // battleMode is static and outlives the rig, so it is put back here and not left for the next
  // test to find.
  BattleManager::battleMode = BattleType::NONE;
}

TEST(CorpsBossManager, HandlersAreRegisteredForTheTenReplies) {
  BossRaidRig rig;
  // This shows only that a handler exists for each id. What each one does is covered by the tests
  // that deliver 7071 to 7080 one by one.
  for (std::int16_t id = 7071; id <= 7080; ++id) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

// Two lists are delivered in a row. The first creates rows and a timer; the second has the bosses
// in reverse order, other states and a time of 0, which separates what is updated in place from
// what is replaced.
TEST(CorpsBossManager, EachListReplacesThePhaseTimerAndKeepsItsRows) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  int heard = 0;
  auto listener = Messenger::AddListener(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP, Listener<>(&rig, "list", [&] {
                                           ++heard;
                                         }));
  rig.deliver(7072, bossList(60, {bossRecord(1, CorpsBoss::State_None, 7), bossRecord(2, CorpsBoss::State_None)}));
  ASSERT_TRUE(m.m_BossTimeEvent);
  // The handle is copied because the manager's own one is empty after the second list, and the old
  // timer is still needed to ask TimeEventManager whether it was removed.
  const auto first = m.m_BossTimeEvent;
  EXPECT_TRUE(TimeEventManager::Instance().contains(*first));
  EXPECT_EQ(m.m_UnLockedMaxLevel, 4);
  EXPECT_EQ(m.m_BossAllChangeCount, 5);
  EXPECT_EQ(m.m_BossRemainChangeCount, 2);
  ASSERT_EQ(m.m_CorpsBossDic.size(), 2u);
  // The raw pointer is kept to compare identities later. Code that holds a row across a list reply
  // relies on the row object staying the same.
  const CorpsBoss* row = m.m_CorpsBossDic.find(1)->get();
  EXPECT_EQ(row->m_Contribution, 7);
  EXPECT_EQ(row->m_BestCorpsName, "Best");
  // Both bosses are in State_None, which does not count as engaged, so there is no current boss
  // and its sid stays 0.
  EXPECT_FALSE(m.m_HasBossAtk());
  EXPECT_EQ(m.m_CurAtkBossSid, 0);

  // The second list updates the same rows and drops the timer for a time of 0.
  rig.deliver(7072, bossList(0, {bossRecord(2, CorpsBoss::State_Atk), bossRecord(1, CorpsBoss::State_Ready, 9)}));
  EXPECT_FALSE(m.m_BossTimeEvent);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*first));
  EXPECT_EQ(m.m_CorpsBossDic.size(), 2u);
  EXPECT_EQ(m.m_CorpsBossDic.find(1)->get(), row) << "the same row updated";
  EXPECT_EQ(row->m_Contribution, 9);
  // The manager keeps two maps under the same boss sid: m_CorpsBossDic with the row objects, and
  // p_CorpsBossDic with the messages as received. A reply has to update both.
  EXPECT_EQ(m.p_CorpsBossDic.find(2)->state(), CorpsBoss::State_Atk);
  // Boss 1 was received first, so it is the current one though boss 2 came first now.
  EXPECT_EQ(m.m_CurAtkBossSid, 1);
  // State_Ready counts as engaged just as State_Atk does. Both bosses qualify here, and the order
  // in which the map first received them settles which one is current.
  EXPECT_EQ(m.m_BossCurState, CorpsBoss::State_Ready);
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(rig.sent.empty()) << "off the corps panel no map is asked for";
}

// Three pushes cover a boss already listed, a boss seen for the first time and a boss without a
// table row. The listener collects the sids, so the order and number of announcements can be
// checked at the end.
TEST(CorpsBossManager, StatePushesKeepAKnownContributionAndSkipUnknownBosses) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  std::vector<std::int32_t> pushed;
  auto listener = Messenger::AddListener(EGameEvent::E_CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS,
                                         Listener<std::int32_t>(&rig, "state", [&](std::int32_t sid) {
                                           pushed.push_back(sid);
                                         }));
  rig.deliver(7072, bossList(30, {bossRecord(1, CorpsBoss::State_None, 7)}));
  // The pushed contribution of 100 differs from the listed 7 on purpose. For a known boss the
  // state is taken from the push and the contribution is not.
  rig.deliver(7079, statePush(bossRecord(1, CorpsBoss::State_Atk, 100), 45));
  EXPECT_EQ(m.m_CorpsBossDic.find(1)->get()->m_Contribution, 7);
  EXPECT_EQ(m.m_CorpsBossDic.find(1)->get()->m_State, CorpsBoss::State_Atk);
  EXPECT_EQ(m.m_UnLockedMaxLevel, 6);
  ASSERT_TRUE(m.m_BossTimeEvent);
  // The push replaces the 30 s timer of the list with one of its own 45 s; the two times are not
  // added.
  EXPECT_FLOAT_EQ(m.m_BossTimeEvent->allTime, 45.0f);
  EXPECT_EQ(m.m_CurAtkBossSid, 1);

  // Boss 3 was not in the list, so there is no earlier contribution to keep and the pushed 12 is
  // used. A remaining time of 0 removes the timer, as it does in a list.
  rig.deliver(7079, statePush(bossRecord(3, CorpsBoss::State_Die, 12), 0));
  EXPECT_EQ(m.m_CorpsBossDic.find(3)->get()->m_Contribution, 12) << "a new boss takes the pushed contribution";
  EXPECT_FALSE(m.m_BossTimeEvent);

  // No table row has sid 55, so neither map may gain an entry. The manager logs the sid and
  // carries on.
  rig.deliver(7079, statePush(bossRecord(55, CorpsBoss::State_Atk), 10));
  EXPECT_FALSE(m.m_CorpsBossDic.contains(55));
  EXPECT_FALSE(m.p_CorpsBossDic.contains(55));
  EXPECT_TRUE(rig.log.contains("no boss row 55"));
  // The unknown boss is announced as well, so a listener to this event cannot assume that the sid
  // it gets has a row.
  EXPECT_EQ(pushed, (std::vector<std::int32_t>{1, 3, 55}));
}

// Both conditions are needed: the open panel must be the corps panel and the listed boss must be
// engaged. The second and third cases each break one of them.
TEST(CorpsBossManager, TheMapIsAskedForOnlyOnTheCorpsPanelWithABossEngaged) {
  struct Case {
    UiTag panel;
    std::int32_t state;
    bool asks;
  };
  const Case cases[] = {{UiTag::Corps, CorpsBoss::State_Atk, true},
                        {UiTag::Corps, CorpsBoss::State_None, false},
                        {UiTag::MainScreen, CorpsBoss::State_Atk, false}};
  for (const Case& c : cases) {
    BossRaidRig rig;
    // The panel is entered before the list is delivered, because the handler looks at the current
    // panel at the moment the reply arrives.
    rig.manager->Enter(c.panel);
    rig.deliver(7072, bossList(0, {bossRecord(2, c.state)}));
    EXPECT_EQ(rig.sent.size(), c.asks ? 1u : 0u) << static_cast<int>(c.panel) << " " << c.state;
    if (c.asks) {
      EXPECT_EQ(hexOfBytes(rig.sent[0]), "F7 0B 04 00 00 00 00");
    }
  }
}

TEST(CorpsBossManager, FailedStatusShowsItsTextAndChangesNothing) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  // The failed list still carries an engaged boss and 60 s, so a handler that read the contents
  // before the status would leave a row or a timer behind.
  auto list = bossList(60, {bossRecord(1, CorpsBoss::State_Atk)});
  list.mutable_result()->set_is_success(false);
  list.mutable_result()->set_err_info("closed");
  rig.deliver(7072, list);
  EXPECT_EQ(testing_support::takeBannerWarning(), "closed");
  EXPECT_TRUE(m.m_CorpsBossDic.empty());
  EXPECT_FALSE(m.m_BossTimeEvent);

  ::LOGIC_CLIENT_CHOOSE_CORPS_BOSS chosen;
  // is_success is left unset, and an unset flag reads as false, so this is a refusal with a text.
  chosen.mutable_result()->set_err_info("taken");
  rig.deliver(7076, chosen);
  EXPECT_EQ(testing_support::takeBannerWarning(), "taken");
  EXPECT_TRUE(rig.sent.empty());
  // The error text "taken" is still in the message. The handler must go by the flag and not by
  // whether a text is present.
  chosen.mutable_result()->set_is_success(true);
  rig.deliver(7076, chosen);
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(hexOfBytes(rig.sent[0]), "F7 0B 04 00 00 00 00") << "a chosen boss asks for its map";
}

// m_BossRemainChangeCount goes up with each started fight and stops at m_BossAllChangeCount: 2
// becomes 3, then stays 3. Code that reads it as the number of challenges left would have it
// backwards.
TEST(CorpsBossManager, StartingAFightCountsAChallengeUpToTheTotal) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  m.m_BossAllChangeCount = 3;
  m.m_BossRemainChangeCount = 2;
  // The reply has an empty body, so the new count comes from the manager's own two fields and not
  // from the server.
  testing_support::deliverReply(7071, {});
  EXPECT_EQ(m.m_BossRemainChangeCount, 3);
  testing_support::deliverReply(7071, {});
  EXPECT_EQ(m.m_BossRemainChangeCount, 3);
}

TEST(CorpsBossManager, MapCellsAreKeyedBy64BitKeysAndOffMapCellsDropped) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  // The key is x * 10000 + y, here 3 * 10000 + 7 = 30007. Keys stay unique only while y is below
  // 10000: a y of 10000 at x = 3 would give the same 40000 as the cell (4, 0).
  EXPECT_EQ(CorpsBossManager::GetKey(3, 7), 30007);
  EXPECT_EQ(CorpsBossManager::GetKey(9999, 9999), 99999999);
  // Two cells share the place (3, 7) and differ only in their sid, which tells the checks below
  // which of them was kept.
  auto first = cell(3, 7, 2);
  first.set_sid(1);
  auto later = cell(3, 7, 2);
  later.set_sid(2);
  rig.deliver(7073, bossMap({cell(0, 0, 0), first, cell(1, 1, 1), later, cell(10000, 1, 2), cell(-1, 0, 2)}));
  EXPECT_EQ(m.m_MapX, 10);
  EXPECT_EQ(m.m_MapY, 6);
  // Six cells give three entries: keys 0, 30007 and 10001. Two are dropped for their x of 10000
  // and -1, and the duplicate takes over an existing entry. The order is that of arrival and not
  // of size, as 30007 stands before 10001.
  ASSERT_EQ(m.m_CorpsBossMonsterDic.size(), 3u);
  EXPECT_EQ(m.m_CorpsBossMonsterDic.begin()->first, 0);
  EXPECT_EQ(std::next(m.m_CorpsBossMonsterDic.begin())->first, 30007) << "a later duplicate wins at the first place";
  EXPECT_EQ(m.m_CorpsBossMonsterDic.find(30007)->sid(), 2);
  EXPECT_TRUE(rig.log.contains("cell (10000, 1) off the map"));

  std::vector<std::int32_t> refreshed;
  const auto onCell = [&](const Proto::CorpsBossGrid& c) { refreshed.push_back(c.sid()); };
  auto listener = Messenger::AddListener(EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID,
                                         Listener<Proto::CorpsBossGrid>(&rig, "cell", onCell));
  ::LOGIC_CLIENT_REFRESH_ONE_MAP_GRID push;
  *push.mutable_grid() = cell(3, 7, 2, true);
  // The sid is set after the assignment, since assigning the whole message would clear it again.
  push.mutable_grid()->set_sid(9);
  rig.deliver(7077, push);
  EXPECT_EQ(m.m_CorpsBossMonsterDic.find(30007)->sid(), 9);
  EXPECT_EQ(m.m_CorpsBossMonsterDic.size(), 3u);
  *push.mutable_grid() = cell(0, 20000, 2);
  rig.deliver(7077, push);
  // With y = 20000 the key would be 20000, which belongs to the cell (2, 0). Were the cell not
  // dropped, it would be filed under a wrong place and the size would be 4.
  EXPECT_EQ(m.m_CorpsBossMonsterDic.size(), 3u);
  // Only the stored cell was announced; the dropped one reached no listener.
  EXPECT_EQ(refreshed, (std::vector<std::int32_t>{9}));
}

// The living are one monster plus the 2 ships of the standing fortress, 3 in all. The dead are one
// monster plus the 5 ships of the destroyed fortress, 6 in all. The total is a separate number,
// the monster_num of 12 in the boss record, and need not equal their sum.
TEST(CorpsBossManager, EnemyCountAddsMonstersAndFortressShipsOfTheSelectedBoss) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  rig.deliver(7072, bossList(0, {bossRecord(1, CorpsBoss::State_Atk, 0, 12)}));
  rig.deliver(7073, bossMap({cell(0, 0, 0), cell(1, 0, 1), cell(2, 0, 2), cell(3, 0, 2, true), cell(4, 0, 3, true, 5),
                             cell(5, 0, 3, false, 2)}));
  struct Case {
    std::int32_t selected;
    std::int32_t alive, dead, all;
  };
  // Selecting boss 2, which was not listed, makes only the total 0. The living and dead come from
  // the stored map, whichever boss is selected.
  for (const Case& c : {Case{1, 3, 6, 12}, Case{2, 3, 6, 0}}) {
    m.seletBossSid = c.selected;
    // The outputs start at -1, a value no count can have, so an output that GetEnemyCount left
    // unwritten would fail even where 0 is expected.
    std::int32_t alive = -1, dead = -1, all = -1;
    m.GetEnemyCount(alive, dead, all);
    EXPECT_EQ(alive, c.alive) << c.selected;
    EXPECT_EQ(dead, c.dead) << c.selected;
    EXPECT_EQ(all, c.all) << c.selected;
  }
}

// Each block has its own rig, so neither a running fade nor an open panel carries over from one
// situation to the next.
TEST(CorpsBossManager, TheMapOpensAfterTheFadeOnlyFromTheRaidScreen) {
  {
    BossRaidRig rig;
    rig.manager->Enter(UiTag::MainScreen);
    rig.deliver(7073, bossMap({cell(1, 1, 2)}));
    EXPECT_EQ(rig.bosses().m_CorpsBossMonsterDic.size(), 1u);
    // 3.5 s is longer than the 3 s fade, so a map that was going to open would have done so by
    // now.
    rig.advance(3.5f);
    EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen) << "elsewhere the cells are only stored";
  }
  {
    BossRaidRig rig;
    rig.manager->Enter(UiTag::BossView);
    rig.deliver(7073, bossMap({cell(1, 1, 2)}));
    rig.advance(2.0f);
    EXPECT_EQ(rig.manager->currentTag, UiTag::BossView) << "the fade runs 3 s";
    // This makes 3.5 s in total, past the end of the fade, and the step that opens the map has
    // run.
    rig.advance(1.5f);
    EXPECT_EQ(rig.manager->currentTag, UiTag::BossMapView);
  }
  {
    BossRaidRig rig;
    rig.manager->Enter(UiTag::BossView);
    rig.deliver(7073, bossMap({cell(1, 1, 2)}));
    rig.advance(1.0f);
    rig.manager->Enter(UiTag::MainScreen);
    // 1.0 + 2.2 = 3.2 s is just past the 3 s fade but early enough that the fade back is still
    // running, which the loop below depends on.
    rig.advance(2.2f);
    EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen) << "the raid screen was left during the fade";
    int clearing = 0;
    for (auto* fade : rig.h.engine().FindObjectsOfType<Corvane::Effect::CameraFade>()) {
      // A fade counts when it has not ended and is heading for an alpha of 0, which means a clear
      // picture. Without one the player would be left behind a covered screen.
      clearing += !fade->isEnd && fade->m_TargetScreenOverlayColor.a == 0.0f;
    }
    EXPECT_EQ(clearing, 1) << "the screen fades back in";
  }
}

TEST(CorpsBossManager, RepliesWithAPopUpHandItTheirRecords) {
  BossRaidRig rig;
  ::LOGIC_CLIENT_GET_BOSS_INFO info;
  info.mutable_result()->set_is_success(true);
  *info.add_grids() = cell(1, 2, 2);
  *info.add_grids() = cell(3, 4, 3);
  rig.deliver(7078, info);
  ::LOGIC_CLIENT_GET_ATTACK_CORPS_BOSS_RANK rank;
  rank.mutable_result()->set_is_success(true);
  rank.add_contribution_rank()->set_name("Ada");
  rig.deliver(7075, rank);
  ::LOGIC_CLIENT_SEND_BOSS_END_PAGE end;
  end.set_win(true);
  end.set_bosssid(2);
  rig.deliver(7080, end);
  // The message still holds Ada's entry and only the flag changes, so the missing fourth pop-up is
  // due to the status and not to an empty ranking.
  rank.mutable_result()->set_is_success(false);
  rig.deliver(7075, rank);

  ASSERT_EQ(rig.opened.size(), 3u) << "a failed ranking opens nothing";
  EXPECT_EQ(rig.opened[0].panel, "POP_BossMonsterList");
  ASSERT_EQ(rig.opened[0].args.size(), 2u);
  // The pop-up's arguments are read by position and exact type: a bool first, then the cells.
  // any_cast throws if the stored type differs, so changing a type in the manager breaks the panel
  // that reads it as well as this check.
  EXPECT_FALSE(std::any_cast<bool>(rig.opened[0].args[0]));
  EXPECT_EQ(std::any_cast<std::vector<Proto::CorpsBossGrid>>(rig.opened[0].args[1]).size(), 2u);
  EXPECT_EQ(rig.opened[1].panel, "POP_AtkBossContribution");
  EXPECT_EQ(std::any_cast<std::vector<Proto::PlayerContribution>>(rig.opened[1].args[0]).at(0).name(), "Ada");
  EXPECT_EQ(rig.opened[2].panel, "POP_BossBattleEnd");
  EXPECT_EQ(std::any_cast<::LOGIC_CLIENT_SEND_BOSS_END_PAGE>(rig.opened[2].args[0]).bosssid(), 2);
}

TEST(CorpsBossManager, TheCorpsRankingRefillsTheRowsAndAnnouncesTheOwnCorps) {
  BossRaidRig rig;
  // Three old rows are put in first. Appending would leave five rows and overwriting in place
  // would leave a third one over; only a real refill gives exactly two.
  RankViewManager::RankList.assign(3, Rank{});
  std::int32_t remaining = 0;
  std::string own;
  auto listener = Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_PROGRESS_RANK,
      Listener<std::int32_t, Proto::CorpsProgress>(&rig, "rank", [&](std::int32_t t, const Proto::CorpsProgress& p) {
        remaining = t;
        // The own corps travels only with this event, next to the remaining time. It is not added
        // to RankList, whose rows are A and B alone.
        own = p.corps_name();
      }));
  ::LOGIC_CLIENT_GET_CORPS_BOSS_RANK rank;
  rank.set_remaintime(90);
  rank.mutable_my_corps()->set_corps_name("Mine");
  rank.add_corps_rank()->set_corps_name("A");
  rank.add_corps_rank()->set_corps_name("B");
  rig.deliver(7074, rank);
  std::vector<std::string> rows;
  for (const Rank& row : RankViewManager::RankList) rows.push_back(row.name);
  EXPECT_EQ(rows, (std::vector<std::string>{"A", "B"})) << "the old rows replaced";
  // RankList is static, so the rows are removed here to keep them from reaching another test.
  RankViewManager::RankList.clear();
  EXPECT_EQ(remaining, 90);
  EXPECT_EQ(own, "Mine");
}

// The ready reply reads the units while the scene state is still BATTLE_END.
TEST(CorpsBossManager, UnitsSeeABossBattleWhileTheModeIsTheRaids) {
  BossRaidRig rig;
  // The hook is called in the loop below, so the test stops here if nothing has been installed in
  // it.
  ASSERT_TRUE(unitServices().inBossBattle);
  struct Case {
    BattleType mode;
    BattleState state;
    bool boss;
  };
  // The three raid cases differ only in scene state and all expect true, which shows that the mode
  // alone decides. The last case has a fight running in another mode and expects false.
  const Case cases[] = {{BattleType::BOSS_BATTLE, BattleState::BATTLE_IN_BATTLE, true},
                        {BattleType::BOSS_BATTLE, BattleState::BATTLE_READY, true},
                        {BattleType::BOSS_BATTLE, BattleState::BATTLE_END, true},
                        {BattleType::PVP, BattleState::BATTLE_IN_BATTLE, false}};
  for (const Case& c : cases) {
    BattleManager::battleMode = c.mode;
    BattleManager::sceneState = c.state;
    EXPECT_EQ(unitServices().inBossBattle(), c.boss) << static_cast<int>(c.mode) << " " << static_cast<int>(c.state);
  }
  // Both values are static and were changed by the loop, so they are set back by hand.
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::sceneState = BattleState::BATTLE_END;
}

TEST(CorpsBossRows, CountsAwardsMonstersAndTheBossStation) {
  BossRaidRig rig;
  auto boss = SampleFactoryComponent::CurrentTables()->corpsBossSample.getInstance(1);
  EXPECT_EQ(boss->MonsterCount(), 6);
  const auto& awards = boss->AwardList();
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0]->sid, 101);
  EXPECT_EQ(awards[0]->number(), 5);
  EXPECT_EQ(awards[1]->sid, 102);
  EXPECT_EQ(awards[1]->number(), 1);
  // The log names gear sid 999, and the list holds only 101 and 102: a missing gear row costs its
  // own entry and not the whole award list.
  EXPECT_TRUE(rig.log.contains("gear sid为空:999"));
  // The same address on a second call shows that the list is built once and kept, so references to
  // it stay usable between calls.
  EXPECT_EQ(&boss->AwardList(), &awards);
  // The amount of 5 sits on the boss's own copy of the item. Written to the table row, it would
  // show up everywhere that item 101 is used.
  EXPECT_EQ(SampleFactoryComponent::CurrentTables()->propsSample.get(101)->number(), 0) << "the shared row unchanged";

  // Monster 1 exists, 2 and 3 do not; boss 1 has no boss monster.
  ASSERT_EQ(boss->MonsterList().size(), 1u);
  // Null is a normal result for a boss row without a boss monster, so callers have to check it
  // before use.
  EXPECT_EQ(boss->GetBoss(), nullptr);
  EXPECT_EQ(boss->GetIcon(), "");
  auto withStation = SampleFactoryComponent::CurrentTables()->corpsBossSample.getInstance(2);
  EXPECT_EQ(withStation->MonsterCount(), 1);
  EXPECT_EQ(withStation->GetIcon(), "IC_CorpsBoss_07");
  EXPECT_EQ(withStation->GetBG(), "BG_CorpsBoss_07");
  auto empty = SampleFactoryComponent::CurrentTables()->corpsBossSample.getInstance(3);
  EXPECT_EQ(empty->MonsterCount(), 0);
  EXPECT_TRUE(empty->AwardList().empty());
}

// Hands one scripted frame (32-bit length, 16-bit reply id, body) to its handler.
void deliverFrame(const testing_support::Frame& frame) {
  // A failed ASSERT leaves only this helper and not the calling test. The check keeps the reads of
  // bytes 4 and 5 and the body's start at byte 6 inside the frame.
  ASSERT_GE(frame.size(), 6u);
  // The id has its low byte first: A0 1B is 0x1BA0 = 7072. The length in bytes 0 to 3 is not
  // compared with the frame's real size.
  const auto id = static_cast<std::int16_t>(frame[4] | (frame[5] << 8));
  testing_support::Bytes body;
  body.append(std::vector<std::uint8_t>(frame.begin() + 6, frame.end()));
  testing_support::deliverReply(id, body);
}

TEST(BossRaidScript, AnswersTheRoadsRequestsWithWhatTheManagerReads) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  const testing_support::BossRaidScript script;
  struct Step {
    std::int16_t mainId;
    std::int32_t subId;
    std::size_t frames;
  };
  // The steps follow the requests of a raid: list, choice, map, attack on a monster, start of the
  // fight, contribution rank and progress. The attack and the progress request get no answer,
  // while the start gets two frames, which have to be delivered in order.
  const Step road[] = {{3063, 1, 1}, {3063, 8, 1}, {3063, 4, 1}, {3006, 42, 0}, {3006, 43, 2}, {3063, 3, 1},
                       {3063, 2, 0}};
  for (const Step& step : road) {
    testing_support::ServerRequest request;
    request.mainId = step.mainId;
    request.subId = step.subId;
    const auto frames = script.answer(request);
    EXPECT_EQ(frames.size(), step.frames) << step.mainId << "/" << step.subId;
    for (const auto& frame : frames) deliverFrame(frame);
  }
  EXPECT_EQ(m.m_CurAtkBossSid, testing_support::BossRaidScript::kBoss) << "boss 1 came first but is not engaged";
  EXPECT_EQ(m.m_CorpsBossDic.size(), 2u);
  // The script is questioned by hand here, so rig.sent holds only what the manager sent of its own
  // accord while handling the replies.
  ASSERT_EQ(rig.sent.size(), 1u) << "the choice asked for the map";
  EXPECT_EQ(hexOfBytes(rig.sent[0]), "F7 0B 04 00 00 00 00");
  EXPECT_EQ(m.m_CorpsBossMonsterDic.size(), 4u);
  // The key of this cell is 9 * 10000 + 5 = 90005. find returns null for a missing key, hence the
  // check before it is used.
  const auto* boss = m.m_CorpsBossMonsterDic.find(CorpsBossManager::GetKey(9, 5));
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->is_damage());
  m.seletBossSid = testing_support::BossRaidScript::kBoss;
  std::int32_t alive = 0, dead = 0, all = 0;
  m.GetEnemyCount(alive, dead, all);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(dead, 6);
  // The total of 2 is taken from the boss record while the 6 dead are counted on the map, so the
  // dead can outnumber it.
  EXPECT_EQ(all, 2);
  ASSERT_EQ(rig.opened.size(), 2u);
  EXPECT_EQ(rig.opened[0].panel, "POP_BossBattleEnd");
  EXPECT_EQ(rig.opened[1].panel, "POP_AtkBossContribution");
}

// The tour's raid lists only the engaged boss, whose map (with a member's ship, a fortress
// standing and the boss) and monster list follow; the monster list holds the map's enemy
// cells and the boss, and not the own base or the member's ship.
TEST(BossRaidScript, TheToursRaidListsOneEngagedBossWithItsMapAndMonsterList) {
  BossRaidRig rig;
  CorpsBossManager& m = rig.bosses();
  const testing_support::BossRaidScript script(testing_support::BossRaidScript::Raid::Tour);
  // These are the list, the map and the boss information. The list comes first, as it is what
  // makes the tour boss the current one.
  for (const std::int32_t sub : {1, 4, 9}) {
    testing_support::ServerRequest request;
    request.mainId = 3063;
    request.subId = sub;
    const auto frames = script.answer(request);
    ASSERT_EQ(frames.size(), 1u) << "3063/" << sub;
    deliverFrame(frames[0]);
  }
  ASSERT_EQ(m.m_CorpsBossDic.size(), 1u);
  EXPECT_EQ(m.m_CurAtkBossSid, testing_support::BossRaidScript::kTourBoss);
  EXPECT_EQ(m.m_CorpsBossMonsterDic.size(), 5u);
  const auto* member = m.m_CorpsBossMonsterDic.find(CorpsBossManager::GetKey(1, 0));
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->sid(), testing_support::BossRaidScript::kTourMemberStation) << "a station row of the package";
  m.seletBossSid = testing_support::BossRaidScript::kTourBoss;
  std::int32_t alive = 0, dead = 0, all = 0;
  m.GetEnemyCount(alive, dead, all);
  EXPECT_EQ(alive, 4) << "the standing fortress and the boss keep the map open";
  EXPECT_EQ(dead, 5);
  ASSERT_EQ(rig.opened.size(), 1u);
  EXPECT_EQ(rig.opened[0].panel, "POP_BossMonsterList");
  ASSERT_EQ(rig.opened[0].args.size(), 2u);
  // The cast to a reference avoids a copy and points into rig.opened, so nothing may be added to
  // or removed from that record while cells is in use.
  const auto& cells = std::any_cast<const std::vector<Proto::CorpsBossGrid>&>(rig.opened[0].args[1]);
  std::vector<std::int32_t> types;
  for (const Proto::CorpsBossGrid& cell : cells) types.push_back(cell.type());
  // The boss is a type 2 cell like an ordinary monster. What sets it apart is the is_boss flag,
  // and it comes last, after the two fortresses.
  EXPECT_EQ(types, (std::vector<std::int32_t>{3, 3, 2}));
  EXPECT_TRUE(cells.back().is_boss());
  EXPECT_EQ(cells.back().sid(), testing_support::BossRaidScript::kTourBossMonster);
}

}  // namespace
}  // namespace boss_raid_tests
