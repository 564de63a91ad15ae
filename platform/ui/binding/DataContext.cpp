#include "platform/ui/binding/DataContext.h"

#include "platform/core/GameObject.h"
#include "platform/ui/binding/BindingComponent.h"

namespace plat::ui {

namespace {

void collectBindings(GameObject& object, std::vector<Ref<BindingComponent>>& out) {
  for (BindingComponent* binding : object.GetComponents<BindingComponent>()) out.emplace_back(binding);
  for (std::size_t i = 0; i < object.childCount(); ++i) collectBindings(*object.GetChild(i), out);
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
    for (const DataContext* holder : at->GetComponents<DataContext>()) {
      if (bind::Context* context = holder->context()) {
        chain.push_back(context);
        break;
      }
    }
  }
  return chain;
}

}  // namespace plat::ui
