// The scripted war against the map manager, request by request, without sockets.
#include "tests/support/MapWarScript.h"

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "proto/SlgClient.pb.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/MapViewStub.h"

namespace map_tests {
namespace {

// The constructor body runs after rig is built, and rig's own constructor has made a player named
// "me", so the rename to "pilot" needs no player of its own.
struct ScriptedWar {
  MapRig rig;
  testing_support::MapWarScript script;
  std::size_t answered = 0;
  ScriptedWar() { Player::player->UserId("pilot"); }

  // Answers every request sent since the last call, in order, until none is left.
  void serve() {
    while (answered < rig.sent.size()) {
      // Delivering an answer may make the manager send again, which appends to rig.sent. The
      // request is therefore copied out before delivery, since a growing vector would leave a
      // reference dangling, and the loop reads the size afresh on each pass.
      const MapRequest request = rig.sent[answered++];
      testing_support::ServerRequest asked;
      asked.mainId = request.main;
      asked.subId = request.sub;
      // The first 4 bytes of a frame are dropped because deliver reads the message id from the
      // first two bytes it is given.
      for (const auto& frame : script.answer(asked)) rig.deliver(std::vector<std::uint8_t>(frame.begin() + 4, frame.end()));
    }
  }
};

TEST(MapWarScript, TheWarIsEnteredAndItsPushesAndResultsApplied) {
  ScriptedWar war;
  int into = 0;
  auto heard = Messenger::AddListener(EGameEvent::E_INTO_SLG, Listener<>(&war, "into", [&] { ++into; }));
  war.rig.manager().GetSlgState(false);
  war.serve();
  Slg& slg = war.rig.slg();
  ASSERT_EQ(war.rig.sent.size(), 2u) << "5500/9, then 5500/1";
  EXPECT_EQ(slg.WarID, testing_support::MapWarScript::kWarId);
  EXPECT_EQ(slg.CurSlgType, SlgType::Slg3V3War);
  EXPECT_EQ(into, 1) << "a 3v3 entry announces the map";
  EXPECT_EQ(slg.SlgAllGrid.size(), 9u);
  EXPECT_EQ(slg.slgAtkMarth.size(), 2u);
  EXPECT_EQ(slg.CorpCanSee, std::vector<std::int32_t>{808});
  EXPECT_TRUE(slg.GridCanSee(3, 3));
  // Cell (9, 9) touches the shared cell (8, 8) at a corner and is still unseen.
  EXPECT_FALSE(slg.GridCanSee(9, 9));

  testing_support::MapViewStub view;
  view.cellViewsExist = [] { return true; };
  for (int n = 1; n <= 2; ++n) {
    war.rig.manager().SendRefreshMap();
    war.serve();
  }
  EXPECT_EQ(SlgManager::Info_num, 2);
  EXPECT_EQ(slg.GetGridData(302)->corps_id(), testing_support::MapWarScript::kEnemy);
  ASSERT_EQ(slg.OtherFleets.size(), 1u);
  // The rig's timer clock is not advanced in this test, so the 12 s come from what the replies
  // carried.
  EXPECT_FLOAT_EQ(slg.OtherFleets[0]->pastTime(), 12.0f) << "re-timed: 7 s of drift";
  EXPECT_TRUE(slg.SlgRadar.contains(707));
  EXPECT_EQ(slg.KillScore, 2);

  war.rig.manager().GetSlgEndInfo(false);
  war.serve();
  ASSERT_NE(slg.GetMyEndInfo(), nullptr);
  EXPECT_EQ(slg.GetMyEndInfo()->props(0).counttip(), "8");
}

}  // namespace
}  // namespace map_tests
