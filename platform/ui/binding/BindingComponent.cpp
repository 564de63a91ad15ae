#include "platform/ui/binding/BindingComponent.h"

#include "platform/bind/BindingPath.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/DataContext.h"

namespace plat::ui {

void BindingComponent::Rebind() {
  Unbind();
  if (destroying() || !attached()) return;
  const std::vector<bind::Context*> chain = ContextChain(gameObject());
  bind::Context* context = bind::FindRootContext(chain, bind::GetPathDepth(path));
  if (!context) return;
  context_ = context->handle();
  Bind(*context, bind::GetCleanPath(path));
}

void BindingComponent::Unbind() {
  context_.reset();
  Release();
}

void BindingComponent::Awake() { Rebind(); }

void BindingComponent::OnDestroy() { Unbind(); }

}  // namespace plat::ui
