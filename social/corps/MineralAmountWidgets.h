#pragma once
// The slider and the amount input of a mineral hand-out dialog, found below the
// dialog's root: the slider starts inactive (the dialog shows it once opened
// for a receiver); its moves and releases, and the input's focus changes with
// the typed text, go to the handlers. The handlers check their owner through a
// handle: the widgets go with the dialog's objects.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/Event.h"

namespace plat {
class GameObject;
}
namespace plat::ui {
class Slider;
class TextInput;
}  // namespace plat::ui

class MineralAmountWidgets {
 public:
  using SlideHandler = std::function<void(float)>;
  using FocusHandler = std::function<void(bool selected, const std::string& typed)>;

  void connect(plat::GameObject& root, std::string_view sliderPath, std::string_view inputPath, SlideHandler onSlide,
               FocusHandler onFocus);
  // Shows the slider (nothing without one).
  void showSlider() const;

  plat::Ref<plat::ui::Slider> slider;
  plat::Ref<plat::ui::TextInput> input;

 private:
  plat::ui::Connection changed_;
  plat::ui::Connection dropped_;
};
