#pragma once
// What a shown panel or pop-up holds, as the tour's walks print it: its bound values
// (the value and list bindings below it that found a context; commands are not values),
// the values its bindings show, and the texts of its labels that show, each as
// "path: text" from the panel's root, each on one line (a line break shows as "\n").
// Main thread.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/bind/BindingPath.h"
#include "platform/bind/Context.h"
#include "platform/bind/Value.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/binding/BindingComponent.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "tools/OneLineText.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

namespace client_road {

inline std::size_t BoundValues(const plat::GameObject& root) {
  std::size_t count = 0;
  for (const plat::ui::BindingComponent* binding : root.GetComponentsInChildren<plat::ui::BindingComponent>(true)) {
    if (binding->boundContext() && !dynamic_cast<const plat::ui::ClickCommandBinding*>(binding)) ++count;
  }
  return count;
}

// "path=value" of every binding below the root that follows a property, in tree order.
inline std::vector<std::string> BoundValueTexts(const plat::GameObject& root) {
  std::vector<std::string> values;
  for (const plat::ui::BindingComponent* binding : root.GetComponentsInChildren<plat::ui::BindingComponent>(true)) {
    plat::bind::Context* context = binding->boundContext();
    const plat::bind::PropertyBase* property =
        context ? context->FindProperty(plat::bind::GetCleanPath(binding->path)) : nullptr;
    if (property) values.push_back(binding->path + "=" + OneLine(plat::bind::toText(property->value())));
  }
  return values;
}

inline void CollectShownTexts(const plat::GameObject& object, const std::string& prefix,
                              std::vector<std::string>& out) {
  if (!object.activeInHierarchy()) return;
  const std::string path = prefix.empty() ? object.name() : prefix + "/" + object.name();
  if (const auto* label = object.GetComponentIfAny<plat::ui::Label>(); label && label->enabled()) {
    if (std::string text = label->shownText(); !text.empty()) out.push_back(path + ": " + OneLine(text));
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (const plat::GameObject* child = object.GetChild(i)) CollectShownTexts(*child, path, out);
  }
}

inline std::vector<std::string> ShownTexts(const plat::GameObject& root) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    if (const plat::GameObject* child = root.GetChild(i)) CollectShownTexts(*child, "", texts);
  }
  return texts;
}

// The root of a shown pop-up made from the template of the name (or the tag's): its
// object bears the name, or the copy's "(Clone)" after it (a view of the pop-up's own,
// or any object of that name for a pop-up without one); null while none shows.
inline plat::GameObject* ShownPopup(plat::Engine& engine, const std::string& name) {
  for (Corvane::UI::UIInterface* view : engine.FindObjectsOfType<Corvane::UI::UIInterface>()) {
    plat::GameObject& object = view->gameObject();
    if ((object.name() == name || object.name() == name + "(Clone)") && object.activeInHierarchy()) return &object;
  }
  if (plat::GameObject* object = engine.Find(name + "(Clone)")) return object;
  return engine.Find(name);
}

inline plat::GameObject* ShownPopup(plat::Engine& engine, Corvane::UI::UiTag tag) {
  return ShownPopup(engine, Corvane::UI::UiTagName(tag));
}

// The active pop-ups and panels, by template name (a copy's "(Clone)" dropped): views that
// are no other view's part (a sub-panel sits below another view; a pop-up is a copy).
inline std::set<std::string> ShownViews(plat::Engine& engine) {
  static constexpr std::string_view kCopy = "(Clone)";
  std::set<std::string> names;
  for (Corvane::UI::UIInterface* view : engine.FindObjectsOfType<Corvane::UI::UIInterface>()) {
    const plat::GameObject& object = view->gameObject();
    if (!object.activeInHierarchy()) continue;
    std::string name = object.name();
    const bool copy = name.ends_with(kCopy);
    if (copy) name.resize(name.size() - kCopy.size());
    bool part = false;
    for (const plat::GameObject* up = object.parent(); up && !copy && !part; up = up->parent()) {
      part = up->GetComponentIfAny<Corvane::UI::UIInterface>() != nullptr;
    }
    if (!part) names.insert(name);
  }
  return names;
}

}  // namespace client_road
