/*
 * Drives mineral conversions through their whole life by feeding server replies to the registered
 * handlers and checking the player, the events and the timers. A conversion is filed in the
 * player's metal or crystal table under its pipeline, while the manager's curEvent points to the
 * one on show and the time event manager watches its end. Reply 1202 starts a conversion, 1203
 * answers finishing early, 1204 answers the time running out, and the push 1215 delivers one that
 * was kept back. Delivery has to clear the table, the shown event and the timer together.
 */
#include "base/storage/StorageManager.h"

#include <gtest/gtest.h>

#include "tests/base/BaseRig.h"
#include "tests/support/ReplyCases.h"

namespace {

using base_tests::BaseRig;
using testing_support::Bytes;

class StorageManagerTest : public ::testing::Test {
 protected:
  StorageManagerTest() {
    // The manager is installed before the general manager initialises and registers handlers, so
    // that the replies sent by the tests find its handlers.
    EXPECT_TRUE(InstallStorageManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    manager = StorageManager::Find();
    rig.makePlayer();
    listen<std::int32_t>(EGameEvent::E_STORAGE_CONVERT_RSP);
    listen<>(EGameEvent::E_STORAGE_CONVERT_FINISH_RSP);
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_STORAGE_CONVERT_EXECUTE_RSP,
        Listener<std::shared_ptr<MineConvertEvent>>(this, "x", [this](const std::shared_ptr<MineConvertEvent>& e) {
          executed.push_back(e);
        })));
  }

  template <class... Args>
  void listen(EGameEvent e) {
    // Arguments are ignored and just the number of calls is kept. An event never heard reads as 0,
    // because the map creates its entry on first use.
    subs.emplace_back(Messenger::AddListener(e, Listener<Args...>(this, "e", [this, e](const Args&...) { ++heard[e]; })));
  }

  // Reply 1202 filing a conversion of the pipeline with the yields.
  void converted(std::uint8_t line, std::int32_t metal, std::int32_t crystal, std::int32_t remain = 50) {
    Bytes b;
    // After the success flag and one byte come two totals, of which the second, 300, becomes the
    // minerals held. Then follow the pipeline, the metal and crystal yields, and a timer of
    // remaining and full seconds. The tests give one yield and leave the other 0, which decides
    // the table the conversion goes to.
    b.b(true).i8(0).i32(200).i32(300).u8(line).i32(metal).i32(crystal).timer(remain, 60);
    BaseRig::reply(1202, b);
  }
  Player& p() { return *Player::player; }
  // Looks at pipeline 1 alone and gives null when nothing is filed there.
  std::shared_ptr<MineConvertEvent> metalEvent() {
    auto it = p().MetalConvertEvents().find(1);
    return it == p().MetalConvertEvents().end() ? nullptr : it->second;
  }
  void passTime(float seconds) {
    // Moving the clock fires nothing by itself. The scan afterwards finds the timers whose end has
    // passed.
    rig.now += seconds;
    TimeEventManager::Instance().scan();
  }

  BaseRig rig;
  StorageManager* manager = nullptr;
  std::map<EGameEvent, int> heard;
  std::vector<std::shared_ptr<MineConvertEvent>> executed;
  // Declared last and so destroyed first, before the map and the list that the listeners write to.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(StorageManagerTest, RequestsCarryTheScreensType) {
  ASSERT_TRUE(manager);
  manager->convertType = StorageManager::TYPE_CRYSATL;
  manager->SendConvert(250);
  manager->SendFinishNow();  // nothing shown: nothing sent
  manager->SendOpen();
  manager->curEvent = std::make_shared<MineConvertEvent>();
  manager->curEvent->pipeline = 2;
  manager->SendFinishNow();
  // Three requests for four calls, since finishing with no shown conversion sends nothing. FA 00
  // 00 00 is the amount 250, low byte first.
  ASSERT_EQ(rig.sent.size(), 3u);
  EXPECT_EQ(rig.sent[0].hex, "C2 0B 0F 02 02 FA 00 00 00");
  EXPECT_EQ(rig.sent[1].hex, "C8 0B 07 06 00");
  EXPECT_EQ(rig.sent[2].hex, "C1 0B 27 02");
  // Finishing also remembers the pipeline, which lets a reply be matched after curEvent has been
  // cleared.
  EXPECT_EQ(manager->curPipeLine, 2);
}

TEST_F(StorageManagerTest, ConvertFilesTheConversion) {
  converted(1, 30, 0);
  EXPECT_EQ(p().Mine(), 300);
  // This pointer keeps the first conversion alive after it is replaced, so its timer can still be
  // looked up.
  auto event = metalEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(manager->curEvent, event);
  EXPECT_EQ(heard[EGameEvent::E_STORAGE_CONVERT_RSP], 1);
  // A second conversion of the same type replaces the first and stops it.
  converted(1, 40, 0);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*event));
  EXPECT_EQ(metalEvent()->metal, 40);
}

TEST_F(StorageManagerTest, FailuresChangeNothing) {
  converted(1, 30, 0);
  // Each reply carries a false flag and a text. The checks run after all three, and the single
  // convert event heard comes from the conversion set up before them.
  const std::vector<testing_support::ReplyCase> cases = {
      {"convert", 1202, [](Bytes& b) { b.b(false).text("no"); }, [] {}},
      {"finish", 1203, [](Bytes& b) { b.b(false).text("no"); }, [] {}},
      {"execute", 1204, [](Bytes& b) { b.b(false).text("no"); }, [] {}},
  };
  testing_support::runReplyCases(cases, BaseRig::reply);
  EXPECT_EQ(p().Mine(), 300);
  EXPECT_TRUE(metalEvent());
  EXPECT_EQ(heard[EGameEvent::E_STORAGE_CONVERT_RSP], 1);
  EXPECT_EQ(heard[EGameEvent::E_STORAGE_CONVERT_FINISH_RSP], 0);
  EXPECT_TRUE(executed.empty());
}

TEST_F(StorageManagerTest, FinishNowDeliveredOrKeptBack) {
  converted(1, 30, 0);
  Bytes kept;
  // The fields are success, the coin total and whether the yield was delivered. With false nothing
  // follows.
  kept.b(true).i32(90).b(false);
  BaseRig::reply(1203, kept);
  auto event = metalEvent();
  ASSERT_TRUE(event);  // kept back: still filed, reads as over at once
  EXPECT_EQ(p().Coin(), 90);
  EXPECT_FALSE(event->hasGivePlayer);
  EXPECT_FLOAT_EQ(event->endTime, event->startTime);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*event));
  Bytes delivered;
  // A delivered yield is followed by the new totals, crystal before metal. The conversion kept
  // back by the first reply is found again and removed.
  delivered.b(true).i32(80).b(true).i32(11).i32(22);
  BaseRig::reply(1203, delivered);
  EXPECT_EQ(p().Crystal(), 11);
  EXPECT_EQ(p().Metal(), 22);
  EXPECT_FALSE(metalEvent());
  EXPECT_TRUE(event->hasGivePlayer);
  EXPECT_EQ(heard[EGameEvent::E_STORAGE_CONVERT_FINISH_RSP], 2);
}

TEST_F(StorageManagerTest, FinishArrivingAfterTheScreenClosed) {
  converted(1, 30, 0);
  // The request stores pipeline 1, the one link to the conversion once the shown event is cleared
  // below.
  manager->SendFinishNow();
  manager->curEvent.reset();  // the screen hid
  Bytes delivered;
  delivered.b(true).i32(80).b(true).i32(11).i32(22);
  BaseRig::reply(1203, delivered);
  EXPECT_EQ(p().Coin(), 80);
  EXPECT_EQ(p().Metal(), 22);
  EXPECT_FALSE(metalEvent());  // the sent pipeline's conversion is gone
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

TEST_F(StorageManagerTest, TimeOverAnswers) {
  converted(1, 30, 0, 5);
  passTime(6);  // the timer's end asks the server
  ASSERT_FALSE(rig.sent.empty());
  // The last byte is the pipeline, and 26 sets this request apart from 27, which finishes early.
  EXPECT_EQ(rig.sent.back().hex, "C1 0B 26 01");
  // The cases run in order on shared state: the second leaves the conversion filed, the third
  // removes it, and the fourth then finds none. The first still raises the execute event, with a
  // null conversion.
  const std::vector<testing_support::ReplyCase> cases = {
      {"no such conversion: nothing more is read", 1204, [](Bytes& b) { b.b(true).u8(2); },
       [&] {
         ASSERT_EQ(executed.size(), 1u);
         EXPECT_FALSE(executed[0]);
       }},
      {"kept back", 1204, [](Bytes& b) { b.b(true).u8(1).b(false); },
       [&] {
         ASSERT_TRUE(metalEvent());
         EXPECT_EQ(executed.back(), metalEvent());
         EXPECT_EQ(manager->curEvent, metalEvent());
       }},
      {"push delivers it later, silently", 1215, [](Bytes& b) { b.u8(1).i32(5).i32(6).i32(7); },
       [&] {
         EXPECT_FALSE(metalEvent());
         EXPECT_FALSE(manager->curEvent);
         EXPECT_EQ(p().Crystal(), 5);
         EXPECT_EQ(p().Metal(), 6);
         EXPECT_EQ(p().Mine(), 7);
         EXPECT_EQ(executed.size(), 2u);
       }},
      {"push for no conversion sets the resources", 1215, [](Bytes& b) { b.u8(2).i32(1).i32(2).i32(3); },
       [&] { EXPECT_EQ(p().Mine(), 3); }},
  };
  testing_support::runReplyCases(cases, BaseRig::reply);
  // A crystal yield in pipeline 2 goes to the other table. Its reply arrives before the 5 seconds
  // are over, so the last check shows that delivery removes a timer that was still running.
  converted(2, 0, 40, 5);
  Bytes delivered;
  delivered.b(true).u8(2).b(true).i32(70).i32(8);
  BaseRig::reply(1204, delivered);
  EXPECT_TRUE(p().CrystalConvertEvents().empty());
  EXPECT_EQ(p().Crystal(), 70);
  EXPECT_TRUE(executed.back()->hasGivePlayer);
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

TEST_F(StorageManagerTest, FreePipeline) {
  EXPECT_EQ(StorageManager::GetOnlyPipeLine(), 0);
  Bytes b;
  // Two entries, for pipelines 0 and 1, each yielding 1 metal over 5 seconds. The answer stays 0,
  // the same as with no conversions at all.
  b.u8(2).u8(0).i32(1).i32(0).timer(5, 5).u8(1).i32(1).i32(0).timer(5, 5);
  auto buf = BaseRig::buffer(b);
  p().ByteReadMineEvent(buf);  // pipeline 0 has no table of its own
  EXPECT_EQ(StorageManager::GetOnlyPipeLine(), 0);
}

}  // namespace
