#include "platform/ui/binding/DataContext.h"

#include "platform/bind/BindingPath.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/BindingComponent.h"

namespace plat::ui {

namespace {

// Component walks without a list per object: a row's bindings resolve on every refill.
template <class T, class F>
void forEachLive(const GameObject& object, F&& visit) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    if (component->destroying()) continue;
    if (T* typed = componentCast<T>(component)) {
      if (!visit(*typed)) return;
    }
  }
}

void collectBindings(GameObject& object, std::vector<Ref<BindingComponent>>& out) {
  forEachLive<BindingComponent>(object, [&out](BindingComponent& binding) {
    out.emplace_back(&binding);
    return true;
  });
  for (std::size_t i = 0; i < object.childCount(); ++i) collectBindings(*object.GetChild(i), out);
}

// The context an object gives the bindings below it: its first live holder's, when set.
bind::Context* contextOf(const GameObject& object) {
  bind::Context* found = nullptr;
  forEachLive<DataContext>(object, [&found](DataContext& holder) {
    found = holder.context();
    return found == nullptr;
  });
  return found;
}

}  // namespace

void DataContext::SetContext(std::shared_ptr<bind::Context> context) {
  owned_ = std::move(context);
  context_ = owned_ ? owned_->handle() : bind::Handle<bind::Context>();
  NotifyBindings();
}

void DataContext::SetContext(bind::Context* context) {
  owned_.reset();
  context_ = context ? context->handle() : bind::Handle<bind::Context>();
  NotifyBindings();
}

void DataContext::NotifyBindings() {
  // Collected first: a binding's first value may change the tree. A binding
  // that has not woken (a list's item template, a widget never shown) binds
  // when it wakes, against the context it has then.
  std::vector<Ref<BindingComponent>> bindings;
  collectBindings(gameObject(), bindings);
  for (const Ref<BindingComponent>& binding : bindings) {
    BindingComponent* alive = binding.get();
    if (alive && alive->awoken()) alive->Rebind();
  }
}

std::vector<bind::Context*> ContextChain(const GameObject& object) {
  std::vector<bind::Context*> chain;
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (bind::Context* context = contextOf(*at)) chain.push_back(context);
  }
  return chain;
}

bind::Context* ContextAbove(const GameObject& object, std::int32_t depth) {
  return bind::FindRootContext(
      &object, depth, [](const GameObject* at) { return at->parent(); },
      [](const GameObject* at) { return contextOf(*at); });
}

}  // namespace plat::ui
