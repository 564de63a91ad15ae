#include "platform/ui/binding/BindingComponent.h"

#include "platform/bind/BindingPath.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/DataContext.h"

namespace plat::ui {

void BindingComponent::Rebind() {
  if (destroying() || !attached()) {
    Unbind();
    return;
  }
  bind::Context* context = ContextAbove(gameObject(), bind::GetPathDepth(path));
  if (!context) {
    Unbind();
    return;
  }
  context_ = context->handle();
  // A binding already made (its context may be gone) follows its path from the new
  // context in place.
  if (Follow(*context)) return;
  Release();
  Bind(*context, bind::GetCleanPath(path));
}

bool BindingComponent::Follow(bind::Context&) { return false; }

void BindingComponent::Unbind() {
  context_.reset();
  Release();
}

void BindingComponent::Awake() { Rebind(); }

void BindingComponent::OnDestroy() { Unbind(); }

}  // namespace plat::ui
