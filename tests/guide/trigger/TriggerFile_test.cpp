/*
 * Builds one sample list of two triggers and uses it to check reading, refusal, copying and the
 * kind factories. The list travels from objects to a JSON tree, to file bytes, and through the
 * engine back to objects. The refusal cases start from the same good JSON or bytes and spoil one
 * thing. Building the sample also registers the campaign, map guide and test classes, so a test
 * calls it before it loads bytes or asks a factory for an object.
 */
#include "guide/trigger/TriggerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "guide/trigger/CampaignTriggers.h"
#include "guide/trigger/MoveSlgCameraToPos.h"
#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/TreeJson.h"
#include "tests/guide/trigger/TriggerJson.h"
#include "tests/guide/trigger/TriggerRig.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Trigger::Trigger;
using Corvane::Trigger::TriggerManager;
using plat::nrbf::Json;

// Two triggers using every base field and a chain of two actions.
TriggerManager::TriggerList sample() {
  RegisterCampaignTriggers();
  RegisterMapGuideActions();
  trigger_tests::registerTestKinds();
  auto first = trigger_tests::trigger(11, 2001, 2);
  first->group = "opening";
  first->disEnableSelfWhenTriggered = true;
  // Writes to the second event, so the trigger built above must come with at least two.
  first->events[1]->inEdit = true;
  auto customs = std::make_shared<PassedCustoms>();
  customs->sid = 101;
  customs->inEdit = true;
  first->conditions = {customs, trigger_tests::flag(false)};
  auto enter = std::make_shared<EnterPveBattle>();
  enter->sid = 101;
  enter->comment = "to the star";
  enter->callBackActionTag = Corvane::Trigger::Actions::MoveSlgCameraToPos;
  auto move = std::make_shared<MoveSlgCameraToPos>();
  move->slg_m_x = 3;
  move->slg_m_y = -4;
  // Nests a second action inside the first: actions[0] is the battle entry, and its callBackAction
  // is the camera move. The round trip and the clone test both follow this link.
  enter->callBackAction = move;
  first->actions = {enter, trigger_tests::note("then")};
  auto second = trigger_tests::trigger(12, 2025, 0);
  second->IsEnable(false);
  return {first, second};
}

using trigger_tests::bytesOf;
using trigger_tests::jsonOf;

// Edits the first member of that name.
bool editMember(Json& node, const std::string& name, const std::function<void(Json&)>& edit) {
  // Depth first, a node being tested before its children. The search ends at the first match, so
  // later members of the same name keep their values. False means nothing matched and the tree is
  // unchanged.
  if (node.is_object() && node.value("name", "") == name && node.contains("value")) {
    edit(node);
    return true;
  }
  if (node.is_structured()) {
    for (auto& child : node)
      if (editMember(child, name, edit)) return true;
  }
  return false;
}

using TriggerFile = trigger_tests::TriggerFileTest;

TEST_F(TriggerFile, TriggersRoundTripThroughTheObjectFormWithEveryFieldAndClass) {
  const TriggerManager::TriggerList list = sample();
  const Json json = jsonOf(list);
  ASSERT_TRUE(engine.loadBytes(bytesOf(json)));
  ASSERT_EQ(engine.triggers->size(), 2u);
  // Equal JSON can't reveal a field that the tree form leaves out on both sides, so the checks
  // below also look at the loaded objects themselves.
  EXPECT_EQ(jsonOf(*engine.triggers), json);

  const Trigger& first = *engine.triggers->at(0);
  EXPECT_EQ(first.group, "opening");
  EXPECT_TRUE(first.disEnableSelfWhenTriggered);
  EXPECT_FALSE(engine.triggers->at(1)->IsEnable());
  auto* enter = dynamic_cast<EnterPveBattle*>(first.actions.at(0).get());
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->comment, "to the star");
  auto* move = dynamic_cast<MoveSlgCameraToPos*>(enter->callBackAction.get());
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->slg_m_y, -4);
  EXPECT_NE(dynamic_cast<PassedCustoms*>(first.conditions.at(0).get()), nullptr);
  EXPECT_EQ(json["class"], "System.Collections.Generic.List`1[[Corvane.Trigger.Trigger, Corvane, Version=0.0.0.0, "
                              "Culture=neutral, PublicKeyToken=null]]")
      << json.dump().substr(0, 300);
}

TEST_F(TriggerFile, AnyFaultRejectsTheWholeFileAndLeavesNoTriggers) {
  const Json good = jsonOf(sample());
  const std::string goodBytes = bytesOf(good);
  // Each case spoils the file one way.
  const std::pair<const char*, std::function<std::string()>> cases[] = {
      {"empty", [] { return std::string(); }},
      {"truncated", [&] { return goodBytes.substr(0, goodBytes.size() / 2); }},
      {"over a mebibyte", [&] { return goodBytes + std::string(std::size_t{1} << 20, '\0'); }},
      {"a class off the list",
       [&] {
         // The two names have equal length, so length prefixes and all later offsets stay right
         // and only the class name is wrong.
         std::string spoiled = goodBytes;
         const std::string from = "TestNote", to = "TestNuke";
         spoiled.replace(spoiled.find(from), from.size(), to);
         return spoiled;
       }},
      {"a member of the wrong type",
       [&] {
         Json spoiled = good;
         editMember(spoiled, "comment", [](Json& m) {
           // Type and value change together, so the tree can still be written. The mismatch then
           // lies between the file and the class, whose comment is a string.
           m["type"] = "Int32";
           m["value"] = 17;
         });
         return bytesOf(spoiled);
       }},
      {"a list counting more than its array holds",
       [&] {
         Json spoiled = good;
         // Only the count changes; the items' array keeps its few entries.
         editMember(spoiled, "_size", [](Json& m) { m["value"] = 100000; });
         return bytesOf(spoiled);
       }},
  };
  for (const auto& [name, make] : cases) {
    testing_support::LogCapture log;
    // Loading the good file first gives the engine triggers to lose; without it, the empty result
    // below would prove nothing. The log capture spans both loads, so the count of one also shows
    // that the good load logged no rejection.
    ASSERT_TRUE(engine.loadBytes(goodBytes));
    EXPECT_FALSE(engine.loadBytes(make())) << name;
    EXPECT_FALSE(engine.triggers.has_value()) << name;
    EXPECT_EQ(log.count(plat::LogLevel::Error, "triggers rejected"), 1) << name;
  }
}

TEST_F(TriggerFile, CloneCopiesTheWholeTriggerAndItsChain) {
  // Copies the shared pointer out of the temporary list, which keeps the trigger alive after that
  // list is gone.
  const auto original = sample().front();
  const auto copy = original->Clone();
  EXPECT_EQ(jsonOf({copy}), jsonOf({original}));
  // These compare pointers. Equal JSON alone would also hold for a copy that shared its parts with
  // the original.
  EXPECT_NE(copy->actions[0], original->actions[0]);
  EXPECT_NE(copy->actions[0]->callBackAction, original->actions[0]->callBackAction) << "the chain is copied, not shared";
  EXPECT_NE(copy->events[0], original->events[0]);
  EXPECT_NE(copy->conditions[0], original->conditions[0]);
}

TEST_F(TriggerFile, FactoriesMakeNothingForKindsWithoutAClass) {
  using namespace Corvane::Trigger;
  // Called for its registrations; the returned list is dropped.
  sample();
  EXPECT_NE(Action::loadAction(Actions::MoveSlgCameraToPos), nullptr);
  EXPECT_NE(Condition::loadCondition(Conditions::PassedCustoms), nullptr);
  for (Actions kind : {Actions::None, Actions::SetTriggerEnable, static_cast<Actions>(24)})
    EXPECT_EQ(Action::loadAction(kind), nullptr) << static_cast<int>(kind);
  for (Conditions kind : {Conditions::None, Conditions::BattleStateComparison, static_cast<Conditions>(45)})
    EXPECT_EQ(Condition::loadCondition(kind), nullptr) << static_cast<int>(kind);
  for (Events kind : {Events::None, Events::WhenMainScreenReady, static_cast<Events>(91)})
    EXPECT_EQ(Event::loadEvent(kind), nullptr) << static_cast<int>(kind);
}

}  // namespace
