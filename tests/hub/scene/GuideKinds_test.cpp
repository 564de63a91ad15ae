// The guide's kind tables after the client's wiring, and the triggers file holding
// every class they list (tests/data/guide/all_kinds.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "guide/trigger/OverlayActions.h"
#include "guide/trigger/ShowMovie.h"
#include "guide/trigger/TriggerManager.h"
#include "hub/main/MainScreenConditions.h"
#include "hub/scene/GuideActions.h"
#include "hub/scene/SceneComponents.h"
#include "tests/guide/trigger/TriggerJson.h"
#include "tests/support/Harness.h"

namespace {

using Corvane::Trigger::ActionFactory;
using Corvane::Trigger::ConditionFactory;
using Corvane::Trigger::EventFactory;
using Corvane::Trigger::Trigger;
using Corvane::Trigger::TriggerManager;

const std::filesystem::path kAllKinds = std::filesystem::path(CORVANE_TEST_DATA_DIR) / "guide" / "all_kinds.json";

// A trigger of mission 2001 per event class, in kind order; the condition classes and
// the action classes dealt over them in kind order, the first action chaining the last.
TriggerManager::TriggerList allKinds() {
  TriggerManager::TriggerList list;
  for (const auto& [kind, entry] : EventFactory::Table()) {
    auto t = std::make_shared<Trigger>();
    t->id = kind;
    t->sid = 2001;
    t->nodeName = entry.className;
    t->events = {entry.make()};
    list.push_back(t);
  }
  std::size_t next = 0;
  for (const auto& [kind, entry] : ConditionFactory::Table()) list[next++ % list.size()]->conditions.push_back(entry.make());
  for (const auto& [kind, entry] : ActionFactory::Table()) list[next++ % list.size()]->actions.push_back(entry.make());
  auto& first = list.front()->actions;
  if (!first.empty()) first.front()->callBackAction = ActionFactory::Table().rbegin()->second.make();
  return list;
}

plat::nrbf::Json keptAllKinds() {
  std::ifstream in(kAllKinds);
  EXPECT_TRUE(in) << kAllKinds;
  return plat::nrbf::Json::parse(in, nullptr, false);
}

// The kinds as the client's wiring registers them: the scene's and the overlay's.
void registerEveryKind() {
  RegisterSceneComponents();
  RegisterOverlayActions();
  RegisterShowMovie();
}

// Every kind number has its class but the numbers without one (event 53, condition 8,
// action 3).
TEST(GuideKinds, TheWiringRegistersAClassForEveryKind) {
  registerEveryKind();
  for (std::int32_t kind = 1; kind <= 90; ++kind) {
    EXPECT_EQ(EventFactory::Table().contains(kind), kind != 53) << "event " << kind;
  }
  for (std::int32_t kind = 1; kind <= 44; ++kind) {
    EXPECT_EQ(ConditionFactory::Table().contains(kind), kind != 8) << "condition " << kind;
  }
  for (std::int32_t kind = 1; kind <= 23; ++kind) {
    EXPECT_EQ(ActionFactory::Table().contains(kind), kind != 3) << "action " << kind;
  }
}

TEST(GuideKinds, TheAllKindsFileRoundTripsThroughTheEngineAndListsEveryClass) {
  registerEveryKind();
  const plat::nrbf::Json kept = keptAllKinds();
  EXPECT_EQ(trigger_tests::jsonOf(allKinds()), kept) << "the file misses a class the tables list, or has one they lack";
  testing_support::Harness h;
  TriggerManager& engine = h.engine().CreateObject("universe").AddComponent<TriggerManager>();
  ASSERT_TRUE(engine.loadBytes(trigger_tests::bytesOf(kept)));
  EXPECT_EQ(trigger_tests::jsonOf(*engine.triggers), kept);
}

// Writes the file when the tables change, and the fuzz target's seed from it without the
// home scene's own kinds (actions 6 and 23, conditions 24 and 41), which that target
// does not register.
TEST(GuideKinds, DISABLED_WriteTheAllKindsFile) {
  registerEveryKind();
  TriggerManager::TriggerList list = allKinds();
  std::ofstream(kAllKinds) << trigger_tests::jsonOf(list).dump(1) << "\n";
  const auto homeAction = [](const std::shared_ptr<Corvane::Trigger::Action>& a) {
    return std::dynamic_pointer_cast<SendColonizeShipHome>(a) || std::dynamic_pointer_cast<PlayerColonizeAni>(a);
  };
  const auto homeCondition = [](const std::shared_ptr<Corvane::Trigger::Condition>& c) {
    return std::dynamic_pointer_cast<AboutAnnounce>(c) || std::dynamic_pointer_cast<MainScreenIsReady>(c);
  };
  for (const auto& t : list) {
    std::erase_if(t->conditions, homeCondition);
    std::erase_if(t->actions, homeAction);
    for (const auto& a : t->actions) {
      if (homeAction(a->callBackAction)) a->callBackAction.reset();
    }
  }
  const auto seed = std::filesystem::path(CORVANE_TEST_DATA_DIR) / ".." / "fuzz" / "corpus" / "triggers_file" / "guide_kinds";
  std::filesystem::create_directories(seed.parent_path());
  std::ofstream(seed, std::ios::binary) << plat::nrbf::toBytes(list).bytes;
}

}  // namespace
