#pragma once
// FadeVisibilityBinding: a visibility binding that fades. Showing makes the subtree
// visible and raises the alpha of the object's panel (or widget) from 0 to 1 over
// `duration` seconds of game time; hiding lowers it to 0 and then hides the subtree.
// Each fade that reaches its end raises onFadeFinished with the visibility reached.
#include "platform/ui/Event.h"
#include "platform/ui/binding/VisibilityBinding.h"

namespace plat::ui {

class FadeVisibilityBinding : public VisibilityBinding {
 public:
  float duration = 0.25f;
  Event<bool> onFadeFinished;

  bool fading() const { return fading_; }

  void Update() override;

 protected:
  void Show(bool visible) override;

 private:
  void setAlpha(float alpha);
  float alpha() const;
  void finish();

  bool fading_ = false;
  bool target_ = false;
  bool started_ = false;
};

}  // namespace plat::ui
