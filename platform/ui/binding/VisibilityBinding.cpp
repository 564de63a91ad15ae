#include "platform/ui/binding/VisibilityBinding.h"

#include <variant>

#include "platform/core/GameObject.h"
#include "platform/ui/binding/Visibility.h"

namespace plat::ui {

bool VisibilityBinding::ObjectVisible() const {
  const bind::Value shown = value();
  if (!equals) return bind::toBool(shown) != invert;
  // Empty while unresolved: it equals nothing.
  return (!std::holds_alternative<std::monostate>(shown) && bind::toText(shown) == *equals) != invert;
}

void VisibilityBinding::Invalidate() { Show(ObjectVisible()); }

void VisibilityBinding::OnValue(const bind::Value&) { Show(ObjectVisible()); }

void VisibilityBinding::Show(bool visible) { ApplyVisibility(gameObject(), visible); }

}  // namespace plat::ui
