#pragma once
// What the command walk needs to give a panel a state the binding table names in
// GivenState.h's form, besides taps on buttons: the same button in a later row of its
// list, the panel's text input selected for typing, and the state said as the walk's
// lines print it. Main thread.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiEventDelivery.h"
#include "platform/ui/UiEvents.h"
#include "platform/bind/BindingPath.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/InputBinding.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tools/GivenState.h"
#include "tools/TourTap.h"

namespace client_road {

// The button of the same command at the same place in the given row (from 0) of the list
// whose first row holds the button; null when the list has no such row or no such button
// in it, none when the button is in no list's first row.
inline std::optional<plat::ui::ClickCommandBinding*> LaterRowButton(plat::GameObject& root,
                                                                    const plat::ui::ClickCommandBinding& first,
                                                                    std::size_t row) {
  const std::vector<plat::ui::ItemsSourceBinding*> lists = root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>(true);
  std::vector<std::string> below;  // the names from the row down to the button
  for (const plat::GameObject* at = &first.gameObject(); at && at != &root; at = at->parent()) {
    for (const plat::ui::ItemsSourceBinding* list : lists) {
      if (list->row(0) != at) continue;
      plat::GameObject* target = list->row(row);
      for (auto name = below.rbegin(); target && name != below.rend(); ++name) target = target->FindChild(*name);
      if (!target) return nullptr;
      for (plat::ui::ClickCommandBinding* button : target->GetComponents<plat::ui::ClickCommandBinding>()) {
        if (button->path == first.path) return button;
      }
      return nullptr;
    }
    below.push_back(at->name());
  }
  return std::nullopt;
}

// The shown text input below the root bound to the property (its path less any depth
// prefix), or null.
inline plat::ui::TextInput* InputBoundTo(plat::GameObject& root, std::string_view property) {
  for (plat::ui::InputBinding* binding : root.GetComponentsInChildren<plat::ui::InputBinding>()) {
    if (plat::bind::GetCleanPath(binding->path) != property) continue;
    if (plat::ui::TextInput* input = binding->gameObject().GetComponentIfAny<plat::ui::TextInput>()) return input;
  }
  return nullptr;
}

// Taps the input as a player does before typing; a covered one is given the tap's events
// and the selection the UI camera gives a tapped input. Why not, when it cannot be tapped.
inline std::optional<std::string> TapInput(plat::ui::TextInput& input) {
  plat::GameObject& object = input.gameObject();
  plat::Vector2 point;
  const std::optional<std::string> unreachable = Unreachable(object, point);
  if (!unreachable) return Tap(point) ? std::nullopt : std::optional<std::string>("no touch path to tap it");
  if (!unreachable->starts_with(kCovered)) return unreachable;
  TapCovered(object);
  plat::ui::detail::Deliver(object, "select", [](plat::ui::UiEventHandler& h) { h.OnUiSelect(true); });
  return std::nullopt;
}

// The steps as the walk's lines say them: "tapping Produce, waiting 1.5 s, typing "hi" into
// InputMsg".
inline std::string Described(const binding_check::GivenState& state) {
  std::string text;
  for (const binding_check::StateStep& step : state.steps) {
    text += text.empty() ? "" : ", ";
    switch (step.kind) {
      case binding_check::StateStep::Kind::Press:
        text += "tapping " + step.command;
        break;
      case binding_check::StateStep::Kind::Wait: {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", step.seconds);
        text += "waiting " + std::string(seconds) + " s";
        break;
      }
      case binding_check::StateStep::Kind::Type:
        text += "typing \"" + step.text + "\" into " + step.input;
        break;
    }
  }
  return text;
}

}  // namespace client_road
