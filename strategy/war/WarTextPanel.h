#pragma once
// The base of the war's two text panels (join and start): a body label, a line
// sprite beside it and the panel's opening tween. Showing hides the top status
// bar, lets the panel prepare, plays the tween and shows the model; back goes
// one panel back.
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"

class WarTextPanel : public Corvane::UI::UIInterface {
 public:
  // The panel's children "content" and "line".
  static constexpr const char* kContentPath = "content";
  static constexpr const char* kLinePath = "line";

  plat::Ref<plat::ui::Label> content;
  plat::Ref<plat::ui::Sprite> line;
  plat::Ref<plat::ui::PlayTween> playTween;

  // The arguments are not passed on: the model is shown with none.
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void Clear() override {}

 protected:
  WarTextPanel() = default;
  WarTextPanel(const WarTextPanel& other) : Corvane::UI::UIInterface(other) {}

  // Finds the label, the line and the tween; run on waking.
  void findWidgets();
  // Runs after the status bar is hidden, before the tween plays.
  virtual void beforeOpening() {}
  // The label's height; 0 without a label.
  int contentHeight() const;
};
