// The least solo, 3v3 and ranking managers the war panels ask: requests byte for
// byte and their replies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/match3v3/SoloManager.h"
#include "player/rankings/RankViewManager.h"
#include "proto/SlgClient.pb.h"
#include "tests/strategy/war/CampWarRig.h"
#include "tests/support/MapWire.h"

namespace camp_war_tests {
namespace {

using Corvane::UI::UiTag;
using testing_support::deliverMapReply;
using testing_support::mapReply;
using testing_support::MapTail;
using testing_support::plainReply;
using Bytes = std::vector<std::uint8_t>;

// Each expected array is the whole request, a two-byte little-endian main id and then the sub id,
// with no body after it: 0x7C, 0x15 is 0x157C, main 5500, and 13 is the sub id. The vectors are
// compared whole, so a stray body byte fails the case as surely as a wrong id.
TEST(WarNeighbours, RequestsByteForByte) {
  struct Case {
    const char* what;
    std::function<void()> send;
    Bytes bytes;
  };
  const Case cases[] = {
      {"solo state", [] { SoloManager::SendGetSoloState(); }, {0x7C, 0x15, 13}},
      {"solo join", [] { SoloManager::JoinSolo(); }, {0x7C, 0x15, 11}},
      {"zone", [] { RankViewManager::RefreshPlayerZone_Req(); }, {0xC7, 0x0B, 16}},
      {"zone change", [] { RankViewManager::SendApplyChangeZone(); }, {0xCD, 0x0B, 47}},
  };
  for (const Case& c : cases) {
    // A fresh rig for each case starts with an empty record, so the count of one belongs to this
    // send alone. The count is asserted rather than expected, because the lines after it index the
    // first request.
    CampWarRig rig;
    c.send();
    ASSERT_EQ(rig.sent.size(), 1u) << c.what;
    EXPECT_EQ(rig.sent[0].bytes, c.bytes) << c.what;
    EXPECT_FALSE(rig.sent[0].watched) << c.what;
  }
}

// Three things must hold together for a join: the reply succeeded, its state is 1, and the current
// panel is the hub or the matching screen. Each refusing row breaks one of them while the others
// hold.
TEST(WarNeighbours, SoloStateJoinsARunningGameOnlyFromTheHubOrTheMatchingScreen) {
  struct Case {
    bool success;
    std::int32_t state;
    UiTag current;
    bool joins;
  };
  const Case cases[] = {
      {true, 1, UiTag::Expedition_View, true},
      {true, 1, UiTag::MatchingInterface, true},
      {true, 1, UiTag::MainScreen, false},
      {true, 2, UiTag::Expedition_View, false},
      {false, 1, UiTag::Expedition_View, false},
  };
  for (const Case& c : cases) {
    CampWarRig rig;
    // curState is read from the class, not from the rig, so a new rig alone is not relied on to
    // clear it. A 6 left by a joining case would spoil the next case's expected 1.
    SoloManager::ResetForTests();
    rig.manager->currentTag = c.current;
    std::vector<std::int32_t> heard;
    auto listener = Messenger::AddListener(EGameEvent::E_Get_Solo_State_RSP,
                                           Listener<std::int32_t>(&rig, "solo", [&](std::int32_t s) { heard.push_back(s); }));
    Proto::LOGIC_CLIENT_GET_SOLO_STATE reply;
    reply.mutable_result()->set_is_success(c.success);
    reply.set_state(c.state);
    deliverMapReply(mapReply(4507, reply));
    const std::string what = std::to_string(c.state) + " " + std::string(Corvane::UI::UiTagName(c.current));
    // The reply's state is not copied into curState: the case that sends 2 still expects 1, and
    // only a join moves it to 6.
    EXPECT_EQ(SoloManager::curState(), c.joins ? 6 : 1) << what;
    EXPECT_EQ(rig.sent.size(), c.joins ? 1u : 0u) << what;
    if (c.joins) {
      EXPECT_EQ(rig.sent[0].bytes, (Bytes{0x7C, 0x15, 11})) << what;
    }
    // Listeners hear the state of each successful reply, whether or not it leads to a join. A
    // failed reply raises nothing, even though it carries state 1.
    EXPECT_EQ(heard, c.success ? std::vector<std::int32_t>{c.state} : std::vector<std::int32_t>{}) << what;
  }
}

// The error text and the count of 40 are set in each answer, successful or not. That lets the test
// show that the text is displayed only on a refusal and that the count becomes energy only for
// type 0.
Proto::LOGIC_CLIENT_DISTRIBUTION_MINERAL allocation(bool success, std::int32_t type, const char* from, const char* to) {
  Proto::LOGIC_CLIENT_DISTRIBUTION_MINERAL m;
  m.mutable_result_info()->set_is_success(success);
  m.mutable_result_info()->set_err_info("said");
  m.set_distribution_type(type);
  m.set_send_user_name(from);
  m.set_target_user_name(to);
  m.set_count(40);
  return m;
}

// Type 1 passes the command on: the player loses it as sender, gains it as target, and keeps what
// they had when both names are others'. Type 0 leaves the command alone and sets the energy to the
// count, 40. Only a successful type 1 asks for the ranking again, with main 5500 and sub 7.
TEST(WarNeighbours, AllocationAnswerMovesTheCommanderOrSetsTheEnergy) {
  struct Case {
    const char* what;
    Proto::LOGIC_CLIENT_DISTRIBUTION_MINERAL reply;
    bool commanderBefore;
    bool commanderAfter;
    std::int32_t energy;
    bool rankingAsked;
  };
  const Case cases[] = {
      {"handed away", allocation(true, 1, "me", "you"), true, false, 0, true},
      {"handed to me", allocation(true, 1, "you", "me"), false, true, 0, true},
      {"between others", allocation(true, 1, "you", "them"), true, true, 0, true},
      {"energy shared", allocation(true, 0, "you", "me"), true, true, 40, false},
      {"refused", allocation(false, 1, "me", "you"), true, true, 0, false},
  };
  for (const Case& c : cases) {
    CampWarRig rig;
    Slg::instance().isCommander = c.commanderBefore;
    deliverMapReply(mapReply(4533, c.reply));
    EXPECT_EQ(Slg::instance().isCommander, c.commanderAfter) << c.what;
    EXPECT_EQ(Slg::instance().EnergyCount(), c.energy) << c.what;
    EXPECT_EQ(rig.sent.size(), c.rankingAsked ? 1u : 0u) << c.what;
    if (c.rankingAsked) {
      EXPECT_EQ(rig.sent[0].bytes, (Bytes{0x7C, 0x15, 7})) << c.what;
    }
    // Success and refusal use separate channels, and both are checked in each case, so an answer
    // that showed a toast and a banner together would fail.
    const bool refused = !c.reply.result_info().is_success();
    EXPECT_EQ(rig.takeToast(), !refused) << c.what;
    EXPECT_EQ(testing_support::takeBannerWarning(), refused ? "said" : "") << c.what;
  }
}

TEST(WarNeighbours, ZoneRepliesAreReadWholeBeforeTheyApply) {
  CampWarRig rig;
  std::vector<std::int32_t> heard;
  auto listener = Messenger::AddListener(EGameEvent::E_RefreshZone,
                                         Listener<std::int32_t>(&rig, "zone", [&](std::int32_t s) { heard.push_back(s); }));
  // The body is the zone, a flag and, only when the flag is set, one more number. Here 3, true, 90
  // sets zone 3 and raises 90; the next reply has no third field and raises 0.
  deliverMapReply(plainReply(3212, MapTail().i32(3).flag(true).i32(90)));
  EXPECT_EQ(Player::player->ZoneIndex(), 3);
  deliverMapReply(plainReply(3212, MapTail().i32(2).flag(false)));
  EXPECT_EQ(Player::player->ZoneIndex(), 2);
  EXPECT_EQ(heard, (std::vector<std::int32_t>{90, 0}));
  // The flag promises a number that is not there, so reading throws. The zone must still be 2 and
  // no third event heard, which holds only if the handler reads all fields before it stores or
  // raises anything.
  EXPECT_ANY_THROW(deliverMapReply(plainReply(3212, MapTail().i32(5).flag(true))));
  EXPECT_EQ(Player::player->ZoneIndex(), 2) << "a cut reply changes nothing";
  EXPECT_EQ(heard.size(), 2u);

  deliverMapReply(plainReply(1380, MapTail().flag(false).text("zone_locked")));
  EXPECT_EQ(testing_support::takeBannerWarning(), "zone_locked");
  // A success carries no text after its flag. The empty banner also shows that the earlier warning
  // does not linger.
  deliverMapReply(plainReply(1380, MapTail().flag(true)));
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
}

}  // namespace
}  // namespace camp_war_tests
