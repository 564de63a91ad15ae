#include "platform/ui/binding/VisibilityBinding.h"

#include "platform/core/GameObject.h"
#include "platform/ui/binding/Visibility.h"

namespace plat::ui {

bool VisibilityBinding::ObjectVisible() const { return bind::toBool(value()) != invert; }

void VisibilityBinding::Invalidate() { Show(ObjectVisible()); }

void VisibilityBinding::OnValue(const bind::Value&) { Show(ObjectVisible()); }

void VisibilityBinding::Show(bool visible) { ApplyVisibility(gameObject(), visible); }

}  // namespace plat::ui
