#pragma once
// BindingComponent: the base of the components that join a widget to a path of the
// data context (DataContext.h). It resolves when it wakes and whenever a context above
// it changes, and lets go when it is destroyed. Copies (Instantiate) keep the settings
// and resolve on their own.
#include <string>
#include <string_view>

#include "platform/bind/Context.h"
#include "platform/core/Behaviour.h"

namespace plat::ui {

class BindingComponent : public Behaviour {
 public:
  // The binding path, with an optional depth prefix ("Name", "Owner.Name", "#1.Name").
  std::string path;

  // Resolves the path anew against the contexts above the object.
  void Rebind();
  // Drops the binding; the widget keeps what it shows.
  void Unbind();
  // The context the path was last resolved against (null when none).
  bind::Context* boundContext() const { return context_.get(); }

  void Awake() override;
  void OnDestroy() override;

 protected:
  BindingComponent() = default;
  BindingComponent(const BindingComponent& other) : Behaviour(other), path(other.path) {}

  // Binds to the clean path (depth prefix removed) of the context the depth asks for.
  virtual void Bind(bind::Context& context, std::string_view cleanPath) = 0;
  // Forgets the binding made by Bind.
  virtual void Release() = 0;
  // Makes the binding made by Bind, if any, follow the same path from another context
  // as a new Bind would (the widget shows what the path gives there); false when there
  // is none or it cannot, and then Release and Bind run.
  virtual bool Follow(bind::Context& context);

 private:
  bind::Handle<bind::Context> context_;
};

}  // namespace plat::ui
