#pragma once
// Button: raises onClick when its object is clicked. A button that is not enabled
// (isEnabled false) ignores clicks and switches its object's collider off, so touches
// go to what lies below.
#include "platform/core/Behaviour.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

class Button : public Behaviour, public UiEventHandler {
 public:
  Event<> onClick;

  bool isEnabled() const { return isEnabled_; }
  void setIsEnabled(bool enabled);

  void OnUiClick() override;

 private:
  bool isEnabled_ = true;
};

}  // namespace plat::ui
