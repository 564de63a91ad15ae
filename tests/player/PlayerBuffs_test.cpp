// Player buff timers and the ends of the conversion timers.
#include <gtest/gtest.h>

#include <vector>

#include "player/GameRequests.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using player_tests::PlayerRig;
using testing_support::Bytes;

// Gives each test a fresh player and records three outcomes: how often the buff table announced a
// change, which tech ids were announced as ended, and the payloads sent, as hex text.
class PlayerBuffsTest : public ::testing::Test {
 protected:
  PlayerBuffsTest() {
    rig.makePlayer();
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_BuffActiveEventsChange, Listener<>(this, "b", [this] { ++changes; })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_SCIENCEBUFF_OVERTIME, Listener<std::int16_t>(this, "s", [this](const std::int16_t& id) { techEnds.push_back(id); })));
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto bytes = payload.byteArry();
      sent.push_back(testing_support::hexOf(std::string(bytes.begin(), bytes.end())));
    });
  }
  // The sender captures this fixture, so it is replaced before the members it writes to are
  // destroyed.
  ~PlayerBuffsTest() override { SetGameRequestSender({}); }

  Player& p() { return *Player::player; }
  static Corvane::Net::ByteBuffer buffer(const Bytes& b) { return Corvane::Net::ByteBuffer(std::vector<std::uint8_t>(b.data())); }
  // Writes a one-byte count, then an id and a timer for each buff. The timer takes the seconds
  // left and the full length, equal here, so a buff given 10 ends once more than 10 seconds pass.
  void refresh(const std::vector<std::pair<std::int16_t, std::int32_t>>& buffs) {
    Bytes b;
    b.u8(static_cast<std::uint8_t>(buffs.size()));
    for (auto [sid, seconds] : buffs) b.i16(sid).timer(seconds, seconds);
    auto buf = buffer(b);
    p().RefreshAllBuff(buf);
  }
  // Same record as in refresh(), but a single one with no count in front.
  void add(std::int16_t sid, std::int32_t seconds) {
    Bytes b;
    b.i16(sid).timer(seconds, seconds);
    auto buf = buffer(b);
    p().AddBuffActiveEvent(buf);
  }
  std::vector<std::int16_t> order() {
    std::vector<std::int16_t> ids;
    for (const auto& [sid, event] : p().BuffActiveEvents()) ids.push_back(sid);
    return ids;
  }
  // Moves the rig's clock, then scans by hand, so expired timers end inside this call and no test
  // has to wait.
  void passTime(float seconds) {
    rig.now += seconds;
    TimeEventManager::Instance().scan();
  }

  PlayerRig rig;
  int changes = 0;
  std::vector<std::int16_t> techEnds;
  std::vector<std::string> sent;
  // Declared last and so destroyed first, while the counters that the listeners write to still
  // exist.
  std::vector<Messenger::Subscription> subs;
};

// Iteration follows places in the table, not ids or age. Sorting would give 3, 5, 9 at first, and
// plain appending would give 5, 9, 4 at the end.
TEST_F(PlayerBuffsTest, TableKeepsTheOrderCellsShow) {
  refresh({{5, 100}, {3, 10}, {9, 100}});
  EXPECT_EQ(order(), (std::vector<std::int16_t>{5, 3, 9}));
  passTime(11);  // buff 3 ends and leaves the table
  EXPECT_EQ(order(), (std::vector<std::int16_t>{5, 9}));
  add(4, 100);  // takes the freed place
  EXPECT_EQ(order(), (std::vector<std::int16_t>{5, 4, 9}));
}

TEST_F(PlayerBuffsTest, EndRemovesOnlyItsOwnTimer) {
  refresh({{5, 10}});
  // Taken after the refresh, which announces a change itself. The later checks then show that
  // neither add() nor the replaced timer's end announces one.
  const int before = changes;
  // Keeps its own copy of the entry's pointer, so the old event can still be queried and ended by
  // hand after add() replaces it.
  auto first = *p().BuffActiveEvents().find(5);
  add(5, 100);  // more time bought: replaces the timer
  EXPECT_FALSE(TimeEventManager::Instance().contains(*first));
  first->BuffOver();  // the replaced timer's end leaves the new one alone
  passTime(11);
  ASSERT_EQ(p().BuffActiveEvents().size(), 1u);
  EXPECT_EQ(changes, before);
  // 111 seconds have now passed since the replacement began, more than its 100, so its own end
  // removes the entry and announces one change.
  passTime(100);
  EXPECT_TRUE(p().BuffActiveEvents().empty());
  EXPECT_EQ(changes, before + 1);
}

TEST_F(PlayerBuffsTest, RefreshStopsEveryOldTimer) {
  refresh({{5, 10}, {6, 10}});
  auto old = *p().BuffActiveEvents().find(5);
  // The new list names neither 5 nor 6, so both timers must go; the count of 1 below covers 6,
  // which is not checked by itself.
  refresh({{7, 100}});
  EXPECT_FALSE(TimeEventManager::Instance().contains(*old));
  EXPECT_EQ(TimeEventManager::Instance().count(), 1u);
  passTime(20);
  EXPECT_EQ(order(), std::vector<std::int16_t>{7});
}

TEST_F(PlayerBuffsTest, CorpsTechEndRemovesOnlyItsOwnEntry) {
  Bytes b;
  // Two tech records in one buffer: tech reads the first and other reads the second later. The
  // second timer starts only when it is read, hence the second wait of 11 seconds.
  b.i16(5).timer(10, 10).i16(8).timer(10, 10);
  auto buf = buffer(b);
  auto tech = std::make_shared<ScienceBuffActiveEvent>();
  tech->bytesRead(buf);
  refresh({{5, 100}});  // a normal buff under the same id
  const int before = changes;
  passTime(11);
  EXPECT_EQ(order(), std::vector<std::int16_t>{5});
  EXPECT_EQ(changes, before);
  EXPECT_EQ(techEnds, std::vector<std::int16_t>{5});
  // A tech whose id the table lacks: the table stays as it is, the end is still announced.
  auto other = std::make_shared<ScienceBuffActiveEvent>();
  other->bytesRead(buf);
  passTime(11);
  EXPECT_EQ(order(), std::vector<std::int16_t>{5});
  EXPECT_EQ(changes, before);
  EXPECT_EQ(techEnds, (std::vector<std::int16_t>{5, 8}));
}

TEST_F(PlayerBuffsTest, ConversionEndSendsItsTimeOver) {
  Bytes b;
  // After the count of 2, each record holds a one-byte key, two amounts and a timer. Key 2 with 40
  // as its second amount lands among the crystal conversions, key 1 with 30 as its first among the
  // metal ones.
  b.u8(2).u8(2).i32(0).i32(40).timer(5, 10).u8(1).i32(30).i32(0).timer(50, 60);
  auto buf = buffer(b);
  p().ByteReadMineEvent(buf);
  ASSERT_EQ(p().CrystalConvertEvents().size(), 1u);
  ASSERT_EQ(p().MetalConvertEvents().size(), 1u);
  EXPECT_EQ(p().CrystalConvertEvents().at(2)->crystal, 40);
  // Passes the 5 seconds left on the crystal timer but not the 50 on the metal one, so one message
  // goes out and one timer stays.
  passTime(6);
  EXPECT_EQ(sent, std::vector<std::string>{"C1 0B 26 02"});  // 3009/38, pipeline 2
  EXPECT_EQ(TimeEventManager::Instance().count(), 1u);
}

}  // namespace
