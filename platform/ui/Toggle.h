#pragma once
// Toggle: an on/off control switched by clicks; its active sprite shows when on. Toggles
// of one group (non-zero) are radio buttons: switching one on switches the others off,
// and a click on the one that is on leaves it on unless optionCanBeNone.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

class Widget;

class Toggle : public Behaviour, public UiEventHandler {
 public:
  int group = 0;
  Ref<Widget> activeSprite;
  bool startsActive = false;
  bool optionCanBeNone = false;
  // Raised after every change of the value.
  Event<bool> onChange;

  bool value() const { return value_; }
  void setValue(bool value);
  // The toggle of the group that is on, or null.
  static Toggle* GetActiveToggle(int group);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUiClick() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void show();
  bool value_ = false;
};

}  // namespace plat::ui
