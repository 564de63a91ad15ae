#pragma once
// DataContext: the component that gives the bindings below it their context (a panel's
// model on the panel root, an item context on a list cell). A binding resolves its path
// against the nearest DataContext above it that holds a context, or one further up for
// a "#N." or "##." path (bind/BindingPath.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bind/Context.h"
#include "platform/core/Behaviour.h"

namespace plat::ui {

class DataContext : public Behaviour {
 public:
  DataContext() = default;
  // A copy holds no context: copies of a template get theirs from whoever made them.
  DataContext(const DataContext& other) : Behaviour(other) {}

  // Null when none is set or the context has been destroyed.
  bind::Context* context() const { return context_.get(); }
  // Keeps the context alive while it is set (list items).
  void SetContext(std::shared_ptr<bind::Context> context);
  // Does not keep it alive (a view's own model): bindings let go when it is destroyed.
  void SetContext(bind::Context* context);
  // Makes every binding below, inactive ones included, resolve its path anew.
  void NotifyBindings();

 private:
  std::shared_ptr<bind::Context> owned_;
  bind::Handle<bind::Context> context_;
};

// The contexts seen from an object upwards, nearest first.
std::vector<bind::Context*> ContextChain(const GameObject& object);
// FindRootContext (bind/BindingPath.h) over ContextChain(object), walking up only as far
// as the depth needs.
bind::Context* ContextAbove(const GameObject& object, std::int32_t depth);

}  // namespace plat::ui
