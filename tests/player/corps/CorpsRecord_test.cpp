// The corps record and its wire readers: the full body, the list row, notices, the
// lookups and edits, the map star and the stock caps.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/player/corps/CorpsRecordRig.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::Bytes;
using testing_support::CorpsBodyWire;
using testing_support::CorpsListRowWire;

// The queue is written out of order, with enter time 20 before 10, and uses the types 5 and -2,
// which the ships 801 and 803 put in stock. The stock share belongs to position 2, the position of
// "me". Each call builds a new body, so a test can spoil its own without touching another's.
CorpsBodyWire fullBody() {
  CorpsBodyWire c;
  c.techs = {901, 1701, 1901};
  c.members = {{.userId = "me", .roleName = "Me", .position = 2, .weekContribution = 5, .worldSignUp = 1},
               {.userId = "lead", .roleName = "Leader", .position = 1}};
  c.applicants = {{.userId = "new", .worldSignUp = 2}};
  c.stocks = {{.position = 2, .crystal = 1, .metal = 2, .coin = 3}};
  c.ships = {{.sid = 801, .count = 4}, {.sid = 803, .count = 2}};
  c.queue = {{.shipType = -2, .enterTime = 20, .remain = 50, .total = 100}, {.shipType = 5, .enterTime = 10, .remain = 30}};
  return c;
}

// readBody already checks that no byte is left over, so the expectations here look at values only.
TEST_F(CorpsRecord, FullBodyFillsEveryFieldAndCollection) {
  const auto corps = readBody(fullBody());
  ASSERT_TRUE(corps);
  EXPECT_EQ(corps->level, 1) << "a copy of the level row";
  EXPECT_EQ(corps->levelUpNeedExp, 1000);
  EXPECT_EQ(corps->uid, "c1");
  EXPECT_EQ(corps->CorpsIconIndex, 2);
  EXPECT_EQ(corps->CorpsColor, 0x11223344);
  EXPECT_EQ(corps->currentExp, 400);
  EXPECT_EQ(corps->currentHonorPoints, 70);
  EXPECT_EQ(corps->corpsName, "Nova");
  EXPECT_EQ(corps->corpsInfo, "about");
  EXPECT_EQ(corps->notice, "board");
  EXPECT_EQ(corps->Location, 2);
  EXPECT_EQ(corps->conditionType, 2);
  EXPECT_EQ(corps->levelLimit, 5);
  EXPECT_EQ(corps->honorLimit, 3);
  EXPECT_EQ(corps->LeaderUserName(), "lead");
  EXPECT_EQ(corps->LeaderRoleName(), "Leader");
  EXPECT_EQ(corps->slgInfo, 1);
  EXPECT_EQ(std::vector<int>({corps->stockCrystal, corps->stockMetal, corps->StockMineral, corps->StockCoin}),
            std::vector<int>({100, 200, 300, 400}));
  EXPECT_EQ(corps->taxRatio, 10);
  EXPECT_EQ(corps->debtTimes, 1);
  EXPECT_EQ(corps->SLGStar, 2);
  EXPECT_EQ(corps->slgRank, 9);
  EXPECT_EQ(corps->allTechLevel, 3);

  EXPECT_EQ(corps->techMap.size(), 3u) << "three techs are three row ids";
  // The row 1901 is filed under 19. Its next level, 1902, takes the same place, so the map holds
  // one level of a tech at a time.
  EXPECT_EQ((*corps->techMap.find(19))->sid, 1901);
  ASSERT_EQ(corps->count, 2);
  ASSERT_EQ(corps->memberList.size(), 2u);
  const auto me = corps->memberList[0];
  EXPECT_EQ(me->roleName, "Me");
  EXPECT_EQ(me->weekContribution, 5);
  EXPECT_TRUE(me->worldApplied);
  ASSERT_TRUE(me->title);
  EXPECT_EQ(me->title->sid, 2);
  ASSERT_EQ(corps->applyList.size(), 1u);
  EXPECT_FALSE(corps->applyList[0]->worldApplied) << "sign-up 2 is not 1";
  // The share is looked up by the position of "me", which is 2 and matches the body's one stock
  // row.
  ASSERT_TRUE(corps->GetMyPositionStock());
  EXPECT_EQ(corps->GetMyPositionStock()->coin, 3);
  ASSERT_EQ(corps->CorpShips.size(), 2u);
  EXPECT_EQ((*corps->CorpShips.find(-2))->Count(), 2);
  ASSERT_EQ(corps->produceColonShip.size(), 2u);
  // The entry written second, type 5 with enter time 10, stands first after the sort and so is the
  // one in production.
  EXPECT_EQ(corps->producingShip, corps->produceColonShip[0]);
  EXPECT_EQ(corps->producingShip->enterTime, 10);
  EXPECT_NE(corps->produceColonShip[0], *corps->CorpShips.find(5)) << "a queue entry is a copy of the stock entry";
  EXPECT_EQ(timers(), 2u);
}

TEST_F(CorpsRecord, ZeroCountsGiveEmptyCollections) {
  const auto corps = readBody(CorpsBodyWire{});
  ASSERT_TRUE(corps);
  EXPECT_EQ(corps->count, 0);
  EXPECT_TRUE(corps->memberList.empty() && corps->applyList.empty() && corps->techMap.empty() &&
              corps->CorpShips.empty() && corps->produceColonShip.empty() && corps->positionStocks.empty() &&
              corps->noticeMsgList.empty());
  EXPECT_FALSE(corps->producingShip);
  EXPECT_EQ(corps->GetProducingRemainTime(), "");
  // The record begins as a copy of level row 1 and then gets its own uid. If the reader wrote into
  // the shared row instead, that uid would show up here and in the next corps of the level.
  EXPECT_EQ(SampleFactoryComponent::Tables()->corpsSample.get(1)->uid, "") << "the table's row is unchanged";
}

TEST_F(CorpsRecord, UnknownLevelGivesNoneWhileUnknownTechOrShipIsAnError) {
  CorpsBodyWire unknownLevel = fullBody();
  unknownLevel.levelSid = 77;
  Bytes b;
  testing_support::corpsBody(b, unknownLevel);
  auto buffer = testing_support::over(b);
  EXPECT_FALSE(Corps::DoBytesReadCorps(buffer));
  // The level id takes two bytes, and the reader gives up right after it. The buffer then stands
  // in the middle of a body, so nothing that follows it could be read correctly.
  EXPECT_EQ(buffer.position(), 2) << "the rest of the body is left unread";

  struct Case {
    const char* what;
    void (*spoil)(CorpsBodyWire&);
  };
  const Case cases[] = {
      {"unknown tech", [](CorpsBodyWire& c) { c.techs.push_back(4242); }},
      {"unknown ship", [](CorpsBodyWire& c) { c.ships.push_back({.sid = 4242}); }},
  };
  for (const Case& c : cases) {
    // A new body for each case keeps the spoiled entries from adding up. The unknown id goes in
    // last, after entries that read well, so the error comes from a list that is already partly
    // filled.
    CorpsBodyWire body = fullBody();
    c.spoil(body);
    Bytes bytes;
    testing_support::corpsBody(bytes, body);
    auto in = testing_support::over(bytes);
    EXPECT_THROW(Corps::DoBytesReadCorps(in), CorpsRowError) << c.what;
  }
}

// The first queue entry is complete and only the last one is cut, so the failure comes after an
// entry that could already have a timer. A count of 0 means that nothing from the abandoned record
// keeps running.
TEST_F(CorpsRecord, ABodyThatFailsInItsQueueLeavesNoTimerRunning) {
  Bytes b;
  testing_support::corpsBody(b, fullBody());
  std::vector<std::uint8_t> cut = b.data();
  cut.resize(cut.size() - 4);  // the last queue entry loses its total time
  Corvane::Net::ByteBuffer buffer{std::vector<std::uint8_t>(cut)};
  EXPECT_ANY_THROW(Corps::DoBytesReadCorps(buffer));
  EXPECT_EQ(timers(), 0u);
}

TEST_F(CorpsRecord, AQueueEntryOfAShipTypeNotInStockIsSkippedWholly) {
  CorpsBodyWire body = fullBody();
  // Enter time 1 would put this entry first if it were kept. It stands between two valid ones, so
  // the second of them reads correctly only if the bytes of the skipped entry, its timer included,
  // are consumed.
  body.queue.insert(body.queue.begin() + 1, {.shipType = 9, .enterTime = 1});
  const auto corps = readBody(body);
  ASSERT_TRUE(corps);
  EXPECT_EQ(corps->produceColonShip.size(), 2u);
  EXPECT_EQ(timers(), 2u);
}

TEST_F(CorpsRecord, ListRowsStayAlignedPastAnUnknownLevelAndNameTheirZone) {
  Bytes b;
  // Unlike the full body, a list row of an unknown level is read to its end before none is
  // returned, because the next row starts right behind it.
  testing_support::corpsListRow(b, {.levelSid = 77, .uid = "lost"});
  testing_support::corpsListRow(b, {.levelSid = 2, .uid = "c2", .count = 12, .applied = true, .zone = 0});
  testing_support::corpsListRow(b, {.levelSid = 3, .uid = "c3", .zone = 3});
  auto buffer = testing_support::over(b);
  EXPECT_FALSE(Corps::showBytesReadCorps(buffer));
  const auto second = Corps::showBytesReadCorps(buffer);
  const auto third = Corps::showBytesReadCorps(buffer);
  EXPECT_EQ(buffer.remaining(), 0);
  ASSERT_TRUE(second && third);
  EXPECT_EQ(second->uid, "c2");
  EXPECT_EQ(second->level, 2);
  EXPECT_EQ(second->count, 12);
  EXPECT_TRUE(second->hasApplied);
  EXPECT_EQ(second->StockCoin, 6);
  EXPECT_EQ(second->corpsZoneName, "ConquerZone");
  EXPECT_EQ(third->corpsZoneName, "NewPlayerZone3");
  EXPECT_TRUE(second->memberList.empty() && second->techMap.empty()) << "a list row fills no collection";

  // The service is set after the rows were read, so the two names above are the defaults. Setting
  // the zone index makes the name anew, now through the service.
  corpsRowServices().zoneName = [](std::int32_t zone) { return "zone " + std::to_string(zone); };
  third->CorpsZoneIndex(4);
  EXPECT_EQ(third->corpsZoneName, "zone 4");
}

std::vector<std::int32_t> noticeTimes(const Corps& corps) {
  std::vector<std::int32_t> times;
  for (const auto& line : corps.noticeMsgList) times.push_back(line->timeInteger);
  return times;
}

TEST_F(CorpsRecord, NoticesStayNewestFirstAndAFullListDropsItsOldest) {
  Corps corps;
  Bytes b;
  // Times 1 to 51 in a shuffled order (37 is prime to 51).
  for (int i = 0; i < 51; ++i) testing_support::noticeLine(b, i, 1, "line", (i * 37) % 51 + 1);
  testing_support::noticeLine(b, 100, 2, "newest", 60);
  testing_support::noticeLine(b, 101, 3, "late but old", 0);
  auto buffer = testing_support::over(b);
  for (int i = 0; i < 51; ++i) corps.BytesReadChatMsg(buffer);
  std::vector<std::int32_t> expected(51);
  for (int i = 0; i < 51; ++i) expected[i] = 51 - i;
  EXPECT_EQ(noticeTimes(corps), expected);

  // The list is full with 51 lines. Time 60 goes to the front and time 1 drops off the end, which
  // leaves 2 as the oldest.
  const auto newest = corps.BytesReadChatMsg(buffer);
  EXPECT_EQ(newest->uid, 100);
  EXPECT_EQ(newest->noticeType, 2);
  EXPECT_EQ(newest->msg, "newest");
  ASSERT_EQ(corps.noticeMsgList.size(), 51u);
  EXPECT_EQ(corps.noticeMsgList.front(), newest);
  EXPECT_EQ(corps.noticeMsgList.back()->timeInteger, 2) << "the oldest (time 1) went";

  // Time 0 is older than everything listed. The drop has to come before the new line is filed:
  // time 2 goes and 0 takes the last place, with 3 before it. Filing first and dropping the oldest
  // after would throw away the new line itself.
  const auto old = corps.BytesReadChatMsg(buffer);
  ASSERT_EQ(corps.noticeMsgList.size(), 51u);
  EXPECT_EQ(corps.noticeMsgList.back(), old) << "the new line is kept, the oldest before it went";
  EXPECT_EQ(corps.noticeMsgList[49]->timeInteger, 3);
}

TEST_F(CorpsRecord, NoticesOfOneTimeKeepTheLaterArrivalFirst) {
  Corps corps;
  for (int uid : {1, 2, 3}) corps.FileNotice(std::make_shared<NoticeData>(NoticeData{uid, 1, 5, ""}));
  corps.FileNotice(std::make_shared<NoticeData>(NoticeData{4, 1, 4, ""}));
  std::vector<int> uids;
  for (const auto& line : corps.noticeMsgList) uids.push_back(line->uid);
  EXPECT_EQ(uids, (std::vector<int>{3, 2, 1, 4}));
}

TEST_F(CorpsRecord, MapStarsByServerNumber) {
  // A star is gained for every 200 server numbers, up to 5: 399 gives 1, 400 gives 2 and 1000
  // gives 5, while 99999 stays at 5. A negative number gives 0.
  const std::pair<int, int> cases[] = {{-5, 0}, {199, 0}, {200, 1}, {399, 1}, {400, 2}, {999, 4}, {1000, 5}, {99999, 5}};
  Corps corps;
  for (const auto& [number, star] : cases) {
    corps.TranslateSLGStar(number);
    EXPECT_EQ(corps.SLGStar, star) << number;
  }
}

TEST_F(CorpsRecord, StockCapsAreTheStockTechsWholeValueAndZeroWithoutIt) {
  Corps corps;
  corps.replaceTech(SampleFactoryComponent::Tables()->corpsTechSample.getInstance(1901));
  EXPECT_EQ(corps.maxStockMetal(), 50000);
  EXPECT_EQ(corps.maxStockCrystal(), 50000);
  EXPECT_EQ(corps.maxStockMineral(), 50000);
  corps.replaceTech(SampleFactoryComponent::Tables()->corpsTechSample.getInstance(1902));
  EXPECT_EQ(corps.techMap.size(), 1u) << "the next level replaces the tech";
  EXPECT_EQ(corps.maxStockMetal(), 80000);

  // The tech's value is a float and the cap an int, so a value out of range is held at the nearest
  // int limit and NaN becomes 0. The lowest int is written as a subtraction because 2147483648
  // does not fit an int literal.
  const std::pair<float, int> saturated[] = {{std::nanf(""), 0}, {3e10f, 2147483647}, {-3e10f, -2147483647 - 1}};
  for (const auto& [value, cap] : saturated) {
    (*corps.techMap.find(19))->increaseVal = value;
    EXPECT_EQ(corps.maxStockMineral(), cap) << value;
  }

  testing_support::LogCapture log;
  Corps none;
  // Both calls find no stock tech, yet they write one log line between them.
  EXPECT_EQ(none.maxStockMetal(), 0);
  EXPECT_EQ(none.maxStockCrystal(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "stock cap"), 1) << "logged once";
}

TEST_F(CorpsRecord, LookupsAndEditsOfMembersApplicantsStocksAndPositions) {
  const auto corps = readBody(fullBody());
  ASSERT_TRUE(corps);
  EXPECT_EQ(corps->GetMyPosition(), 2);
  EXPECT_EQ(corps->GetMyMemberData()->roleName, "Me");
  EXPECT_EQ(corps->GetPosition(1)->sid, 1);
  // The members hold the positions 2 and 1 at this point, so nobody is found for 3.
  EXPECT_FALSE(corps->GetPosition(3));
  EXPECT_FALSE(corps->getMember("nobody"));

  // A second entry object under a user id that is already listed; AddMember compares ids, not
  // objects, and leaves the list as it is.
  auto again = std::make_shared<CorpsMember>();
  again->userId = "lead";
  corps->AddMember(again);
  EXPECT_EQ(corps->memberList.size(), 2u) << "a user id already present";
  corps->RemoveMember("nobody");
  EXPECT_EQ(corps->memberList.size(), 2u);
  EXPECT_FALSE(corps->RemoveApplyMember("nobody"));
  EXPECT_EQ(corps->RemoveApplyMember("new")->userId, "new");
  EXPECT_TRUE(corps->applyList.empty());

  const auto lead = corps->ChangeMemberPosition("lead", 3);
  ASSERT_TRUE(lead && lead->title);
  EXPECT_EQ(lead->title->sid, 3);
  EXPECT_FALSE(corps->ChangeMemberPosition("nobody", 3));
  corps->refreshWeekContribution("lead", 77);
  EXPECT_EQ(lead->weekContribution, 77);
  // The leader moved from position 1 to 3 and "me" stays at 2, so 3 now counts one member and 1
  // counts none.
  EXPECT_EQ(corps->getTitleCount(3), 1);
  EXPECT_EQ(corps->getTitleCount(1), 0);

  // The body had a share for position 2 only, so the first call adds one for 4 and the second
  // overwrites it: two shares, with metal going from 8 to 1.
  corps->ModifyPositionStock(4, 7, 8, 9);
  EXPECT_EQ(corps->GetPositionStock(4)->metal, 8);
  corps->ModifyPositionStock(4, 1, 1, 1);
  EXPECT_EQ(corps->positionStocks.size(), 2u);
  EXPECT_EQ(corps->GetPositionStock(4)->metal, 1);

  corps->RemoveMember("me");
  EXPECT_EQ(corps->GetMyPosition(), 0) << "the player is not among the members";
  EXPECT_FALSE(corps->GetMyPositionStock()) << "no stock share under position 0";
}

}  // namespace
