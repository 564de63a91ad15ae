#pragma once
// What the command walk needs to give a panel a state the binding table names in
// GivenState.h's form, besides taps on buttons: the same button in a later row of its
// list, the panel's text input selected for typing, a shown list's row to choose, and
// the state said as the walk's lines print it. Main thread.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WrapList.h"
#include "platform/ui/UiEventDelivery.h"
#include "platform/ui/UiEvents.h"
#include "platform/bind/BindingPath.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/InputBinding.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tools/tour/checks/GivenState.h"
#include "tools/tour/TourTap.h"

namespace client_road {

// Where a button stands among the rows of its list.
struct RowButton {
  enum class Where {
    Found,     // button: the same one in the row asked for
    NoSuchRow, // the list has no such row, or the row no such button
    LaterRow,  // the button is in a later row than the first
    NoList,    // the button is in no list's row
  };
  Where where = Where::NoList;
  plat::ui::ClickCommandBinding* button = nullptr;
};

// The rows, in list order, of the bound list or wrap list the object is a row of; empty
// when it is none's.
inline std::vector<plat::GameObject*> RowsOf(const plat::GameObject& object,
                                            const std::vector<plat::ui::ItemsSourceBinding*>& lists) {
  for (const plat::ui::ItemsSourceBinding* list : lists) {
    std::vector<plat::GameObject*> rows = list->rows();
    if (std::find(rows.begin(), rows.end(), &object) != rows.end()) return rows;
  }
  std::vector<plat::GameObject*> rows;
  if (const plat::ui::WrapList* wrap = object.parent() ? object.parent()->GetComponentIfAny<plat::ui::WrapList>() : nullptr) {
    for (plat::Transform* row : wrap->children()) rows.push_back(&row->gameObject());
    if (std::find(rows.begin(), rows.end(), &object) == rows.end()) rows.clear();
  }
  return rows;
}

// Whether the object lies in a spare row of a wrap list, below stop: a row the list keeps
// hidden past the rows its data fills, whose buttons are none a player sees.
inline bool InSpareWrapRow(const plat::GameObject& object, const plat::GameObject* stop) {
  for (const plat::GameObject* at = &object; at && at != stop; at = at->parent()) {
    const plat::GameObject* holder = at->parent();
    if (!at->activeSelf() && holder && holder->GetComponentIfAny<plat::ui::WrapList>()) return true;
  }
  return false;
}

// The button of the same command at the same place in the given row (from 0) of the list
// whose first row holds the button, the nearest list above it.
inline RowButton LaterRowButton(plat::GameObject& root, const plat::ui::ClickCommandBinding& first, std::size_t row) {
  const std::vector<plat::ui::ItemsSourceBinding*> lists = root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>(true);
  std::vector<std::string> below;  // the names from the row down to the button
  for (const plat::GameObject* at = &first.gameObject(); at && at != &root; at = at->parent()) {
    const std::vector<plat::GameObject*> rows = RowsOf(*at, lists);
    if (rows.empty()) {
      below.push_back(at->name());
      continue;
    }
    if (rows.front() != at) return {RowButton::Where::LaterRow};
    plat::GameObject* target = row < rows.size() ? rows[row] : nullptr;
    for (auto name = below.rbegin(); target && name != below.rend(); ++name) target = target->FindChild(*name);
    for (plat::ui::ClickCommandBinding* button :
         target ? target->GetComponents<plat::ui::ClickCommandBinding>() : std::vector<plat::ui::ClickCommandBinding*>{}) {
      if (button->path == first.path) return {RowButton::Where::Found, button};
    }
    return {RowButton::Where::NoSuchRow};
  }
  return {};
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

// The shown text input at the object path below the root, or null.
inline plat::ui::TextInput* InputAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* object = root.FindChild(std::string(path));
  if (!object || !object->activeInHierarchy()) return nullptr;
  return object->GetComponentIfAny<plat::ui::TextInput>();
}

// The shown text input a typing step types into: bound to its property, or at its field.
inline plat::ui::TextInput* TypedInput(plat::GameObject& root, const binding_check::StateStep& step) {
  return step.field.empty() ? InputBoundTo(root, step.input) : InputAt(root, step.field);
}

// Taps the input as a player does before typing; a covered one is given the tap's events
// and the selection the UI camera gives a tapped input. Why not, when it cannot be tapped.
inline std::optional<std::string> TapInput(plat::ui::TextInput& input) {
  plat::GameObject& object = input.gameObject();
  plat::Vector2 point;
  const bool covered = Unreachable(object, point).value_or("").starts_with(kCovered);
  if (std::optional<std::string> why = TapReaching(object)) return why;
  if (covered) plat::ui::detail::Deliver(object, "select", [](plat::ui::UiEventHandler& h) { h.OnUiSelect(true); });
  return std::nullopt;
}

// The row (from 0) of the shown list below the root bound to the list (its path less any
// depth prefix), or null when no such list shows that row.
inline plat::GameObject* ShownListRow(plat::GameObject& root, std::string_view list, std::size_t row) {
  for (plat::ui::ItemsSourceBinding* binding : root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>()) {
    if (plat::bind::GetCleanPath(binding->path) != list) continue;
    if (plat::GameObject* made = binding->row(row)) return made;
  }
  return nullptr;
}

// A step as the walk's lines say it: "tapping Produce", "waiting 1.5 s", "typing "hi" into
// InputMsg".
inline std::string DescribedStep(const binding_check::StateStep& step) {
  using Kind = binding_check::StateStep::Kind;
  switch (step.kind) {
    case Kind::Press:
      return "tapping " + step.command + (step.row > 0 ? " on row " + std::to_string(step.row + 1) : "");
    case Kind::Wait: {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", step.seconds);
      return "waiting " + std::string(seconds) + " s";
    }
    case Kind::Type:
      return "typing \"" + step.text + "\" into " + (step.field.empty() ? step.input : "the field " + step.field);
    case Kind::Choose:
      return "choosing row " + std::to_string(step.row + 1) + " of " + step.list;
    case Kind::StationTap:
      return "tapping the station";
    case Kind::UnitTap:
      return "tapping a placed unit";
    case Kind::Drag: {
      char value[32];
      std::snprintf(value, sizeof value, "%g", step.value);
      return "dragging the slider " + step.field + " to " + value;
    }
    case Kind::StarTap:
      return "tapping a star";
  }
  return {};
}

// The steps as the walk's lines say them, joined by ", ".
inline std::string Described(const std::vector<binding_check::StateStep>& steps) {
  std::string text;
  for (const binding_check::StateStep& step : steps) text += (text.empty() ? "" : ", ") + DescribedStep(step);
  return text;
}

// The ways as the walk's lines say them, joined by " or ".
inline std::string Described(const binding_check::GivenState& state) {
  std::string text;
  for (const std::vector<binding_check::StateStep>& way : state.ways) text += (text.empty() ? "" : " or ") + Described(way);
  return text;
}

}  // namespace client_road
