/*
 * Runs the fly-by controller on a hand-built object with one ship and one camera as children,
 * stepping fixed updates and frames until the controller has removed its own object. The end
 * notice is counted by a listener whose subscription is a local, so it stays registered for the
 * length of the test.
 */
#include "login/popups/TeamIntroductionController.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/login/role/RoleRig.h"

namespace {

// A fly-by of one ship: nothing more is released, and the show ends when it slows.
TEST(TeamIntroductionControllerTest, OneShipFlyBy) {
  role_testing::RoleRig rig;
  plat::GameObject& root = rig.h.engine().CreateObject("showtime");
  rig.h.engine().CreateObject("Ship", &root);
  rig.h.engine().CreateObject("Camera", &root);
  auto& controller = root.AddComponent<Controller>();
  controller.startSpeed = 10.0f;
  controller.acceleration = 1.0f;
  controller.interval = 0.01f;
  controller.endPos = plat::Vector3{0.0f, 0.0f, 0.2f};
  int overs = 0;
  Messenger::Subscription over(Messenger::AddListener(EGameEvent::E_Team_Introduction_Over,
                                                      Listener<>(&overs, "count", [&overs] { ++overs; })));
  // This handle turns false once the object is destroyed, so the test can ask about it afterwards
  // without touching the dangling root reference.
  plat::Ref<plat::GameObject> alive(root);
  rig.h.fixedSteps(1);
  rig.h.frames(1);
  EXPECT_EQ(controller.curIndex, 0);
  EXPECT_TRUE(alive->FindChild("Camera")->activeSelf());
  rig.h.fixedSteps(4);
  rig.h.frames(1);
  EXPECT_FALSE(alive) << "gone once its speed fell below 8";
  EXPECT_GE(overs, 1) << "announced every step while near the end";
}

}  // namespace
