/*
 * Reads shipyard queues from records, lets simulated time pass and checks the remaining time, the
 * unit reports sent and the announcements. A queue starts its head entry as soon as it is read or
 * receives an entry while idle, and one timer covers the unit being built while the other units
 * count with their full time. A unit that ends sends a report, and the queue moves on until it is
 * empty, which is announced once. The fixture collects announcements in vectors and requests in
 * the rig, and the table of cases clears both between rows because the rows share one fixture.
 */
#include "player/production/ProducePipeline.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/shipyard/ShipFactoryPipeline.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/base/shipyard/ShipyardRig.h"
#include "tests/support/HexBytes.h"

namespace {

using namespace shipyard_tests;
using Entry = ProducePipeline::Entry;

// The total is derived as count times buildTime, so entry(4, 5, 50) carries an m_allTime of 250.
// Passed time is not taken off it.
Entry entry(std::int8_t type, std::int32_t count, std::int32_t buildTime, std::int32_t order = 0,
            std::int32_t passTime = 0) {
  auto e = std::make_shared<PipelineData>();
  e->m_type = type;
  e->m_buildCount = count;
  e->m_buildTime = buildTime;
  e->m_timeOrder = order;
  e->m_passTime = passTime;
  e->m_allTime = count * buildTime;
  return e;
}

// A shipyard queue (index 0, the small yard) read from a record, with the announcements it makes.
class QueueTest : public ::testing::Test {
 public:
  QueueTest() {
    rig.ownYardShips();
    listen<std::int8_t>(EGameEvent::E_RemoveShipPipe, "removed", removed);
    listen<std::int8_t>(EGameEvent::E_AllShipFinished, "finished", allFinished);
  }

  template <class T>
  void listen(EGameEvent event, const char* tag, std::vector<T>& into) {
    // The listener writes through a reference into a member vector, so the vector has to live as
    // long as the fixture's subscriptions are in use.
    subs.emplace_back(Messenger::AddListener(event, Listener<T>(this, tag, [&into](const T& v) { into.push_back(v); })));
  }

  std::shared_ptr<ShipFactoryPipeline> read(const std::vector<QueueEntry>& entries) {
    Bytes out;
    // The header is queue index 0, building type 2 and the number of entries. The index returns as
    // the first byte of the unit reports, the building type as the value of the all-finished
    // announcement.
    out.i8(0).i8(2).i8(static_cast<std::int8_t>(entries.size()));
    for (const QueueEntry& e : entries) writeQueueEntry(out, e);
    return readRecord(out);
  }
  std::shared_ptr<ShipFactoryPipeline> readRecord(const Bytes& out) {
    auto queue = std::make_shared<ShipFactoryPipeline>();
    ByteBuffer in(std::vector<std::uint8_t>(out.data()));
    queue->bytesRead(in);
    return queue;
  }
  std::vector<std::string> reports() const {
    std::vector<std::string> hex;
    for (const RecordedRequest& r : rig.sent.sent) {
      // Keeps unit reports alone, as other requests may go through the same recorder. The text is
      // the body without ids: "00 05" is queue 0, ship type 5.
      if (r.mainId == 3009 && r.subId == 1) {
        hex.push_back(hexOf(std::string(r.body.begin(), r.body.end())));
      }
    }
    return hex;
  }

  ShipyardRig rig;
  std::vector<Messenger::Subscription> subs;
  std::vector<std::int8_t> removed, allFinished;
};

TEST_F(QueueTest, EdgeCases) {
  struct Case {
    const char* name;
    std::function<void(QueueTest&)> run;
  };
  // Rows work on the shared rig, but most of them build a queue of their own that is dropped when
  // the row returns.
  const std::vector<Case> cases = {
      {"a record of count 0 or less changes nothing and starts nothing",
       [](QueueTest& t) {
         // A negative count has to behave like 0 and not be taken as a large unsigned number of
         // entries.
         for (std::int8_t n : {0, -1}) {
           Bytes out;
           out.i8(0).i8(2).i8(n);
           auto queue = t.readRecord(out);
           EXPECT_TRUE(queue->buildList.empty());
           EXPECT_FALSE(queue->running());
           EXPECT_EQ(queue->GetRemainTime(), 0.0f);
         }
       }},
      {"passed time shortens the head unit; the rest count whole",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 2, .order = 1, .buildTime = 100, .passTime = 30},
                              {.type = 4, .count = 3, .order = 2, .buildTime = 40}});
         // The passed 30 seconds are used up when the head unit starts. Were they left in the
         // entry, the next unit of the same type could be shortened by them again.
         EXPECT_EQ(queue->buildList[0]->m_passTime, 0);
         EXPECT_FLOAT_EQ(queue->delayEvent->RemainTime(), 70.0f);
         // 100 - 30 = 70 for the running unit, 100 for the second one of type 3, and 3 x 40 = 120
         // for type 4: 290 in all.
         EXPECT_FLOAT_EQ(queue->GetRemainTime(), 70.0f + 100.0f + 3 * 40.0f);
       }},
      {"entries run by time order whatever their order in the record",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 1, .order = 5, .buildTime = 100},
                              {.type = 4, .count = 1, .order = 3, .buildTime = 40}});
         // Order 3 comes before order 5, so the second entry of the record becomes the head and
         // the timer gets its 40 seconds.
         EXPECT_EQ(queue->buildList[0]->m_type, 4);
         EXPECT_FLOAT_EQ(queue->delayEvent->RemainTime(), 40.0f);
       }},
      {"one unit added to an idle queue starts at once",
       [](QueueTest& t) {
         auto queue = std::make_shared<ShipFactoryPipeline>();
         queue->AddBuildData(entry(3, 1, 100));
         EXPECT_TRUE(queue->running());
         EXPECT_FLOAT_EQ(queue->GetRemainTime(), 100.0f);
         // Adding an entry starts the timer but leaves the queue's total at 0.
         EXPECT_FLOAT_EQ(queue->totalTime(), 0.0f);
         (void)t;
       }},
      {"an add of a queued type replaces its count and times",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 1, .buildTime = 100}, {.type = 4, .count = 1, .buildTime = 40}});
         auto server = entry(4, 5, 50);
         queue->AddBuildData(server);
         queue->CalculationTotalTime();
         ASSERT_EQ(queue->buildList.size(), 2u);
         EXPECT_EQ(queue->buildList[1]->m_buildCount, 5);
         EXPECT_EQ(queue->buildList[1]->m_buildTime, 50);
         EXPECT_EQ(queue->buildList[1]->m_allTime, 250);
         // The values are copied into the entry already queued, so the caller's object stays
         // separate and later changes to it don't reach the queue. Remaining time is 100 for the
         // head plus 5 x 50 = 250.
         EXPECT_NE(queue->buildList[1], server);
         EXPECT_FLOAT_EQ(queue->GetRemainTime(), 100.0f + 250.0f);
       }},
      {"cancelling a waiting unit of the running type keeps the timer",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 3, .buildTime = 100}});
         auto timer = queue->delayEvent;
         t.rig.pass(30.0f);
         EXPECT_TRUE(queue->DeletePipeData(3));
         // With 30 of 100 seconds gone and three units queued, the cancelled one is a waiting
         // unit. The running unit keeps its progress, leaving 70 + 100, and the timer object stays
         // the same.
         EXPECT_EQ(queue->delayEvent, timer);
         EXPECT_FLOAT_EQ(queue->GetRemainTime(), 70.0f + 100.0f);
         // A type that is not queued gives false.
         EXPECT_FALSE(queue->DeletePipeData(9));
       }},
      {"cancelling the last unit of the running entry starts the next with its full time",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 1, .buildTime = 100}, {.type = 4, .count = 2, .buildTime = 40}});
         t.rig.pass(30.0f);
         EXPECT_TRUE(queue->DeletePipeData(3));
         ASSERT_EQ(queue->buildList.size(), 1u);
         // The 30 seconds spent on the cancelled unit are lost and not credited to the next entry:
         // two units of 40 make 80.
         EXPECT_FLOAT_EQ(queue->GetRemainTime(), 80.0f);
         EXPECT_EQ(t.removed.size(), 1u);
         // The first call lowers the count from 2 to 1, the second empties the queue. Only then
         // does the all-finished announcement come, with building type 2.
         EXPECT_TRUE(queue->DeletePipeData(4));
         EXPECT_TRUE(queue->DeletePipeData(4));
         EXPECT_FALSE(queue->running());
         EXPECT_EQ(queue->GetRemainTime(), 0.0f);
         EXPECT_EQ(t.allFinished, std::vector<std::int8_t>{2});
       }},
      {"a waiting entry cancelled to 0 leaves without an announcement",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 2, .buildTime = 100}, {.type = 4, .count = 1, .buildTime = 40}});
         EXPECT_TRUE(queue->DeletePipeData(4));
         EXPECT_EQ(queue->buildList.size(), 1u);
         EXPECT_TRUE(t.removed.empty());
         // The running entry is untouched: 2 x 100 seconds.
         EXPECT_FLOAT_EQ(queue->GetRemainTime(), 200.0f);
       }},
      {"a record cut short changes nothing",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 2, .buildTime = 100}});
         Bytes out;
         // The count promises two entries while one follows, so the read runs out of data in the
         // second. The list must be replaced only after a complete read, or the queue would be
         // left half filled.
         out.i8(2);
         writeQueueEntry(out, {.type = 4, .count = 1, .buildTime = 40});
         ByteBuffer in(std::vector<std::uint8_t>(out.data()));
         // The qualified call goes to the base class reader, because this record starts at the
         // entry count and lacks the index and building type.
         EXPECT_THROW(queue->ProducePipeline::bytesRead(in), Corvane::Net::EndOfDataError);
         ASSERT_EQ(queue->buildList.size(), 1u);
         EXPECT_EQ(queue->buildList[0]->m_type, 3);
       }},
      {"ClearBuildData stops and empties the queue without announcements",
       [](QueueTest& t) {
         auto queue = t.read({{.type = 3, .count = 2, .buildTime = 100}});
         queue->ClearBuildData();
         EXPECT_FALSE(queue->running());
         EXPECT_EQ(queue->GetRemainTime(), 0.0f);
         // 500 seconds is well past the 200 the queue needed, so a timer left behind would have
         // reported by now.
         t.rig.pass(500.0f);
         EXPECT_TRUE(t.removed.empty());
         EXPECT_TRUE(t.allFinished.empty());
         EXPECT_TRUE(t.reports().empty());
       }},
      {"a dropped queue's timer goes with it",
       [](QueueTest& t) {
         {
           // The inner scope drops the test's pointer to the queue. A count of 0 afterwards shows
           // that the timer manager does not keep the timer alive.
           auto queue = t.read({{.type = 3, .count = 2, .buildTime = 100}});
         }
         EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
         t.rig.pass(500.0f);
         EXPECT_TRUE(t.reports().empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    removed.clear();
    allFinished.clear();
    rig.sent.sent.clear();
    c.run(*this);
    // Stops what a row left running, so that its timers cannot send reports during the next row.
    TimeEventManager::Instance().Release();
  }
}

TEST_F(QueueTest, ARunToIdleReportsEachUnitAndAnnouncesTheEndOnce) {
  auto queue = read({{.type = 5, .count = 2, .order = 1, .buildTime = 60},
                     {.type = 3, .count = 1, .order = 2, .buildTime = 100},
                     {.type = 4, .count = 3, .order = 3, .buildTime = 40}});
  std::vector<Entry> produced;
  subs.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnShipProduced,
      Listener<Entry, std::int8_t>(this, "produced", [&](const Entry& e, const std::int8_t&) { produced.push_back(e); })));
  EXPECT_FLOAT_EQ(queue->GetRemainTime(), 2 * 60.0f + 100.0f + 3 * 40.0f);
  // The units end at 60, 120, 220, 260, 300 and 340 seconds, all of them multiples of the step.
  // The limit of 60 steps ends the loop even if the queue fails to become idle.
  for (int i = 0; i < 60 && queue->running(); ++i) rig.pass(10.0f);
  EXPECT_EQ(reports(), (std::vector<std::string>{"00 05", "00 05", "00 03", "00 04", "00 04", "00 04"}));
  ASSERT_FALSE(rig.sent.sent.empty());
  const RecordedRequest& first = rig.sent.sent.front();
  Bytes head;
  // The ids are joined to the body to check the message as a whole: 3009 is 0x0BC1 and goes low
  // byte first as C1 0B, then sub id 01, queue 00 and type 05.
  head.i16(first.mainId).u8(first.subId);
  EXPECT_EQ(hexOf(std::string(head.data().begin(), head.data().end())) + " " +
                hexOf(std::string(first.body.begin(), first.body.end())),
            "C1 0B 01 00 05");
  EXPECT_FALSE(first.watched);
  // Units and entries are announced separately: 2 + 1 + 3 = 6 units produced, but three removals,
  // one for each entry.
  EXPECT_EQ(produced.size(), 6u);
  EXPECT_EQ(removed.size(), 3u);
  EXPECT_EQ(allFinished, std::vector<std::int8_t>{2});
  EXPECT_TRUE(queue->buildList.empty());
  EXPECT_EQ(queue->GetRemainTime(), 0.0f);
  // Each report counted its ship at once.
  EXPECT_EQ(rig.manager->Ships()->at(5)->Count(), 2);
  EXPECT_EQ(rig.manager->Ships()->at(4)->Count(), 3);
}

}  // namespace
