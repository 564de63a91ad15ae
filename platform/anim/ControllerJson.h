#pragma once
// Reads an animator controller from its JSON form (the template's "controller" field):
//
//   {"name": "ship", "parameters": [{"name": "Fire", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "layers": [{"name": "Base", "defaultState": "idle",
//                "states": [{"name": "idle", "length": 2, "loop": true, "speed": 1,
//                            "events": [{"time": 0.5, "function": "Hit", "parameter": "left"}]}],
//                "transitions": [{"from": "idle", "to": "fire", "exitTime": 1,
//                                 "conditions": [{"parameter": "Fire", "mode": "If", "threshold": 0}]}]}]}
//
// Parameter types: Float, Int, Bool, Trigger; condition modes: If, IfNot, Greater, Less,
// Equals, NotEqual; a transition without "from" leaves any state, one without
// "exitTime" has none. Lengths, times and speeds must be finite, lengths and times not
// negative; names of states in a layer and of parameters are unique; transitions and
// the default state name states of their layer and conditions name parameters.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"

namespace plat {

// Null, with the first fault in `error`, when the form is not a valid controller.
std::shared_ptr<const AnimatorController> ReadAnimatorController(const nlohmann::json& form, std::string& error);

}  // namespace plat
