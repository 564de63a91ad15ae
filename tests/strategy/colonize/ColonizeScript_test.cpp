// The stand-in server's colonize script, and the tour's refinery collects, against the
// colonize and skin managers, request by request, without sockets: each answer is read
// by the client's own reply handlers over the colonize universe.
#include "tests/support/ColonizeScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/timer/TimeEventManager.h"
#include "proto/Client.pb.h"
#include "proto/colonizeshipChangeName.pb.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/InstallColonize.h"
#include "strategy/colonize/SkinManager.h"
#include "tests/support/ColonizeUniverse.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/TourRefineries.h"

namespace colonize_script_tests {
namespace {

using namespace testing_support;

// Builds a request as the server reads it: the main id with its low byte first, then the sub id,
// then the body. For 3012 (0x0BC4) and sub id 8 the payload starts C4 0B 08.
ServerRequest request(std::int16_t mainId, std::uint8_t subId, const Bytes& body = {}) {
  ServerRequest r;
  r.mainId = mainId;
  r.subId = subId;
  r.payload = {static_cast<std::uint8_t>(mainId & 0xFF), static_cast<std::uint8_t>(mainId >> 8), subId};
  r.payload.insert(r.payload.end(), body.data().begin(), body.data().end());
  return r;
}

ServerRequest sized(std::int16_t mainId, std::uint8_t subId, const google::protobuf::Message& m) {
  return request(mainId, subId, sizedMessage(m));
}

// Joins the scripted server to the client's real handlers: serve() asks the script, and deliver()
// feeds its frames to the managers, which change the player in the universe. The managers, their
// hooks and the skin list are global, so they are set up and torn down around each test.
class ColonizeScriptTest : public ::testing::Test {
 protected:
  ColonizeScriptTest() {
    // The members declared below are built before this body runs, so the universe already exists
    // when the managers start. Old managers are dropped first, then the colonize ones are
    // installed, started and given their reply handlers, which deliver() looks up.
    GeneralManager::ResetForTests();
    InstallColonize();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    // Warnings are collected so that a test can read the last one. The hooks hold this fixture's
    // address, which is why the destructor clears them.
    ColonizeManager::hooks.warning = [this](const std::string& t) { warnings.push_back(t); };
    ColonizeManager::hooks.success = [](const std::string&) {};
    ColonizeManager::hooks.freeUpgradeWorker = [](std::int32_t) {};
    SkinManager::hooks.warning = [this](const std::string& t, bool) { warnings.push_back(t); };
    SkinManager::hooks.success = [](const std::string&) {};
    // The skin list outlives a test; emptying it here lets the "all skins" case expect exactly
    // three.
    SkinManager::Skins.clear();
  }
  ~ColonizeScriptTest() override {
    ColonizeManager::hooks = {};
    SkinManager::hooks = {};
    SkinManager::Skins.clear();
    TimeEventManager::Instance().Release();
    GeneralManager::ResetForTests();
  }

  // The ids of the frames answering the request, each delivered to its handler.
  std::vector<std::int16_t> serve(const ServerRequest& asked) { return deliver(script.answer(asked)); }
  // Returns the reply ids in the order of the frames. An id is noted before its handler is looked
  // up, so a reply without a handler still counts as an answer.
  std::vector<std::int16_t> deliver(const std::vector<Frame>& frames) {
    std::vector<std::int16_t> ids;
    for (const Frame& frame : frames) {
      // The reply id sits in bytes 4 and 5 and the body starts at byte 6, so a shorter frame
      // cannot be read; it fails the test and the loop goes on with the next.
      if (frame.size() < 6) {
        ADD_FAILURE() << "a frame without its reply id";
        continue;
      }
      // The low byte comes first: 0x33 0x04 makes 0x0433, which is 1075.
      const auto id = static_cast<std::int16_t>(frame[4] | (frame[5] << 8));
      ids.push_back(id);
      if (!GeneralManager::FindHandler(id)) continue;  // the battle's replies are read above strategy
      Bytes body;
      for (std::size_t i = 6; i < frame.size(); ++i) body.u8(frame[i]);
      deliverReply(id, body);
    }
    return ids;
  }
  Player& p() { return *Player::player; }

  ColonizeUniverse universe;
  ColonizeScript script;
  std::vector<std::string> warnings;
};

TEST_F(ColonizeScriptTest, EachScriptedRequestIsAnsweredAndReadByTheClient) {
  Proto::CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME rename;
  rename.set_colonizeuid(ColonizeUniverse::kSpare);
  rename.set_colonizename("Ark");
  Proto::CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME unnamed;
  // The name is left unset on purpose, so the server reads an empty one and the client must warn.
  unnamed.set_colonizeuid(ColonizeUniverse::kSpare);
  Proto::CLIENT_LOGIC_PLAYER_BUY_SKIN buy;
  buy.set_sid(ColonizeUniverse::kCoinSkin);
  buy.set_cost_type(1);
  buy.set_uid(ColonizeUniverse::kDefender);
  Proto::CLIENT_LOGIC_PLAYER_PUT_ON_SKIN putOn;
  putOn.set_sid(ColonizeUniverse::kCoinSkin);
  putOn.set_colo_uid(ColonizeUniverse::kDefender);
  Proto::CLIENT_LOGIC_PLAYER_PUT_DOWN_SKIN putDown;
  putDown.set_colo_uid(ColonizeUniverse::kDefender);
  const Bytes empty = Bytes().i32(0);

  struct Case {
    const char* what;
    ServerRequest asked;
    std::vector<std::int16_t> replies;
    std::function<void()> check;
  };
  const std::int32_t defender = ColonizeUniverse::kDefender, spare = ColonizeUniverse::kSpare;
  // The cases share one universe and one script and build on each other, so their order matters.
  // The first upgrade's 400 metal comes back with the cancel, the second upgrade takes it again,
  // and that is the 400 missing in "collect metal". "produced" needs "produce", "put on" needs
  // "buy skin", and "destroy" removes the ship that "produced" added.
  const Case cases[] = {
      {"all skins", request(4010, 5, empty), {3105}, [] { EXPECT_EQ(SkinManager::Skins.size(), 3u); }},
      {"owned skins", request(4010, 4, empty), {3104}, [] {}},
      {"upgrade", request(3012, 8, Bytes().i32(defender)), {1075},
       [&] {
         EXPECT_TRUE(universe.defender()->colonizeUpgradeEvent);
         EXPECT_EQ(p().Metal(), ColonizeUniverse::kMetal - 400);
         EXPECT_EQ(p().Crystal(), ColonizeUniverse::kCrystal - 600);
       }},
      {"cancel upgrade", request(3009, 22, Bytes().i32(defender)), {1078},
       [&] {
         EXPECT_FALSE(universe.defender()->colonizeUpgradeEvent);
         EXPECT_EQ(p().Metal(), ColonizeUniverse::kMetal);
       }},
      {"upgrade again", request(3012, 8, Bytes().i32(defender)), {1075}, [] {}},
      {"upgrade over", request(3009, 21, Bytes().i32(defender)), {1077},
       [&] {
         EXPECT_EQ(universe.defender()->sid, ColonizeUniverse::kLevel2);
         EXPECT_EQ(universe.defender()->buildings.size(), 2u) << "the refineries come with the record";
       }},
      {"no level above the top", request(3009, 20, Bytes().i32(defender)), {}, [] {}},
      {"hulks", request(3012, 13), {1111}, [&] { EXPECT_EQ(p().Coin(), ColonizeUniverse::kCoin + ColonizeScript::kHulkCoin); }},
      {"collect metal", request(3010, 12, Bytes().i32(defender).i8(ColonizeUniverse::kMetalType)), {1101},
       [&] { EXPECT_EQ(p().Metal(), ColonizeUniverse::kMetal - 400 + ColonizeScript::kHulkMetal + ColonizeUniverse::kStock); }},
      {"produce", request(3012, 16, Bytes().i16(ColonizeUniverse::kLevel1)), {1137},
       [&] { EXPECT_TRUE(p().ColonizeShipProduceEvent()); }},
      {"produced", request(3009, 31, Bytes().i32(ColonizeScript::kFirstProduced)), {1138, 1142},
       [&] { EXPECT_TRUE(p().getColonizeStationByUID(ColonizeScript::kFirstProduced)); }},
      {"change defender", request(3012, 17, Bytes().i32(spare).b(true)), {1158},
       [&] { EXPECT_TRUE(universe.spare()->InDefendHome()); }},
      {"editor's change", request(3012, 17, Bytes().i32(defender).b(false)), {1544}, [] {}},
      {"rename", sized(3012, 25, rename), {1366}, [&] { EXPECT_EQ(universe.spare()->m_customName, "Ark"); }},
      {"empty name", sized(3012, 25, unnamed), {1366},
       [&] { EXPECT_EQ(warnings.back(), ColonizeScript::kEmptyName); }},
      {"buy skin", sized(4010, 1, buy), {3101},
       [&] { EXPECT_EQ((*SkinManager::Skins.find(ColonizeUniverse::kCoinSkin))->LeftCount, 1); }},
      {"put on", sized(4010, 2, putOn), {3102},
       [&] { EXPECT_EQ(universe.defender()->m_skinSid, ColonizeUniverse::kCoinSkin); }},
      {"take off", sized(4010, 3, putDown), {3103}, [&] { EXPECT_EQ(universe.defender()->m_skinSid, 0); }},
      {"destroy", request(3012, 19, Bytes().i32(ColonizeScript::kFirstProduced)), {1141}, [] {}},
      {"drill", request(3006, 18, Bytes().text("u-1")), {1148}, [] {}},
      {"enter season", request(3043, 1, Bytes().i32(defender)), {}, [] {}},
      {"arena guide over", request(3043, 8), {}, [] {}},
      {"an unknown station", request(3012, 8, Bytes().i32(4242)), {}, [] {}},
      {"a cut request", request(3012, 19, Bytes().i8(1)), {}, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // serve() also delivers the replies, so the check after it sees the player as the client's
    // handlers left it. An empty list means that the request must go unanswered.
    EXPECT_EQ(serve(c.asked), c.replies);
    c.check();
  }
}

// The tour's home station: each collect of one of its two refineries brings that
// refinery's stock into the player's crystal or metal; anything else goes unanswered.
TEST_F(ColonizeScriptTest, TheToursRefineryCollectsAreAnsweredIntoCrystalOrMetal) {
  using Tour = TourRefineries;
  constexpr std::int32_t kStation = 1;
  // These amounts, and not the universe's own, are the base of the expected totals: 500 crystal
  // and 300 metal before the first collect.
  SnapshotValues snapshot;
  snapshot.crystal = 500;
  snapshot.metal = 300;
  // One reply function serves all the cases and keeps its running totals, so a second crystal
  // collect gives 500 plus twice the stock.
  const ScriptedServer::Reply collect = Tour::collectReply(snapshot, kStation);
  const auto asked = [](std::int32_t uid, std::int8_t type) { return request(3010, 12, Bytes().i32(uid).i8(type)); };
  struct Case {
    const char* what;
    ServerRequest asked;
    std::vector<std::int16_t> replies;
    std::int32_t crystal, metal;
  };
  // The last three cases go unanswered, for a wrong station, a wrong type and a missing type byte;
  // they repeat the totals of the "metal" case to show that nothing moved.
  const Case cases[] = {
      {"crystal", asked(kStation, Tour::kCrystalType), {1101}, 500 + Tour::kStock, 300},
      {"crystal again", asked(kStation, Tour::kCrystalType), {1101}, 500 + 2 * Tour::kStock, 300},
      {"metal", asked(kStation, Tour::kMetalType), {1101}, 500 + 2 * Tour::kStock, 300 + Tour::kStock},
      {"another station", asked(ColonizeUniverse::kDefender, Tour::kCrystalType), {}, 500 + 2 * Tour::kStock,
       300 + Tour::kStock},
      {"no such refinery", asked(kStation, 5), {}, 500 + 2 * Tour::kStock, 300 + Tour::kStock},
      {"cut short", request(3010, 12, Bytes().i32(kStation)), {}, 500 + 2 * Tour::kStock, 300 + Tour::kStock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(deliver(collect(c.asked)), c.replies);
    EXPECT_EQ(p().Crystal(), c.crystal);
    EXPECT_EQ(p().Metal(), c.metal);
  }
}

TEST_F(ColonizeScriptTest, TwoRunsAnswerWithTheSameBytes) {
  const auto run = [] {
    // A new script for each run, so no state of the first can reach the second.
    ColonizeScript s;
    std::vector<Frame> frames;
    // Three requests bring one frame each and the last brings two, even with an empty body: five
    // in all.
    for (const ServerRequest& r : {request(3012, 8, Bytes().i32(11)), request(3009, 21, Bytes().i32(11)),
                                   request(3012, 16, Bytes().i16(ColonizeUniverse::kLevel1)), request(3009, 31)}) {
      for (Frame& f : s.answer(r)) frames.push_back(std::move(f));
    }
    return frames;
  };
  const auto first = run();
  EXPECT_EQ(first.size(), 5u) << "1075, 1077, 1137, 1138 and 1142";
  // Whole frames are compared, so a clock reading or a random value in an answer would fail here.
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace colonize_script_tests
