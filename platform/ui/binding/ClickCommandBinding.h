#pragma once
// ClickCommandBinding: runs the command at its path when its object is clicked (looked
// up anew at every click). A button that is not enabled runs nothing; an unknown command
// is reported as a warning.
#include <string_view>

#include "platform/ui/UiEvents.h"
#include "platform/ui/binding/BindingComponent.h"

namespace plat::ui {

class ClickCommandBinding : public BindingComponent, public UiEventHandler {
 public:
  // Runs the command now; false when it could not be found.
  bool Invoke();

  void OnUiClick() override;

 protected:
  void Bind(bind::Context& context, std::string_view cleanPath) override;
  void Release() override;

 private:
  bind::Handle<bind::Context> target_;
  std::string cleanPath_;
};

}  // namespace plat::ui
