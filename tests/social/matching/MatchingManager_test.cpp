// The matching manager's requests byte for byte, the battle-mode hub's way to
// them and the in-room answer.
#include "social/matching/MatchingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/GeneralManager.h"
#include "player/GameRequests.h"
#include "player/map/SlgManager.h"
#include "social/matching/MapWarStates.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/Expedition_Model.h"
#include "tests/social/matching/MatchRig.h"
#include "tests/support/HexBytes.h"

namespace {

using SentBytes = std::vector<std::uint8_t>;

// Stands in for the game's request sender during its lifetime and keeps the bytes of each payload
// beside whether a reply is watched, which means a non-zero main id in the sender's second
// argument. The installed lambda holds this object's address, so the object must not be copied or
// moved while it is in use.
struct Recorded {
  Recorded() {
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t watchedMain, std::int32_t) {
      sent.push_back(payload.byteArry());
      watched.push_back(watchedMain != 0);
    });
  }
  // The sender has to go because it points into this object. The messenger is cleared so that
  // listeners added by one test do not hear the events of the next.
  ~Recorded() {
    SetGameRequestSender({});
    Messenger::ResetForTests();
  }
  std::vector<SentBytes> sent;
  std::vector<bool> watched;
};

TEST(MatchingManager, EveryRequestByteForByte) {
  // Each hex string starts with the main id as a little-endian short and one sub id byte. In the
  // join, size 0A is 10: field 1 takes 2 + 4 bytes for "host", field 2 takes 2 + 2 for "r9". The
  // refusal is two bytes shorter than the acceptance, since a false bool is not written.
  struct Case {
    const char* what;
    std::function<void()> send;
    std::string hex;
    bool watched = false;
  };
  // 3055 is EF 0B; room requests carry an int32 size, then the message.
  const Case cases[] = {
      {"1 room state, an empty message", [] { MatchingManager::SendGet3v3State(); }, "EF 0B 01 00 00 00 00"},
      {"2 corps shout", [] { MatchingManager::SendCorpsShot(); }, "EF 0B 02 00 00 00 00"},
      {"3 join", [] { MatchingManager::SendJoinRoom("host", "r9"); },
       "EF 0B 03 0A 00 00 00 0A 04 68 6F 73 74 12 02 72 39"},
      {"4 friends of list 2", [] { MatchingManager::SendGetFriendList(2); }, "EF 0B 04 02 00 00 00 08 02"},
      {"5 invite", [] { MatchingManager::SendInvatate(1, "f1"); }, "EF 0B 05 06 00 00 00 0A 02 66 31 10 01"},
      {"6 accept", [] { MatchingManager::SendRespond(true, "r9", "host"); },
       "EF 0B 06 0C 00 00 00 08 01 12 02 72 39 1A 04 68 6F 73 74"},
      {"6 refuse", [] { MatchingManager::SendRespond(false, "r9", "host"); },
       "EF 0B 06 0A 00 00 00 12 02 72 39 1A 04 68 6F 73 74"},
      {"7 kick", [] { MatchingManager::SendOutPeople("ally"); }, "EF 0B 07 06 00 00 00 0A 04 61 6C 6C 79"},
      {"8 exit", [] { MatchingManager::SendExitRoom("me"); }, "EF 0B 08 04 00 00 00 0A 02 6D 65"},
      {"9 start", [] { MatchingManager::SendBegainMatch(); }, "EF 0B 09 00 00 00 00"},
      {"10 cancel", [] { MatchingManager::CancelMatch(); }, "EF 0B 0A 00 00 00 00"},
      {"11 ready", [] { MatchingManager::SendReady(true); }, "EF 0B 0B 02 00 00 00 08 01"},
      {"12 countdown over", [] { MatchingManager::SendReadyCountdownOver(); }, "EF 0B 0C 00 00 00 00"},
      {"13 enter game", [] { MatchingManager::IntoGame(); }, "EF 0B 0D 00 00 00 00"},
      {"14 room list: a zero size", [] { MatchingManager::SendGetRoomPlayerList(); }, "EF 0B 0E 00 00 00 00"},
      {"14 season award: nothing after the sub id", [] { MatchingManager::SendGetAwardInfo(); }, "EF 0B 0E"},
      {"store list of type 1, watched", [] { MatchingManager::SendGetStoreInfo(1); }, "81 15 01 01", true},
      {"store exchange, watched", [] { MatchingManager::SendBuyGoods(7, 2, 1); },
       "81 15 03 06 00 00 00 08 07 10 02 18 01", true},
      {"in a room", [] { MatchingManager::SendGetPLayerIsInRoom(); }, "7C 15 11"},
  };
  for (const Case& c : cases) {
    // A new recorder per case keeps index 0 on this case's request. The count is asserted because
    // that index is read next.
    Recorded rec;
    c.send();
    ASSERT_EQ(rec.sent.size(), 1u) << c.what;
    EXPECT_EQ(testing_support::hexOf(std::string(rec.sent[0].begin(), rec.sent[0].end())), c.hex) << c.what;
    EXPECT_EQ(rec.watched[0], c.watched) << c.what;
  }
}

TEST(MatchingManager, TheBattleModeHubAsksThroughTheInstalledHooks) {
  Recorded rec;
  // Installing fills the two hooks, which are asserted before they are called. They send the same
  // bytes as the room state and in-a-room cases above, 17 being 0x11.
  InstallMapWarStates();
  ASSERT_TRUE(Expedition_Model::hooks.sendGet3v3State);
  ASSERT_TRUE(Expedition_Model::hooks.sendGetPlayerIsInRoom);
  Expedition_Model::hooks.sendGet3v3State();
  Expedition_Model::hooks.sendGetPlayerIsInRoom();
  EXPECT_EQ(rec.sent, (std::vector<SentBytes>{{0xEF, 0x0B, 1, 0, 0, 0, 0}, {0x7C, 0x15, 17}}));
  // The hooks are static and would otherwise stay installed for later tests.
  Expedition_Model::hooks = {};
  GeneralManager::ResetForTests();
}

TEST(MatchingManager, InRoomAnswerIsAnnouncedAsItCame) {
  Recorded rec;
  std::vector<bool> heard;
  auto listener = Messenger::AddListener(EGameEvent::E_GetPLayerIsInRoom_Rsp,
                                         Listener<bool>(&rec, "room", [&](bool free) { heard.push_back(free); }));
  for (const bool free : {true, false}) {
    Corvane::Net::ByteBuffer reply;
    // The handler is given the frame from its id on, so the id has to be written before the bool
    // that it announces.
    reply.writeShort(3948);
    reply.writeBool(free);
    MatchingManager::GetPLayerIsInRoom_Rsp(reply);
  }
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(MatchingManager, EachOpenerShowsItsPopUpByTagName) {
  struct Opener {
    void (*open)(const Corvane::UI::UIArgs&);
    const char* popup;
  };
  const Opener openers[] = {
      {MatchingManager::CreateInvatationPage, "Pop_Invatation"},
      {MatchingManager::CreateMatchingSucPage, "POP_MatchingSuccess"},
      {MatchingManager::CreateMatchingShips, "POP_Matching3v3Ships"},
      {MatchingManager::CreateMatchAwardView, "POP_MatchAward_View"},
      {MatchingManager::CreateMatchMissionView, "POP_MatchMission_View"},
      {MatchingManager::CreateMatchStoreView, "POP_MatchStore_View"},
      {MatchingManager::CreateSeasonInfoPage, "POP_MatchSeasonInfo"},
      {MatchingManager::CreateGuidePage, "POP_Match3V3Guide"},
  };
  match_testing::MatchRig rig;
  for (const Opener& o : openers) {
    // The spelled-out std::int32_t is the type that ArgAt asks for below. The 11 is just a mark
    // which shows that the opener passed its arguments on.
    o.open({std::int32_t{11}});
    testing_support::Probe_View* shown = rig.popup(o.popup);
    ASSERT_NE(shown, nullptr) << o.popup;
    const auto* page = Corvane::UI::ArgAt<std::int32_t>(shown->lastArgs, 0);
    EXPECT_TRUE(page && *page == 11) << o.popup;
  }
  // Checked once all eight have been opened: had two openers shared a pop-up, its count would be
  // 2.
  for (const Opener& o : openers) EXPECT_EQ(rig.popup(o.popup)->shows, 1) << o.popup << ": each its own pop-up";
}

}  // namespace
