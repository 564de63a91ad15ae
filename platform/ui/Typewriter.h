#pragma once
// Typewriter: reveals its label's text a character at a time on the game clock (markup
// is never cut in half: it counts shown characters). Restart with ResetToBeginning,
// e.g. after the label got a new text.
#include "platform/core/Behaviour.h"
#include "platform/ui/Event.h"

namespace plat::ui {

class Typewriter : public Behaviour {
 public:
  int charsPerSecond = 20;
  Event<> onFinished;

  bool isActive() const { return active_; }
  void ResetToBeginning();
  // Shows the whole text now.
  void Finish();

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
  bool active_ = false;
};

}  // namespace plat::ui
