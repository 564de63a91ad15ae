#pragma once
// Localize: marks a label whose text is a localisation key. The label shows the key's
// text in the selected language from when it is enabled, and again each time the
// language or its texts change. The key is `key`, or, left empty, the label's text as
// the component wakes (a template's fixed text).
#include <string>

#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"

namespace plat::ui {

class Localize : public Behaviour {
 public:
  std::string key;

  Localize() = default;
  Localize(const Localize& other) : Behaviour(other), key(other.key) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Puts the key's text on the label of the object (nothing without one).
  void Apply();

 private:
  bind::Subscription changed_;
};

}  // namespace plat::ui
