#include "platform/ui/binding/ClickCommandBinding.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace plat::ui {

bool ClickCommandBinding::Invoke() {
  bind::Context* context = target_.get();
  if (!context) {
    log::warning(fmt::format("Command '{}' on '{}' not run: no context", path, gameObject().name()));
    return false;
  }
  return context->Invoke(cleanPath_);
}

void ClickCommandBinding::OnUiClick() {
  // The button check guards clicks alone: a direct Invoke runs the command even while the button
  // is disabled.
  if (const Button* button = gameObject().GetComponentIfAny<Button>(); button && !button->isEnabled()) return;
  Invoke();
}

void ClickCommandBinding::Bind(bind::Context& context, std::string_view cleanPath) {
  target_ = context.handle();
  cleanPath_ = std::string(cleanPath);
}

void ClickCommandBinding::Release() {
  target_.reset();
  cleanPath_.clear();
}

}  // namespace plat::ui
