// The matching manager's room questions: requests byte for byte, the battle-mode hub's
// way to them and the in-room answer.
#include "social/matching/MatchingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/GeneralManager.h"
#include "player/GameRequests.h"
#include "player/map/SlgManager.h"
#include "social/matching/MapWarStates.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/Expedition_Model.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Recorded {
  Recorded() {
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t watchedMain, std::int32_t) {
      sent.push_back(payload.byteArry());
      watched.push_back(watchedMain != 0);
    });
  }
  ~Recorded() {
    SetGameRequestSender({});
    Messenger::ResetForTests();
  }
  std::vector<Bytes> sent;
  std::vector<bool> watched;
};

TEST(MatchingManager, RoomQuestionsByteForByte) {
  struct Case {
    const char* what;
    std::function<void()> send;
    Bytes bytes;
  };
  const Case cases[] = {
      {"room state, an empty message", [] { MatchingManager::SendGet3v3State(); }, {0xEF, 0x0B, 1, 0, 0, 0, 0}},
      {"in a room", [] { MatchingManager::SendGetPLayerIsInRoom(); }, {0x7C, 0x15, 17}},
  };
  for (const Case& c : cases) {
    Recorded rec;
    c.send();
    ASSERT_EQ(rec.sent.size(), 1u) << c.what;
    EXPECT_EQ(rec.sent[0], c.bytes) << c.what;
    EXPECT_FALSE(rec.watched[0]) << c.what;
  }
}

TEST(MatchingManager, TheBattleModeHubAsksThroughTheInstalledHooks) {
  Recorded rec;
  InstallMapWarStates();
  ASSERT_TRUE(Expedition_Model::hooks.sendGet3v3State);
  ASSERT_TRUE(Expedition_Model::hooks.sendGetPlayerIsInRoom);
  Expedition_Model::hooks.sendGet3v3State();
  Expedition_Model::hooks.sendGetPlayerIsInRoom();
  EXPECT_EQ(rec.sent, (std::vector<Bytes>{{0xEF, 0x0B, 1, 0, 0, 0, 0}, {0x7C, 0x15, 17}}));
  Expedition_Model::hooks = {};
  SlgManager::hooks = {};
  Slg_Model::hooks = {};
  GeneralManager::ResetForTests();
}

TEST(MatchingManager, InRoomAnswerIsAnnouncedAsItCame) {
  Recorded rec;
  std::vector<bool> heard;
  auto listener = Messenger::AddListener(EGameEvent::E_GetPLayerIsInRoom_Rsp,
                                         Listener<bool>(&rec, "room", [&](bool free) { heard.push_back(free); }));
  for (const bool free : {true, false}) {
    Corvane::Net::ByteBuffer reply;
    reply.writeShort(3948);
    reply.writeBool(free);
    MatchingManager::GetPLayerIsInRoom_Rsp(reply);
  }
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
