#include "player/CommonManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/player/PlayerRig.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::ByteBuffer;
using player_tests::PlayerRig;
using testing_support::Bytes;

class CommonManagerTest : public ::testing::Test {
 protected:
  CommonManagerTest() {
    EXPECT_TRUE(InstallCommonManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    manager = &GeneralManager::GetManager<CommonManager>();
    Player& p = rig.makePlayer();
    for (std::int32_t uid : {1, 2, 3}) {
      Bytes b;
      testing_support::writeMail(b, uid, uid == 3 ? 3 : 1, uid != 2, uid == 1);
      ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
      p.incrMail(Mail::bytesRead(buf));
    }
  }

  void reply(std::int16_t id, const Bytes& body) {
    Bytes whole;
    whole.i16(id).append(body.data());
    ByteBuffer b(std::vector<std::uint8_t>(whole.data()));
    b.readShort();
    GeneralManager::FindHandler(id)(id, b);
  }

  int heard(EGameEvent event) const {
    auto it = events.find(event);
    return it == events.end() ? 0 : it->second;
  }

  template <class... Args>
  void listen(EGameEvent e) {
    subs.emplace_back(Messenger::AddListener(e, Listener<Args...>(this, "ev", [this, e](const Args&...) { ++events[e]; })));
  }

  PlayerRig rig;
  CommonManager* manager = nullptr;
  std::map<EGameEvent, int> events;
  std::vector<Messenger::Subscription> subs;
};

TEST_F(CommonManagerTest, RegistersEveryReplyOfItsTable) {
  for (std::int16_t id : CommonManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

TEST_F(CommonManagerTest, ReplyCases) {
  listen<>(EGameEvent::E_REFRESH_PLAYER_RESOURCE);
  listen<>(EGameEvent::E_SCV_CLOSE);
  listen<>(EGameEvent::E_PLAYER_UPGRADE);
  listen<std::int32_t>(EGameEvent::E_MailAdd);
  listen<std::int32_t>(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP);
  listen<>(EGameEvent::E_QLM_VOMIT_RSP);
  Player& p = *Player::player;
  struct Case {
    const char* name;
    std::int16_t id;
    std::function<void(Bytes&)> body;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"zero award mask changes nothing", 1233, [](Bytes& b) { b.i32(0); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_REFRESH_PLAYER_RESOURCE), 0); }},
      {"award sets absolute values", 1233, [](Bytes& b) { b.i32(Award::A_COIN | Award::A_RANKSCORE).i32(40).i16(-2).i16(5); },
       [&] {
         EXPECT_EQ(p.Coin(), 40);
         EXPECT_EQ(p.Score(), -2);
         EXPECT_EQ(p.HonorSid(), 5);
         EXPECT_EQ(heard(EGameEvent::E_REFRESH_PLAYER_RESOURCE), 1);
       }},
      {"level-up with no pages still announces", 1234, [](Bytes& b) { b.i8(0); },
       [&] {
         EXPECT_EQ(heard(EGameEvent::E_SCV_CLOSE), 1);
         EXPECT_EQ(heard(EGameEvent::E_PLAYER_UPGRADE), 1);
       }},
      {"same page queued once", 1234, [](Bytes& b) { b.i8(2).i16(3).i32(1).i32(2).i32(3).i16(3).i32(1).i32(2).i32(3); },
       [&] { EXPECT_EQ(manager->upgradeInfoList.size(), 1u); }},
      {"mail added", 1010, [](Bytes& b) { testing_support::writeMail(b, 9, 1); },
       [&] {
         EXPECT_EQ(p.Mails().size(), 4u);
         EXPECT_EQ(heard(EGameEvent::E_MailAdd), 1);
       }},
      {"delete of read and received mails", 6021, [](Bytes& b) { b.i32(1); },
       [&] {
         EXPECT_EQ(p.Mails().size(), 3u);  // mail 1 only
         EXPECT_EQ(heard(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP), 1);
       }},
      {"delete with nothing to remove is silent", 6021, [](Bytes& b) { b.i32(1); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP), 1); }},
      {"protection time restarts", 1306, [](Bytes& b) { b.i32(60); },
       [&] { EXPECT_NE(p.safeTimeEvent(), nullptr); }},
      {"share switch", 1344, [](Bytes& b) { b.b(false); }, [&] { EXPECT_FALSE(manager->canshare); }},
      {"rating toast either way", 1349, [](Bytes& b) { b.b(false).text("no"); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_QLM_VOMIT_RSP), 1); }},
      {"coin mail award", 1063, [](Bytes& b) { b.b(true).i32(12); }, [&] { EXPECT_EQ(p.Coin(), 12); }},
      {"mail list replaced by an empty one", 1063, [](Bytes& b) { b.b(false).i8(0); },
       [&] { EXPECT_TRUE(p.Mails().empty()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes body;
    c.body(body);
    reply(c.id, body);
    c.check();
  }
}

TEST_F(CommonManagerTest, ReceivedMailAwardsReportOnlyMatchedUids) {
  std::vector<std::int32_t> got;
  auto h = Messenger::AddListener(EGameEvent::E_ONE_BTN_RECEIVE_MAILAWARD_RSP,
                                  Listener<std::int32_t, std::vector<std::int32_t>>(
                                      this, "r", [&](const std::int32_t&, const std::vector<std::int32_t>& u) { got = u; }));
  Bytes b;
  b.i32(1).i32(3).i32(7).i32(2).i32(1);
  reply(6020, b);
  Messenger::RemoveListener(h);
  EXPECT_EQ(got, (std::vector<std::int32_t>{2, 1}));  // mail order: unread first
}

TEST_F(CommonManagerTest, UnInitializeKeepsTheProcessValues) {
  manager->canShareWeChat = true;
  manager->BuyRankCountCost = 5;
  manager->UnInitialize();
  EXPECT_FALSE(manager->canShareWeChat);
  EXPECT_EQ(manager->BuyRankCountCost, 5);
}

TEST_F(CommonManagerTest, HourglassCountsPutFilledEntriesFirstBySortId) {
  for (std::int16_t sid : {11, 12, 13, 14}) {
    auto h = std::make_shared<TimeHourglass>();
    h->sid = sid;
    h->sortid = static_cast<std::int8_t>(20 - sid);
    rig.tables->timeHourglassSample.Add(h);
  }
  Bytes b;
  b.i16(3).i16(11).i16(2).i16(13).i16(5).i16(99).i16(1);  // row 99 is not held
  reply(1345, b);
  std::vector<std::int16_t> order;
  for (const auto& h : Player::player->TimeHourglassList()) order.push_back(h->sid);
  EXPECT_EQ(order, (std::vector<std::int16_t>{13, 11, 14, 12}));
}

}  // namespace
