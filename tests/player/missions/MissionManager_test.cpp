/*
 * Builds server replies by hand, runs them through the registered mission handlers and compares
 * the player's state, the static lists, the main line, the events and the requests sent. The
 * fixture fills small row tables, makes a player with an empty mission map and records events,
 * requests and guide calls in vectors. Most of its tests first seed missions through hold(), then
 * dispatch() the reply under test. The lists, the chapter and the main line are static, so they
 * outlive a manager object and have to be reset between cases and tests.
 */
#include "player/missions/MissionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "player/GameRequests.h"
#include "platform/host/DesktopHost.h"
#include "player/Player.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MissionWire.h"
#include "tests/support/MissionsViewStub.h"
#include "tests/support/PlayerFeaturesStub.h"

namespace {

using mission_wire::Record;
using MS = Mission::MissionState;

// Leaving a battle returns to the main screen while a guide mission that leads there is held.
TEST(MissionManager, BackToMainScreenWhileMission290Or230OrLocalGuide2025IsHeld) {
  struct Case {
    std::int16_t playerMission;  // 0: none
    std::int16_t localMission;   // 0: none
    bool back;
  };
  // An id counts only in its own container: 290 in the local guide dictionary and 2025 in the
  // player's map both give false. 231 checks that a neighbour of 230 is not taken for it.
  const Case cases[] = {{0, 0, false}, {290, 0, true}, {230, 0, true}, {231, 0, false},
                        {0, 2025, true}, {0, 290, false}, {2025, 0, false}};
  // Has to run before the loop makes a player, and needs Player::player to be null on entry.
  EXPECT_FALSE(MissionManager::BackToMainScreen()) << "no player";
  for (const Case& c : cases) {
    Player::player = std::make_shared<Player>();
    auto missions = std::make_shared<Player::MissionMap>();
    if (c.playerMission) (*missions)[c.playerMission] = std::make_shared<Mission>();
    Player::player->Missions(missions);
    // The dictionary is static and does not go away with the old player. Without the clear, 2025
    // from the fifth case would still be there for the sixth, {0, 290, false}, and turn its answer
    // to true.
    MissionManager::localGuideMissionDic.clear();
    if (c.localMission) MissionManager::localGuideMissionDic[c.localMission] = std::make_shared<Mission>();
    EXPECT_EQ(MissionManager::BackToMainScreen(), c.back) << c.playerMission << " / " << c.localMission;
  }
  MissionManager::localGuideMissionDic.clear();
  Player::player = nullptr;
}

// The manager's replies on small tables: missions 30 (commander, goal 5), 120 (daily,
// no goal), 11 (guide, goal 3), 12 (chapter, goal 2), 13 (local guide, goal 1) and
// 14 (daily match mission, goal 2); chapter 1; achievement 701; props 901, gear 905.
class MissionRepliesTest : public ::testing::Test {
 protected:
  MissionRepliesTest() {
    struct Row {
      std::int16_t sid;
      std::int8_t type;
      std::int32_t needValue;
      // Only mission 14 sets this. It shares type 4 with mission 120, so the subtype is what tells
      // the daily match mission from the plain daily one.
      std::int32_t subType = 0;
    };
    for (const Row& r : {Row{30, 2, 5}, Row{120, 4, 0}, Row{11, 1, 3}, Row{12, 5, 2}, Row{13, 3, 1}, Row{14, 4, 2, 1}}) {
      auto m = player_tests::row<Mission>(r.sid);
      m->type = r.type;
      m->needValue = r.needValue;
      m->subType = r.subType;
      rig.tables->missionSample.Add(m);
    }
    rig.tables->chapterSample.Add(player_tests::row<Chapter>(1));
    auto gear = player_tests::row<Gear>(905);
    gear->type = 2;
    rig.tables->propsSample.Add(gear);
    // The map is empty, not absent, because held() and several tests dereference Missions()
    // without a check.
    rig.makePlayer().Missions(std::make_shared<Player::MissionMap>());
    manager.RegistNetHandler();
    // The snapshot's chapter reaches the manager, as the client's feature calls hand it on.
    features.setMissionChapter = MissionManager::SetChapter;
    guide.guideMissionArrived = [this](const std::shared_ptr<Mission>& m) { guided.push_back(m->sid); };
    // Unwatched requests name no ids: read them from the payload's head.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto bytes = payload.byteArry();
      // The id lies in the first two bytes, low byte first, and the sub-id in the third. For
      // example, C8 0B 05 gives 0x0BC8 = 3016 and is recorded as "3016/5".
      const int mainId = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
      sent.push_back(std::to_string(mainId) + "/" + std::to_string(bytes[2]));
    });
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_MISSION_GET_AWARD_RSP,
        Listener<bool, std::int16_t>(this, "award", [this](bool ok, std::int16_t sid) {
          // std::to_string turns the bool into 1 or 0, so a successful claim of mission 30 is
          // recorded as "award 1 30".
          heard.push_back("award " + std::to_string(ok) + " " + std::to_string(sid));
        })));
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_MISSION_REFRESH, Listener<>(this, "r", [this] { heard.push_back("refresh"); })));
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_missionsChange,
        Listener<std::shared_ptr<Player::MissionMap>>(this, "c", [this](const std::shared_ptr<Player::MissionMap>&) { heard.push_back("change"); })));
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_MISSION_REPLACE,
        Listener<bool, std::int16_t, std::shared_ptr<Mission>>(this, "rep", [this](bool ok, std::int16_t old, const std::shared_ptr<Mission>& m) {
          // A refused replacement carries a null mission, which is written as id 0. That is why a
          // refusal reads "replace 0 0 0".
          heard.push_back("replace " + std::to_string(ok) + " " + std::to_string(old) + " " + std::to_string(m ? m->sid : 0));
        })));
  }
  ~MissionRepliesTest() override {
    // The sender captures this fixture, so it is replaced by an empty one before the fixture goes
    // away. Otherwise a request sent later would call into a destroyed object.
    SetGameRequestSender({});
    // A temporary manager is enough here, because the lists it clears are static. The chapter is
    // static too and is reset by hand; a leftover one would break the test that expects null after
    // a reply for chapter 0.
    MissionManager().UnInitialize();
    MissionManager::chapter = nullptr;
  }

  // Frames the body as a reply, reads the id back off the front and hands the same buffer, now
  // standing at the body, to the handler found for that id. Exceptions are not caught, which the
  // test of the short replies depends on.
  static void dispatch(std::int16_t id, const mission_wire::Bytes& body) {
    Corvane::Net::ByteBuffer b(mission_wire::reply(id, body));
    const std::int16_t read = b.readShort();
    GeneralManager::FindHandler(read)(read, b);
  }
  // Returns a sharing pointer, or null when the mission is not in the map. A caller that stores
  // the result keeps the record alive, so a test about lifetime has to store it as a weak pointer.
  static std::shared_ptr<Mission> held(std::int16_t sid) {
    auto* m = Player::player->Missions()->find(sid);
    return m ? *m : nullptr;
  }
  static std::vector<std::int16_t> sids(const MissionManager::MissionList& list) {
    std::vector<std::int16_t> out;
    for (const auto& m : list) out.push_back(m->sid);
    return out;
  }
  // Goes through the real refresh reply, so the lists are sorted and the guide is told as in play.
  // It adds to the current map instead of replacing it, and clears only the events: guided keeps
  // what the seeding caused.
  void hold(const std::vector<Record>& list) {
    dispatch(1089, mission_wire::refresh(list));
    heard.clear();
  }

  // Declared first because the constructor body and the other members work on the tables and the
  // player it sets up; it is also destroyed last.
  player_tests::PlayerRig rig;
  MissionManager manager;
  testing_support::MissionsViewStub guide;
  testing_support::PlayerFeaturesStub features;
  std::vector<std::int16_t> guided;
  std::vector<std::string> sent, heard;
  // Declared last, so the subscriptions are destroyed first, while the vectors their listeners
  // write to still exist.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(MissionRepliesTest, RefreshAddsOrUpdatesSortsAndTellsTheGuide) {
  // Missions 120 (goal 0) and 30 (5 of 5) are finished, while 11 (0 of 3) and 13 (0 of 1) are
  // under way. The third field is the claim mark: 12 arrives already claimed and is listed all the
  // same, in the main list because of its chapter type.
  hold({{120, 0}, {30, 5}, {11, 0}, {13, 0}, {12, 2, true}});
  EXPECT_EQ(sids(MissionManager::dailyMissionList), (std::vector<std::int16_t>{30, 120, 11, 13}))
      << "finished by row id (30 before 120), then under way";
  EXPECT_EQ(sids(MissionManager::mainMissionList), std::vector<std::int16_t>{12});
  EXPECT_EQ(guided, (std::vector<std::int16_t>{11, 13}));
  auto before = held(30);
  // 30 and 13 are already held and 999 has no table row. Each known record raises one change and
  // the whole reply one refresh, hence two changes and then a refresh.
  dispatch(1089, mission_wire::refresh({{30, 7}, {13, 1}, {999, 1}}));
  EXPECT_EQ(held(30), before) << "updated in place";
  EXPECT_EQ(held(30)->value, 7);
  EXPECT_EQ(MissionManager::localGuideMissionDic.size(), 1u) << "a local guide mission arriving twice is kept once";
  EXPECT_EQ(heard, (std::vector<std::string>{"change", "change", "refresh"})) << "the unknown row 999 skipped";
  heard.clear();
  dispatch(1089, mission_wire::refresh({}));
  // The count is a signed byte, so this body is just a count of -1 with no records after it. It
  // must end the same way as an empty list, not be read as a large number.
  dispatch(1089, mission_wire::Bytes().i8(-1));
  EXPECT_EQ(heard, (std::vector<std::string>{"refresh", "refresh"})) << "counts 0 and -1 add nothing";
  MissionManager().UnInitialize();
  EXPECT_TRUE(MissionManager::dailyMissionList.empty());
  EXPECT_TRUE(MissionManager::localGuideMissionDic.empty());
}

TEST_F(MissionRepliesTest, AClaimKeepsGuideAndChapterMissionsAndRemovesTheOthers) {
  // Brings in one mission of each kind. 77 is left out on purpose, to show that a claim for a
  // mission the player lacks still sets the totals and raises the award event.
  hold({{11, 3}, {12, 2}, {30, 5}, {120, 0}, {13, 1}});
  struct Case {
    std::int16_t sid;
    bool kept;
  };
  // Type decides what stays: 11 (guide) and 12 (chapter) remain, marked as claimed, while 13 goes
  // although it is a local guide mission.
  for (const Case c : {Case{11, true}, Case{12, true}, Case{30, false}, Case{120, false}, Case{13, false}, Case{77, false}}) {
    heard.clear();
    // The numbers after the id are new totals, not amounts to add. Claiming 30 sets the coins to
    // 130 and claiming 120 then sets them to 220, whatever was there before.
    dispatch(1090, mission_wire::claimed(c.sid, 100 + c.sid, 2, 3, 4));
    EXPECT_EQ(heard, std::vector<std::string>{"award 1 " + std::to_string(c.sid)}) << c.sid;
    EXPECT_EQ(Player::player->Coin(), 100 + c.sid) << "totals set also for an unheld row";
    EXPECT_EQ(Player::player->MatchCrystal(), 4);
    ASSERT_EQ(held(c.sid) != nullptr, c.kept) << c.sid;
    if (c.kept) {
      EXPECT_EQ(held(c.sid)->State(), MS::gotAward);
    }
  }
  EXPECT_EQ(held(12)->value, 2) << "value set to its goal";
}

TEST_F(MissionRepliesTest, RefusalsReplaceTheListAndCountdownAndTheListsKeepTheirEntries) {
  hold({{30, 5}, {120, 0}});
  // Holds mission 30, first because both entries are finished and 30 is the lower id. The pointer
  // is compared after the refusal to show that the list was not rebuilt.
  const std::shared_ptr<Mission> shown = MissionManager::dailyMissionList.front();
  // The refusal carries its own mission list, here only 14, which takes the place of 30 and 120.
  // It also brings the countdown and chapter 1.
  dispatch(1090, mission_wire::refused("no", 60, {{14, 1}}, 1));
  EXPECT_EQ(heard, (std::vector<std::string>{"change", "award 0 0"}));
  EXPECT_EQ(Player::player->Missions()->size(), 1u);
  ASSERT_NE(MissionManager::chapter, nullptr);
  EXPECT_EQ(MissionManager::chapter->sid, 1);
  ASSERT_NE(Player::player->missionRefreshEvent, nullptr);
  EXPECT_EQ(MissionManager::dailyMissionList.front(), shown) << "kept until the next sort";
  EXPECT_EQ(shown->sid, 30) << "and still valid after the map let it go";

  // Taken while the first refusal's countdown is running. The second refusal starts another, so an
  // equal count means the earlier one was stopped.
  const std::size_t timers = TimeEventManager::Instance().count();
  heard.clear();
  dispatch(1091, mission_wire::refused("no", 30, {{14, 1}}));
  EXPECT_EQ(heard, (std::vector<std::string>{"change", "replace 0 0 0"}));
  EXPECT_EQ(TimeEventManager::Instance().count(), timers) << "the newer countdown stopped the older one";
}

TEST_F(MissionRepliesTest, AReplacementStartsTheGuideWithoutSortingOrRemembering) {
  hold({{11, 0}});
  // hold() has already recorded mission 11 here, and the check below is to see only what the
  // replacement starts.
  guided.clear();
  // Both missions would be in the daily list after a sort, so the list still naming 11 after the
  // reply is what shows that no sort took place.
  const auto listed = sids(MissionManager::dailyMissionList);
  dispatch(1091, mission_wire::replaced(11, {13, 0}));
  EXPECT_EQ(heard, (std::vector<std::string>{"change", "replace 1 11 13"}));
  EXPECT_EQ(guided, std::vector<std::int16_t>{13});
  EXPECT_TRUE(MissionManager::localGuideMissionDic.empty());
  EXPECT_EQ(sids(MissionManager::dailyMissionList), listed) << "not re-sorted";
  EXPECT_EQ(held(11), nullptr);
  heard.clear();
  testing_support::LogCapture log;
  // The old mission is dropped even though its successor cannot be built: 999 has no row, so the
  // reply ends with a log entry, mission 13 gone and no event raised.
  dispatch(1091, mission_wire::replaced(13, {999, 0}));
  EXPECT_TRUE(log.contains("no mission row 999"));
  EXPECT_TRUE(heard.empty()) << "an unknown new row removes the old mission, no events";
  EXPECT_EQ(held(13), nullptr);
}

TEST_F(MissionRepliesTest, ChapterRefreshDailyListAndRequests) {
  dispatch(1235, mission_wire::chapter(0, {}));
  EXPECT_EQ(MissionManager::chapter, nullptr) << "chapter 0 changes nothing";
  dispatch(1235, mission_wire::chapter(1, {{12, 2}}));
  ASSERT_NE(MissionManager::chapter, nullptr);
  EXPECT_EQ(sids(MissionManager::mainMissionList), std::vector<std::int16_t>{12});
  // The daily reply replaces the map, so mission 12 from the chapter reply is gone and the size is
  // 2, not 3.
  dispatch(1290, mission_wire::daily(100, {{120, 0}, {30, 1}}));
  EXPECT_EQ(Player::player->Missions()->size(), 2u);
  // Runs the countdown's end action directly instead of waiting for it; this sends the first
  // request, 3016/5. The next three calls send 2, 8 and 4 in that order, and the last sends
  // nothing.
  Player::player->missionRefreshEvent->timeOverAction();
  MissionManager::RefreshOneMission(30);
  MissionManager::SendRemoveMission(30);
  MissionManager::EnterMissionView();
  MissionManager::sendRefreshRes();
  EXPECT_EQ(sent, (std::vector<std::string>{"3016/5", "3016/2", "3016/8", "3016/4"})) << "no home defender: no 3010/11";
}

TEST_F(MissionRepliesTest, OpeningTheMissionsOnTheQuickChannelTellsTheHostTheGuideStepFirst) {
  // Saves the host and the channel when it is constructed and puts them back in its destructor. A
  // failed ASSERT returns from the test early, and the restore still happens then.
  struct Restore {
    std::shared_ptr<plat::Host> host = plat::currentHost();
    AccountPlatform channel = GameComponent::AccountPLATFORM_TYPE;
    ~Restore() {
      plat::setCurrentHost(host);
      GameComponent::AccountPLATFORM_TYPE = channel;
    }
  } restore;
  auto host = std::make_shared<plat::DesktopHost>();
  plat::setCurrentHost(host);
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  (*Player::player->Missions())[MissionManager::Mission_ID_ViewChapter] = player_tests::row<Mission>(2001);
  MissionManager::EnterMissionView();
  // Has to be an ASSERT, since the next line indexes the first call.
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(host->calls()[0].method, "completeGuide");
  EXPECT_EQ(sent, std::vector<std::string>{"3016/4"});
}

TEST_F(MissionRepliesTest, ChapterMaterialsMarkAnItemNotHeldNew) {
  // Both items need a row, held or not. 901 starts with 1 and gains 2, and 902 starts with none
  // and gains 3, so both end at 3 and only the new mark tells them apart.
  for (std::int16_t sid : {901, 902}) rig.tables->propsSample.Add(player_tests::row<Props>(sid));
  Player::player->ModifyProps(901, 1);
  mission_wire::Bytes awards;
  // Layout of the reply: a one-byte count, then for each item a 16-bit id and a 32-bit amount.
  awards.u8(2).i16(901).i32(2).i16(902).i32(3);
  dispatch(1081, awards);
  const auto& props = *Player::player->PropDic();
  ASSERT_TRUE(props.count(901) && props.count(902));
  EXPECT_EQ(props.at(901)->number(), 3);
  EXPECT_FALSE(props.at(901)->IsNew) << "held before";
  EXPECT_EQ(props.at(902)->number(), 3);
  EXPECT_TRUE(props.at(902)->IsNew) << "new to the player";
}

TEST_F(MissionRepliesTest, AchievementsAndMonthCard) {
  std::vector<std::int16_t> refreshed, completed;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_Achieve_Refresh,
      Listener<std::vector<std::int16_t>>(this, "a", [&](const std::vector<std::int16_t>& ids) { refreshed = ids; })));
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_Achieve_Complete,
      Listener<std::int16_t>(this, "ac", [&](std::int16_t sid) { completed.push_back(sid); })));
  // 799 has no row, so it gets no entry in the player's map, but the refresh event still lists it.
  dispatch(1071, mission_wire::achievements({{701, 3}, {799, 1}}));
  EXPECT_EQ(refreshed, (std::vector<std::int16_t>{701, 799})) << "a missing row still named";
  ASSERT_EQ(Player::player->Achievments()->size(), 1u);
  dispatch(1071, mission_wire::achievements({{701, 9, true}}));
  EXPECT_EQ((*Player::player->Achievments()->find(701))->State(), Achievement::AchievementState::GotAward);
  dispatch(1069, mission_wire::achievementClaimed(701, 77, 0, 0));
  EXPECT_EQ(completed, std::vector<std::int16_t>{701});
  EXPECT_EQ(Player::player->Coin(), 77);

  // Set beforehand so that the reply's clearing of it can be seen.
  Player::player->hasGetMonthCard = true;
  dispatch(2055, mission_wire::monthCard(5, {{901, 4}, {905, 6}}));
  EXPECT_FALSE(Player::player->hasGetMonthCard);
  EXPECT_EQ(Player::player->GetPropNum(901), 0) << "not a gear row: skipped";
  EXPECT_EQ(Player::player->GetGearsNum(905), 6);
  EXPECT_EQ(Player::player->darkMatter, 4);
}

// Every reply cut short fails as a bad message and applies nothing it had not read.
TEST_F(MissionRepliesTest, ShortRepliesThrowAndNeverCrash) {
  const std::pair<std::int16_t, mission_wire::Bytes> replies[] = {
      {1090, mission_wire::claimed(30, 1, 2, 3, 4)}, {1089, mission_wire::refresh({{30, 1}})},
      {1091, mission_wire::replaced(30, {120, 0})},  {1235, mission_wire::chapter(1, {{12, 1}})},
      {1290, mission_wire::daily(5, {{30, 1}})},     {1071, mission_wire::achievements({{701, 1}})},
      {2055, mission_wire::monthCard(1, {{905, 1}})}};
  for (const auto& [id, body] : replies) {
    const auto& bytes = body.data();
    mission_wire::Bytes cut;
    // Drops only the last byte, the smallest cut there is, so that the final field comes up short
    // while all before it is intact.
    cut.append(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));
    EXPECT_THROW(dispatch(id, cut), Corvane::Net::ByteBufferError) << id;
  }
}

// The main screen's mission line: which mission or achievement it shows, the page
// the line leads to, its texts and the red dot.
TEST_F(MissionRepliesTest, TheMainLineShowsTheFirstClaimableMissionOrAchievement) {
  // Builds the record directly, since a goal and a name are needed and the reply brings neither.
  auto achievement = [](std::int16_t sid, std::int32_t value, std::int32_t needValue) {
    auto a = std::make_shared<Achievement>();
    a->sid = sid;
    a->name = "ach" + std::to_string(sid);
    a->value = value;
    a->needValue = needValue;
    return a;
  };
  struct Case {
    const char* what;
    std::vector<Record> missions;
    std::vector<std::shared_ptr<Achievement>> achievements;
    std::string title;
    std::string progress;
    std::int32_t page;
    bool dot;
  };
  // Claimable entries win in the order chapter, daily or match, achievement. In the fourth row the
  // commander mission 30 is finished at 5 of 5 but passed over, and 701 at 4 of 4 wins although
  // 702 is listed before it at 1 of 3.
  const Case cases[] = {
      {"a finished chapter mission first", {{14, 2}, {12, 2}}, {}, "m12", "Finish", 0, true},
      {"a finished match mission leads to its pop-up", {{14, 2}, {12, 1}}, {}, "m14", "Finish", 3, true},
      {"a finished daily mission", {{120, 0}, {12, 1}}, {}, "m120", "Finish", 1, true},
      {"else a finished achievement", {{30, 5}, {12, 1}, {14, 1}}, {achievement(702, 1, 3), achievement(701, 4, 4)},
       "ach701", "Finish", 2, true},
      {"else the first mission seen", {{12, 1}}, {achievement(701, 1, 4)}, "m12", "OnGoing(1/2)", 0, false},
      {"else the first achievement", {}, {achievement(701, 1, 4)}, "ach701", "OnGoing(1/4)", 2, false},
      {"a finished commander mission raises no dot", {{30, 5}}, {}, "TempTask", "", 2, false},
      {"nothing at all", {}, {}, "TempTask", "", 2, false},
  };
  for (const Case& c : cases) {
    // The lists, the line and the page are static and would carry the previous case's result over.
    // The two TempTask rows expect the values set here, page 2 and an empty progress text.
    MissionManager().UnInitialize();
    MissionManager::mainLine.Missionshow.set("");
    MissionManager::mainLine.MissionProgress.set("");
    MissionManager::needJumpIndex = 2;
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    hold(c.missions);
    // Names are set after hold(), on the very records the lists share with the map, so
    // ShowMission() sees them without another sort.
    for (const auto& [sid, m] : *Player::player->Missions()) m->name = "m" + std::to_string(sid);
    auto achievements = std::make_shared<Player::AchievementMap>();
    for (const auto& a : c.achievements) achievements->insert_or_assign(a->sid, a);
    Player::player->Achievments(achievements);
    MissionManager::ShowMission();
    EXPECT_EQ(MissionManager::mainLine.Missionshow.get(), c.title) << c.what;
    EXPECT_EQ(MissionManager::mainLine.MissionProgress.get(), c.progress) << c.what;
    EXPECT_EQ(MissionManager::needJumpIndex, c.page) << c.what;
    EXPECT_EQ(MissionManager::mainLine.MissionsAlert.get(), c.dot) << c.what;
    EXPECT_EQ(MissionManager::mainLine.IsFinish.get(), c.progress == "Finish") << c.what;
  }
  EXPECT_EQ(MissionManager::mainLine.IsFinishColor.get(), "#dcdcdc");
}

// The red dot: any finished, unclaimed mission but a commander one; failing that an achievement.
TEST_F(MissionRepliesTest, TheRedDotIgnoresCommanderMissionsAndClaimedOnes) {
  struct Case {
    std::vector<Record> missions;
    std::int32_t achievementValue;  // of a goal of 3; -1: none
    bool dot;
  };
  // Covers 30 past its goal beside an unfinished 14 (no dot), 14 past its goal at 3 of 2 (dot) and
  // 14 claimed (no dot). An achievement at 3 of 3 raises the dot where mission 30 alone does not.
  // Each row needs at least one mission, as the failure message reads the first.
  const Case cases[] = {
      {{{30, 5}}, -1, false},        {{{30, 9}, {14, 1}}, -1, false}, {{{14, 2}}, -1, true},
      {{{14, 3}}, -1, true},         {{{14, 2, true}}, -1, false},    {{{11, 3}}, -1, true},
      {{{30, 5}}, 3, true},          {{{30, 5}}, 2, false},
  };
  for (const Case& c : cases) {
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    hold(c.missions);
    auto achievements = std::make_shared<Player::AchievementMap>();
    // -1 leaves the achievement map empty, which differs from an achievement with a progress of 0.
    if (c.achievementValue >= 0) {
      auto a = std::make_shared<Achievement>();
      a->value = c.achievementValue;
      a->needValue = 3;
      achievements->insert_or_assign(701, a);
    }
    Player::player->Achievments(achievements);
    MissionManager::RefreshMissionAlert();
    EXPECT_EQ(MissionManager::mainLine.MissionsAlert.get(), c.dot) << c.missions.front().sid << " " << c.achievementValue;
  }
}

// Missions are shared records: the lists keep the ones the map let go valid (and
// unchanged) until they sort or refresh again.
class MissionOwnership : public MissionRepliesTest {};

TEST_F(MissionOwnership, ListsOutliveTheMapThatDroppedTheirMissions) {
  hold({{12, 2}, {30, 5}, {120, 0}});
  for (const auto& [sid, m] : *Player::player->Missions()) m->name = "m" + std::to_string(sid);
  MissionManager::ShowMission();
  ASSERT_EQ(MissionManager::mainLine.Missionshow.get(), "m12");
  // A weak pointer, so that the test does not itself keep the mission alive and expired() reflects
  // the lists and the map alone.
  std::weak_ptr<Mission> chapterMission = held(12);

  // The whole map replaced (the daily refresh), then a claim and a replacement on the new one.
  dispatch(1290, mission_wire::daily(100, {{14, 1}}));
  // Mission 14 is a daily one, so the claim removes it and leaves the new map empty. The refusal
  // after it then brings in a map with only 13.
  dispatch(1090, mission_wire::claimed(14, 1, 2, 3, 4));
  dispatch(1091, mission_wire::refused("no", 30, {{13, 0}}));
  ASSERT_EQ(held(12), nullptr);
  ASSERT_FALSE(chapterMission.expired()) << "the chapter list still holds it";
  MissionManager::ShowMission();
  EXPECT_EQ(MissionManager::mainLine.Missionshow.get(), "m12") << "the old line until the next sort";
  EXPECT_EQ(sids(MissionManager::dailyMissionList), (std::vector<std::int16_t>{30, 120}));

  // Both flag values are passed so that both lists are rebuilt from the current map. The chapter
  // list was the last owner of mission 12, and the daily list goes from 30 and 120 to 13.
  MissionManager::SortMissionList(true);
  MissionManager::SortMissionList(false);
  EXPECT_TRUE(chapterMission.expired()) << "a sort lets the old entries go";
  EXPECT_EQ(sids(MissionManager::dailyMissionList), std::vector<std::int16_t>{13});
}

}  // namespace
