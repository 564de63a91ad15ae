/*
 * Checks the reader that turns a JSON form into an AnimatorController. A good form yields a
 * controller whose fields match it; a bad one yields null and a reason in the error string. The
 * forms are all well-formed JSON, so parsing succeeds and each refusal comes from the reader's own
 * checks.
 */
#include "platform/anim/ControllerJson.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The default state is the second one listed, so a reader that simply took the first would be
// noticed. Several optional keys are left out on purpose of the checks below, such as "from" and
// "exitTime".
const char* const kShip = R"({
  "name": "ship",
  "parameters": [{"name": "Fire", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1.5}],
  "layers": [{"name": "Base", "defaultState": "fire",
              "states": [{"name": "idle", "length": 2, "loop": true},
                         {"name": "fire", "length": 0.5, "speed": 2,
                          "events": [{"time": 0.25, "function": "Hit", "parameter": "left"}]}],
              "transitions": [{"from": "idle", "to": "fire", "conditions": [{"parameter": "Fire", "mode": "If"}]},
                              {"to": "idle", "exitTime": 1,
                               "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]}]}]
})";

TEST(ControllerJsonTest, ReadsParametersStatesEventsAndTransitions) {
  std::string error;
  auto controller = plat::ReadAnimatorController(nlohmann::json::parse(kShip), error);
  ASSERT_TRUE(controller) << error;
  EXPECT_EQ(controller->name, "ship");
  ASSERT_EQ(controller->parameters.size(), 2u);
  EXPECT_EQ(controller->parameters[1].type, plat::AnimatorParameterType::Float);
  EXPECT_EQ(controller->parameters[1].defaultValue, 1.5f);
  const plat::AnimatorLayerTemplate& layer = controller->layers.at(0);
  EXPECT_EQ(layer.defaultState, "fire");
  EXPECT_EQ(layer.states[0].length, 2.0f);
  EXPECT_TRUE(layer.states[0].loop);
  EXPECT_EQ(layer.states[1].speed, 2.0f);
  EXPECT_EQ(layer.states[1].events.at(0).stringParameter, "left");
  // The form has no separate flag for this: the first transition gives no exitTime and reads
  // false, the second gives 1 and reads true.
  EXPECT_FALSE(layer.transitions[0].hasExitTime);
  EXPECT_TRUE(layer.transitions[1].from.empty()) << "from any state";
  EXPECT_TRUE(layer.transitions[1].hasExitTime);
  EXPECT_EQ(layer.transitions[1].conditions[0].mode, plat::AnimatorCondition::Mode::Greater);
}

TEST(ControllerJsonTest, DamagedFormsAreRefusedWithAReason) {
  // The fault is a fragment to look for in the error, so the wording around it may change without
  // breaking the test.
  struct Case {
    const char* form;
    const char* fault;
  };
  // The cases cover wrong JSON types, unknown kinds, repeated or missing names, lengths out of
  // range, and references to states or parameters the form does not define. The length 1e300 is a
  // valid double but far beyond what a float can hold.
  const Case cases[] = {
      {R"([])", "not an object"},
      {R"({"layers": {}})", "not a list"},
      {R"({"parameters": [{"name": "A", "type": "Colour"}]})", "unknown kind"},
      {R"({"parameters": [{"name": "A", "type": "Bool"}, {"name": "A", "type": "Int"}]})", "repeat"},
      {R"({"layers": [{"states": [{"name": "a", "length": -1}]}]})", "out of range"},
      {R"({"layers": [{"states": [{"name": "a", "length": 1e300}]}]})", "out of range"},
      {R"({"layers": [{"states": [{"name": "a"}, {"name": "a"}]}]})", "repeat"},
      {R"({"layers": [{"states": [{"length": 1}]}]})", "has no name"},
      {R"({"layers": [{"defaultState": "b", "states": [{"name": "a"}]}]})", "lacks"},
      {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"to": "b"}]}]})", "lacks"},
      {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"to": "a", "conditions": [{"parameter": "X", "mode": "If"}]}]}]})",
       "unknown parameter"},
      {R"({"layers": [{"states": [{"name": "a", "events": [{"time": "soon", "function": "F"}]}]}]})", "not a number"},
      {R"({"layers": [{"states": [{"name": "a", "loop": 1}]}]})", "not true or false"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a reason left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_EQ(plat::ReadAnimatorController(nlohmann::json::parse(c.form), error), nullptr) << c.form;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.form << ": " << error;
  }
  std::string error;
  nlohmann::json many = nlohmann::json::parse(R"({"layers": []})");
  // Seventeen layers exceed the reader's limit; the reason must name the count, not the contents
  // of the empty objects.
  for (int i = 0; i < 17; ++i) many["layers"].push_back(nlohmann::json::object());
  EXPECT_EQ(plat::ReadAnimatorController(many, error), nullptr);
  EXPECT_NE(error.find("too many"), std::string::npos);
}

}  // namespace
