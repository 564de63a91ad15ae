/*
 * Decides visibility from the last value the binding was given and passes it to ApplyVisibility,
 * both on a new value and on request.
 */
#include "platform/ui/binding/VisibilityBinding.h"

#include <algorithm>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/ui/binding/Visibility.h"

namespace plat::ui {

bool VisibilityBinding::ObjectVisible() const {
  const bind::Value shown = value();
  if (equals.empty()) return bind::toBool(shown) != invert;
  // Empty while unresolved: it equals nothing.
  if (std::holds_alternative<std::monostate>(shown)) return invert;
  const std::string text = bind::toText(shown);
  // With equals {"2", "3"}, the value 3 shows the object and 1 hides it; invert swaps the two.
  return (std::find(equals.begin(), equals.end(), text) != equals.end()) != invert;
}

void VisibilityBinding::Invalidate() { Show(ObjectVisible()); }

void VisibilityBinding::OnValue(const bind::Value&) { Show(ObjectVisible()); }

void VisibilityBinding::Show(bool visible) { ApplyVisibility(gameObject(), visible); }

}  // namespace plat::ui
