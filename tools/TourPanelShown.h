#pragma once
// What a shown panel or pop-up holds, as the tour's walks print it: its bound values
// (the value and list bindings below it that found a context; commands are not values),
// the values its bindings show, and the texts of its labels that show, each as
// "path: text" from the panel's root, each on one line (a line break shows as "\n").
// Main thread.
#include <cctype>
#include <cstddef>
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
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

namespace client_road {

// The end of a time left ("13s", "29m58s", "1h", "3d") starting at i, or i when none
// starts there: figure runs, each followed by its unit, ending the word.
inline std::size_t TimeLeftEnd(std::string_view text, std::size_t i) {
  const auto alnum = [&](std::size_t at) { return std::isalnum(static_cast<unsigned char>(text[at])) != 0; };
  if (i > 0 && alnum(i - 1)) return i;
  std::size_t at = i;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == text.size() || std::string_view("smhd").find(text[at]) == std::string_view::npos) return i;
    ++at;
  }
  return at > i && (at == text.size() || !alnum(at)) ? at : i;
}

// The text on one printed line: each line break written as "\n", and the figures of a
// time left as "#" ("29m58s" as "#m#s"), since they follow the clock of the run.
inline std::string OneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t end = TimeLeftEnd(text, i); end > i) {
      for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
          line += '#';
          line += text[i];
        }
      }
      continue;
    }
    if (text[i] == '\n') {
      line += "\\n";
    } else {
      line += text[i];
    }
    ++i;
  }
  return line;
}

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
  if (const auto* label = object.GetComponent<plat::ui::Label>(); label && label->enabled()) {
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

// The root of a shown pop-up made from the tag's template: its object bears the tag's
// name, or the copy's "(Clone)" after it (a view of the pop-up's own, or any object of
// that name for a pop-up without one); null while none shows.
inline plat::GameObject* ShownPopup(plat::Engine& engine, Corvane::UI::UiTag tag) {
  const std::string name = Corvane::UI::UiTagName(tag);
  for (Corvane::UI::UIInterface* view : engine.FindObjectsOfType<Corvane::UI::UIInterface>()) {
    plat::GameObject& object = view->gameObject();
    if ((object.name() == name || object.name() == name + "(Clone)") && object.activeInHierarchy()) return &object;
  }
  if (plat::GameObject* object = engine.Find(name + "(Clone)")) return object;
  return engine.Find(name);
}

}  // namespace client_road
