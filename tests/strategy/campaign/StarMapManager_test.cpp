/*
 * Checks how the campaign manager turns server replies into player state and how it announces the
 * changes. A test delivers a reply by its id, in raw bytes or as a sized protobuf message, and the
 * registered handler updates the player's star lists, resources or the collection result.
 * Messages, page openings and warnings land in one event list, so their order can be compared as
 * well as their content. Outgoing requests go to a recorder. Managers, tables, player and hooks
 * are global, so they are built in a fixed order and torn down after each test.
 */
#include "strategy/campaign/StarMapManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "proto/SlgClient.pb.h"
#include "proto/refreshPlayerAttributes.pb.h"
#include "tests/support/CampaignScript.h"
#include "tests/support/CampaignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SizedMessage.h"
#include "ui/services/anchored/DynSelectStarMap.h"

namespace {

using namespace testing_support;

class StarMapManagerTest : public ::testing::Test {
 protected:
  StarMapManagerTest() {
    // The manager is installed on a clean registry first, then initialised, and its net handlers
    // registered last, because deliverReply needs a handler for the id.
    GeneralManager::ResetForTests();
    InstallStarMapManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    tables = campaignTables();
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    auto buildings = std::make_shared<Player::BuildingMap>();
    auto center = row<CenterBuilding>(1);
    center->type = Player::BLD_COMMAND_CENTER;
    // These caps decide the collection tests: 450 crystal plus 100 passes the 500 limit, while 200
    // metal stays far below 1000.
    center->metalCap = 1000;
    center->crystalCap = 500;
    (*buildings)[Player::BLD_COMMAND_CENTER] = center;
    Player::player->Buildings(buildings);
    StarMapManager::hooks.openCollectionPage = [this] { events.push_back("page"); };
    // The prefix keeps the flag visible in the event list: "warn:" for text already translated,
    // "warn-key:" for a key still to be looked up.
    StarMapManager::hooks.warning = [this](const std::string& text, bool translated) {
      events.push_back((translated ? "warn:" : "warn-key:") + text);
    };
    // The subscriptions are kept in a member because they must live as long as the test. Their
    // callbacks write to this fixture.
    listeners.emplace_back(Messenger::AddListener(
        EGameEvent::E_fieldStarRefresh, Listener<std::shared_ptr<FieldStar>>(this, "star", [this](const auto& star) {
          events.push_back("star " + std::to_string(star->sid));
        })));
    listeners.emplace_back(Messenger::AddListener(EGameEvent::E_FEILD_START_REFRESH,
                                                  Listener<>(this, "refresh", [this] { events.push_back("refresh"); })));
    sent.install();
  }
  ~StarMapManagerTest() override {
    // Listeners and hooks capture this fixture, so they are dropped before its members go. The
    // player and the tables are cleared after them.
    listeners.clear();
    StarMapManager::hooks = {};
    DynSelectStarMap_Model::SetHooks({});
    FieldStar::campaign = {};
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  StarMapManager& manager() { return *StarMapManager::Find(); }
  // Changes an instance made from the row, not the row itself, and stores the same pointer it
  // returns, so a test can later check whether a reply replaced the object or changed it. The
  // default score of 1 counts as passed.
  std::shared_ptr<FieldStar> own(Player::StarMap& list, std::int16_t sid, std::int8_t score = 1) {
    auto star = tables->fieldStarSample.getInstance(sid);
    star->score = score;
    list[sid] = star;
    return star;
  }
  // Builds the body in the order the handler reads it: id, retaken flag, score, metal 70, crystal
  // 60, then the cooldown flag. The timer follows only when that flag is set, so a record without
  // a cooldown ends at the flag.
  static Bytes starRecord(std::int16_t sid, bool reoccupy, std::int8_t score, bool cooldown) {
    Bytes b;
    b.i16(sid).b(reoccupy).i8(score).i32(70).i32(60).b(cooldown);
    if (cooldown) b.timer(30, 90);
    return b;
  }
  static Proto::CLIENT_LOGIC_COLLECT_PVE_AWARD collection(std::int32_t seconds) {
    Proto::CLIENT_LOGIC_COLLECT_PVE_AWARD m;
    m.mutable_result()->set_is_success(true);
    m.set_crystal(100);
    m.set_metal(200);
    m.set_last_collection_time(seconds);
    // 777 has no prop row, which tests the skip between two good awards. 301 comes before 302
    // here, but the listed order is the reverse, so the sort is visible.
    for (const auto& [sid, count] : {std::pair{301, 4}, {777, 9}, {302, 6}}) {
      auto* a = m.add_award();
      a->set_sid(sid);
      a->set_count(count);
    }
    return m;
  }

  std::shared_ptr<SampleFactory> tables;
  std::vector<std::string> events;
  std::vector<Messenger::Subscription> listeners;
  RequestRecorder sent;
  LogCapture log;
};

TEST_F(StarMapManagerTest, BothRequestsCarryNoBodyAndAreNotWatched) {
  StarMapManager::SendGetStarmapAward();
  StarMapManager::SendColonialOutPut();
  ASSERT_EQ(sent.sent.size(), 2u);
  // The requests are recorded in the order they were sent, so the first must carry sub id 1 and
  // the second 2.
  for (const auto& [request, sub] : {std::pair{sent.sent[0], 1}, {sent.sent[1], 2}}) {
    EXPECT_EQ(request.mainId, 3049);
    EXPECT_EQ(request.subId, sub);
    EXPECT_FALSE(request.watched);
    EXPECT_TRUE(request.body.empty());
  }
}

TEST_F(StarMapManagerTest, CanAttackLooksAtTheShownCampaignsListOnly) {
  own(Player::player->fieldStars, 101, 0);
  own(Player::player->fieldStars2, 201);
  // Each row pairs the campaign on show with a star and the expected answer. The fixture holds
  // only 101 in the normal list and 201 in the elite list. So 102 is open under LaiEn through 101,
  // yet closed under SaiNa, where 101 is not found.
  struct Case {
    PveType shown;
    std::int16_t star;
    bool expected;
  } cases[] = {
      {PveType::LaiEn, 101, true},   // no previous stars
      {PveType::None, 101, true},    // no previous stars, whatever the campaign
      {PveType::LaiEn, 102, true},   // 101 held with score 0
      {PveType::LaiEn, 103, true},   // one of two previous stars held
      {PveType::LaiEn, 104, false},  // the previous star is held nowhere
      {PveType::None, 102, false},   // no campaign shown
      {PveType::SaiNa, 102, false},  // 101 is not in the elite list
      {PveType::SaiNa, 202, true},   // 201 held in the elite list
      {PveType::LaiEn, 202, false},  // looked up in the normal list, not by the star's field
      {PveType::SaiNa, 203, false},  // a broken link text locks the star
  };
  for (const Case& c : cases) {
    manager().CurPveType = c.shown;
    EXPECT_EQ(tables->fieldStarSample.get(c.star)->canAttack(), c.expected)
        << "star " << c.star << " shown " << int(c.shown);
  }
  // 101 has no previous stars and was open in each case above, so a false answer here can come
  // only from the absent player.
  Player::player.reset();
  EXPECT_FALSE(tables->fieldStarSample.get(101)->canAttack()) << "no player record";
}

TEST_F(StarMapManagerTest, StarRefreshStoresAFreshCopyThenAnnouncesTheRefresh) {
  const auto previous = own(Player::player->fieldStars, 102);
  // A cooldown on the old object would show up in the new one if the handler reused it or copied
  // it over.
  previous->refreshEvent = std::make_shared<StarRefreshTimeEvent>();
  deliverReply(StarMapManager::FEILD_START_REFRESH, starRecord(102, true, 3, false));
  deliverReply(StarMapManager::GET_STARMAP2_REFRESH, starRecord(202, false, 2, true));
  EXPECT_EQ(events, (std::vector<std::string>{"star 102", "refresh", "star 202", "refresh"}));

  const auto normal = Player::player->fieldStars.at(102);
  EXPECT_NE(normal, previous);
  EXPECT_NE(normal, tables->fieldStarSample.get(102)) << "a copy, not the table's row";
  EXPECT_TRUE(normal->reoccupy);
  EXPECT_EQ(normal->score, 3);
  EXPECT_EQ(normal->metalReward, 70);
  EXPECT_EQ(normal->crystalReward, 60);
  EXPECT_FALSE(normal->refreshEvent) << "no cooldown in the record, none kept from before";
  const auto elite = Player::player->fieldStars2.at(202);
  ASSERT_TRUE(elite->refreshEvent);
  // The record gave 30 seconds remaining. The looser bound allows for time that passes before the
  // check.
  EXPECT_GT(elite->refreshEvent->RemainTime(), 29.0f);
  EXPECT_EQ(tables->fieldStarSample.get(202)->score, 0);

  events.clear();
  Bytes cut;
  // Ends after the metal value, without the crystal and the cooldown flag. The read has to fail
  // before anything is stored or announced, which the empty event list and the unchanged size
  // below confirm.
  cut.i16(101).b(false).i8(1).i32(70);
  EXPECT_THROW(deliverReply(StarMapManager::FEILD_START_REFRESH, cut), Corvane::Net::ByteBufferError);
  // A complete record whose id has no table row is dropped without an exception or an event.
  deliverReply(StarMapManager::FEILD_START_REFRESH, starRecord(999, true, 3, false));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Player::player->fieldStars.size(), 1u);
}

TEST_F(StarMapManagerTest, CollectionCapsTheTimeInSixtyFourBits) {
  // The sign is dropped and the result is capped at 43200 seconds, which is twelve hours: -50000
  // becomes 50000 and then 43200, while -3599 becomes 3599. INT_MIN has no positive counterpart in
  // 32 bits, so the sign must be dropped in a wider type.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {-50000, 43200}, {3599, 3599}, {-3599, 3599}, {43201, 43200}, {INT_MIN, 43200}, {0, 0}};
  // The loop variable hides the request recorder of the same name inside this loop.
  for (const auto& [sent, recorded] : cases) {
    deliverReply(StarMapManager::GET_STARMAP_AWARD_RSP, sizedMessage(collection(sent)));
    ASSERT_TRUE(manager().colonialOutPut);
    EXPECT_EQ(manager().colonialOutPut->m_timer, recorded) << sent;
  }
}

TEST_F(StarMapManagerTest, CollectionAddsResourcesAndListsCopiesOfThePropRowsBySortid) {
  Player::player->Metal(10);
  Player::player->Crystal(5);
  deliverReply(StarMapManager::GET_STARMAP_AWARD_RSP, sizedMessage(collection(100)));
  // 10 plus 200 metal and 5 plus 100 crystal, both under the caps, so no resource request is
  // expected at the end.
  EXPECT_EQ(Player::player->Metal(), 210);
  EXPECT_EQ(Player::player->Crystal(), 105);
  const ColonialOutPut& output = *manager().colonialOutPut;
  EXPECT_EQ(output.metalCount, 200);
  EXPECT_EQ(output.crystalCount, 100);
  ASSERT_EQ(output.m_props.size(), 2u) << "the award naming no prop row is skipped";
  EXPECT_EQ(output.m_props[0]->sid, 302);
  EXPECT_EQ(output.m_props[0]->number(), 6);
  EXPECT_EQ(output.m_props[1]->sid, 301);
  EXPECT_EQ(output.m_props[1]->number(), 4);
  EXPECT_EQ(tables->propsSample.get(301)->number(), 0) << "the shared row keeps its count";
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "777"), 1);
  EXPECT_EQ(events, std::vector<std::string>{"page"});
  EXPECT_EQ(sent.count(3010, 18), 0u);
}

TEST_F(StarMapManagerTest, CollectionOverACapAsksForTheResourcesAgain) {
  // 450 plus 100 gives 550, above the cap of 500. The sum is kept as it is, and one 3010/18
  // request asks the server for the true amounts.
  Player::player->Crystal(450);
  deliverReply(StarMapManager::GET_STARMAP_AWARD_RSP, sizedMessage(collection(100)));
  EXPECT_EQ(Player::player->Crystal(), 550) << "not clamped locally";
  EXPECT_EQ(sent.count(3010, 18), 1u);
}

TEST_F(StarMapManagerTest, CollectionDuringTheGuideAddsResourcesSilently) {
  auto missions = std::make_shared<Player::MissionMap>();
  auto mission = row<Mission>(801);
  // A held mission of type 1 is what puts the player in the guide for this test.
  mission->type = 1;
  (*missions)[801] = mission;
  Player::player->Missions(missions);
  // Over the cap again, so the missing 3010/18 request below is due to the guide and not to a
  // small amount.
  Player::player->Crystal(450);
  deliverReply(StarMapManager::GET_STARMAP_AWARD_RSP, sizedMessage(collection(100)));
  EXPECT_EQ(Player::player->Crystal(), 550);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(sent.count(3010, 18), 0u);
}

TEST_F(StarMapManagerTest, AFailedCollectionChangesNothing) {
  // The amounts stay in the message and only the result flag changes, so resources would rise if
  // the handler read them without checking the flag.
  auto failed = collection(100);
  failed.mutable_result()->set_is_success(false);
  deliverReply(StarMapManager::GET_STARMAP_AWARD_RSP, sizedMessage(failed));
  EXPECT_FALSE(manager().colonialOutPut);
  EXPECT_EQ(Player::player->Metal(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(StarMapManagerTest, OutputRatesKeepTheFirstCountOfARepeatedProp) {
  std::map<std::int32_t, std::int32_t> rates;
  std::int32_t crystal = 0, metal = 0;
  listeners.emplace_back(Messenger::AddListener(
      EGameEvent::GET_STARMAP_OUTPUT_RSP,
      Listener<std::int32_t, std::int32_t, std::map<std::int32_t, std::int32_t>>(
          this, "rates", [&](const std::int32_t& c, const std::int32_t& m, const auto& props) {
            crystal = c;
            metal = m;
            rates = props;
          })));
  Proto::LOGIC_CLIENT_COUNT_PVE_AWARD reply;
  reply.mutable_result()->set_is_success(true);
  reply.set_crystal(8);
  reply.set_metal(10);
  // 301 appears twice, with 1 and then 5. The first is kept: the counts are neither added up to 6
  // nor overwritten with 5.
  for (const auto& [sid, count] : {std::pair{301, 1}, {302, 2}, {301, 5}}) {
    auto* a = reply.add_award();
    a->set_sid(sid);
    a->set_count(count);
  }
  deliverReply(StarMapManager::GET_STARMAP_OUTPUT_RSP, sizedMessage(reply));
  EXPECT_EQ(crystal, 8);
  EXPECT_EQ(metal, 10);
  EXPECT_EQ(rates, (std::map<std::int32_t, std::int32_t>{{301, 1}, {302, 2}}));

  reply.mutable_result()->set_is_success(false);
  reply.mutable_result()->set_err_info("later");
  // Emptied so that a broadcast made for the failed reply would be seen to fill it again.
  rates.clear();
  deliverReply(StarMapManager::GET_STARMAP_OUTPUT_RSP, sizedMessage(reply));
  EXPECT_TRUE(rates.empty());
  EXPECT_EQ(events, std::vector<std::string>{"warn-key:later"}) << "the error is looked up";
}

TEST_F(StarMapManagerTest, EliteRefreshChangesHeldStarsInPlaceAndSkipsOthers) {
  const auto held = own(Player::player->fieldStars2, 201, 1);
  Proto::LOGIC_CLIENT_FRESH_FIELDSTARMANAGER reply;
  // The star that is not held comes first, so the handler must skip it and still reach 201.
  for (const std::int32_t sid : {204, 201}) {
    auto* e = reply.add_field_star_objs();
    e->set_sid(sid);
    e->set_reoccupy(true);
    // The star was held with score 1, so a score of 0 turns it from passed to not passed.
    e->set_star(0);
    e->set_last_metal(11);
    e->set_last_crystal(12);
  }
  deliverReply(StarMapManager::GET_STARMAP_REFRESH, sizedMessage(reply));
  EXPECT_EQ(events, std::vector<std::string>{"star 201"}) << "no E_FEILD_START_REFRESH";
  // The same pointer as before, unlike the single star refresh, which stores a new object.
  EXPECT_EQ(Player::player->fieldStars2.at(201), held);
  EXPECT_TRUE(held->reoccupy);
  EXPECT_FALSE(held->isPassed());
  EXPECT_EQ(held->metalReward, 11);
  EXPECT_EQ(held->crystalReward, 12);
  EXPECT_FALSE(Player::player->fieldStars2.contains(204));
}

TEST_F(StarMapManagerTest, TheSelectionLayerSetsTheCampaignShown) {
  // The elite campaign opens once this star is held. The first click on red comes before that and
  // leaves the campaign at None.
  Player::player->unlock_newStar = 104;
  DynSelectStarMap_Model selection;
  selection.ClickRed();
  EXPECT_EQ(manager().CurPveType, PveType::None) << "the elite campaign stays locked";
  selection.ClickBlue();
  EXPECT_EQ(manager().CurPveType, PveType::LaiEn);
  own(Player::player->fieldStars, 104);
  selection.ClickRed();
  EXPECT_EQ(manager().CurPveType, PveType::SaiNa);
}

// Hands one scripted frame (32-bit length, 16-bit reply id, body) to its handler.
void deliverFrame(const Frame& frame) {
  ASSERT_GE(frame.size(), 6u);
  // Bytes 0 to 3 hold the length, and the id follows with its low byte first: 0x10 then 0x02 reads
  // as 0x0210, which is 528. The size check above guarantees that both id bytes exist.
  const auto id = static_cast<std::int16_t>(frame[4] | (frame[5] << 8));
  Bytes body;
  body.append(std::vector<std::uint8_t>(frame.begin() + 6, frame.end()));
  deliverReply(id, body);
}

TEST_F(StarMapManagerTest, TheCampaignScriptAnswersEachRequestWithWhatTheManagerReads) {
  const CampaignScript script(102, 202);
  // Sends the script's answer through the real handlers, so the script and the manager are checked
  // against each other. Exactly one frame is expected for each request asked this way.
  const auto ask = [&](std::int16_t mainId, std::int32_t subId) {
    ServerRequest request;
    request.mainId = mainId;
    request.subId = subId;
    const auto frames = script.answer(request);
    EXPECT_EQ(frames.size(), 1u) << mainId << "/" << subId;
    for (const Frame& frame : frames) deliverFrame(frame);
  };
  ask(3006, 6);
  ask(3006, 35);
  // No star was held before these requests, so at() finds 102 and 202 only if the replies stored
  // them.
  EXPECT_TRUE(Player::player->fieldStars.at(102)->isPassed());
  EXPECT_EQ(Player::player->fieldStars2.at(202)->score, 2);
  ask(3049, 1);
  ASSERT_TRUE(manager().colonialOutPut);
  EXPECT_EQ(manager().colonialOutPut->m_timer, CampaignScript::kCollectedSeconds);
  EXPECT_EQ(manager().colonialOutPut->m_props.size(), 2u);
  int rates = 0;
  listeners.emplace_back(Messenger::AddListener(
      EGameEvent::GET_STARMAP_OUTPUT_RSP,
      Listener<std::int32_t, std::int32_t, std::map<std::int32_t, std::int32_t>>(
          this, "rates", [&](const std::int32_t&, const std::int32_t&, const auto&) { ++rates; })));
  ask(3049, 2);
  EXPECT_EQ(rates, 1);
  ServerRequest other;
  other.mainId = 3006;
  other.subId = 1;
  // A request the script does not know gets no frames at all, so this one bypasses ask, which
  // expects one.
  EXPECT_TRUE(script.answer(other).empty());
}

}  // namespace
