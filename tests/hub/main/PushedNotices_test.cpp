// System notices pushed over the ready main screen while nobody closes their
// pop-ups: each shows at once, over those open, and only the newest few stay.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "social/chat/POP_Announce_View.h"
#include "tests/hub/HubRig.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIManager;
using hub_testing::HubRig;

std::size_t treeSize(const plat::GameObject& object) {
  std::size_t size = 1;
  for (std::size_t i = 0; i < object.childCount(); ++i) size += treeSize(*object.GetChild(i));
  return size;
}

// Every object the engine holds, in both scenes.
std::size_t liveObjects(const plat::Engine& engine) {
  std::size_t count = 0;
  for (const plat::Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().persistentScene()}) {
    for (const plat::GameObject* root : scene->GetRootObjects()) count += treeSize(*root);
  }
  return count;
}

class PushedNoticesTest : public ::testing::Test {
 protected:
  PushedNoticesTest() {
    rig.openMain();
    rig.advance(4.5f);
  }
  // Notice n pushed, then one frame, in which a closed pop-up's destruction takes effect.
  void push(int n) {
    testing_support::Bytes body;
    body.text(notice(n));
    rig.reply(1152, body);
    rig.frame();
  }
  static std::string notice(int n) { return "notice " + std::to_string(n); }
  std::vector<std::string> openTexts() {
    std::vector<std::string> texts;
    for (const POP_Announce_View* pop : rig.h.engine().FindObjectsOfType<POP_Announce_View>(true)) {
      texts.push_back(pop->model->MsgProperty.get());
    }
    return texts;
  }

  HubRig rig;
};

TEST_F(PushedNoticesTest, AThousandNoticesLeaveTheNewestFewOpenAndTheObjectCountFlat) {
  ASSERT_TRUE(MainScreen_View::Ready());
  static_assert(UIManager::kMaxOpenAnnouncements == 3, "the texts below are the newest three");
  push(1);
  push(2);
  EXPECT_EQ(openTexts(), (std::vector<std::string>{notice(1), notice(2)})) << "below the bound all stay";
  for (int n = 3; n <= 100; ++n) push(n);
  const std::size_t afterHundred = liveObjects(rig.h.engine());
  for (int n = 101; n <= 1000; ++n) push(n);
  EXPECT_EQ(liveObjects(rig.h.engine()), afterHundred);
  EXPECT_EQ(openTexts(), (std::vector<std::string>{notice(998), notice(999), notice(1000)})) << "oldest closed first";
  EXPECT_EQ(rig.views().announceMsg, notice(1000));
  EXPECT_TRUE(rig.views().hasPop) << "a pop-up closed for the bound is not the player's Close";
  EXPECT_EQ(rig.views().shownKinds.size(), MainViewManager::kShownKindsKept);
  EXPECT_EQ(rig.views().shownKinds.back(), MainViewManager::Type_Announce);

  // The player's Close still tells the queue, and the next notice opens a new pop-up beside the rest.
  rig.h.engine().FindObjectsOfType<POP_Announce_View>(true).back()->Close();
  rig.frame();
  EXPECT_FALSE(rig.views().hasPop);
  EXPECT_EQ(openTexts(), (std::vector<std::string>{notice(998), notice(999)}));
  push(1001);
  EXPECT_EQ(openTexts(), (std::vector<std::string>{notice(998), notice(999), notice(1001)}));
  EXPECT_TRUE(rig.views().hasPop);
}

}  // namespace
