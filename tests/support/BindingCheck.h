#pragma once
// Checks a panel made from a template against its models: every binding that has
// woken must name a property, list or command of the context it resolved against.
// Header-only, for the test executables that link the ui toolkit.
#include <string>
#include <string_view>
#include <vector>

#include "platform/bind/BindingPath.h"
#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/BindingComponent.h"
#include "platform/ui/binding/TextBinding.h"

namespace testing_support {

// The woken bindings under root (inactive objects included) whose path leads nowhere,
// each as "object: path"; a binding with no context above it counts too.
inline std::vector<std::string> UnresolvedBindings(const plat::GameObject& root) {
  std::vector<std::string> missing;
  for (plat::ui::BindingComponent* binding : root.GetComponentsInChildren<plat::ui::BindingComponent>(true)) {
    if (!binding->awoken() || binding->path.empty()) continue;
    const plat::bind::Context* context = binding->boundContext();
    const std::string_view clean = plat::bind::GetCleanPath(binding->path);
    if (context && (context->FindProperty(clean) || context->FindCollection(clean) || context->FindCommand(clean))) {
      continue;
    }
    missing.push_back(binding->gameObject().name() + ": " + binding->path);
  }
  return missing;
}

// The objects under root (inactive ones included) whose text is bound to path: a value
// the panel keeps, or shows by a look of its own, has none.
inline std::vector<std::string> TextsBoundTo(const plat::GameObject& root, std::string_view path) {
  std::vector<std::string> bound;
  for (plat::ui::TextBinding* text : root.GetComponentsInChildren<plat::ui::TextBinding>(true)) {
    if (text->path == path) bound.push_back(text->gameObject().name());
  }
  return bound;
}

}  // namespace testing_support
