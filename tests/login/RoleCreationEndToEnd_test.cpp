// A new player over the whole road: the snapshot has no role name, so the
// first panel of "universe" is role creation; the named role starts the game
// and the main screen opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "login/role/Login_View.h"
#include "platform/core/Engine.h"
#include "player/Player.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/RoleScript.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TempDir.h"
#include "ui/shell/UIManager.h"

namespace {

using testing_support::Bytes;
using testing_support::FakeClock;
using testing_support::FakeGameServer;
using testing_support::ServerRequest;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;
using road_testing::findRequest;
using road_testing::RoadTest;
using road_testing::roadSettings;
using road_testing::runUntil;
using road_testing::testPackage;

// A missing manager reads as None, so this can be polled from a condition before the UI exists,
// and the instance is looked up afresh on each call.
UiTag currentTag() {
  UIManager* manager = UIManager::Instance();
  return manager ? manager->currentTag : UiTag::None;
}

using RoleCreationEndToEnd = RoadTest;

TEST_F(RoleCreationEndToEnd, NewPlayerNamesTheRoleAndEntersTheMainScreen) {
  testing_support::TempDir data;
  testing_support::SnapshotValues snapshot;
  // The name is emptied before the server is built from the snapshot; with a name in it, role
  // creation would not be the first panel.
  snapshot.roleName.clear();
  FakeGameServer game(snapshot);
  testing_support::RoleScript::install(game);
  testing_support::CertifyScript script;
  // The game server has to exist by now, because its address goes into the script the certify
  // server hands out.
  script.gameServers = {game.address()};
  testing_support::FakeCertifyServer certify(script);
  auto clock = std::make_shared<FakeClock>();

  LoginRoadSettings settings = roadSettings(certify.address(), testPackage(), data.path(), clock);
  std::string error;
  settings.signIn = SelfSignInHost::make("pilot", error);
  ASSERT_NE(settings.signIn, nullptr) << error;
  LoginRoad road(std::move(settings));
  ASSERT_TRUE(road.start());

  // The budget is 200000 frames of 0.0005 s, so at most 100 seconds of game time pass before this
  // gives up.
  ASSERT_TRUE(runUntil(road, *clock, [&] { return road.finished(); })) << "the road reaches its first panel";
  EXPECT_EQ(currentTag(), UiTag::Login) << "a role without a name is created first";
  EXPECT_TRUE(game.waitFor(FakeGameServer::kSystemSetting, FakeGameServer::kClientEntered));

  Login_View* view = UIManager::Instance()->GetView<Login_View>(UiTag::Login);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->m_model);
  view->m_model->InputNameProperty.set("Nova");
  ASSERT_TRUE(view->m_model->Invoke("CheckName"));
  ASSERT_TRUE(runUntil(road, *clock, [&] { return game.count(3015, 2) > 0; })) << "the name check is sent";
  // The list is kept in a local because findRequest returns a pointer into it.
  const auto requests = game.requests();
  const ServerRequest* check = findRequest(requests, 3015, 2);
  ASSERT_NE(check, nullptr);
  // Compared whole: the two ids as 16 and 8 bits, the name as typed, then the single bytes 4 and
  // 1. A missing or extra byte fails.
  EXPECT_EQ(check->payload, Bytes().i16(3015).u8(2).text("Nova").u8(4).u8(1).data());

  ASSERT_TRUE(runUntil(road, *clock, [&] { return view->m_model->CanStartProperty.get(); }))
      << "the accepted name arrives";
  ASSERT_TRUE(Player::player);
  EXPECT_EQ(Player::player->roleName, "Nova");
  // Nothing here presses start: after CheckName the test only runs frames, and the client must
  // send 3002/5 by itself once the name is accepted.
  EXPECT_TRUE(runUntil(road, *clock, [&] { return game.count(3002, 5) > 0; })) << "the start is sent";
  ASSERT_TRUE(runUntil(road, *clock, [] { return currentTag() == UiTag::MainScreen; }))
      << "the start reply leads to the main screen";
}

}  // namespace
