/*
 * Looks up the slider and input below a dialog's root and forwards their events to the two
 * handlers. Either widget may be absent; its part is then skipped.
 */
#include "social/corps/MineralAmountWidgets.h"

#include <utility>

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"

void MineralAmountWidgets::connect(plat::GameObject& root, std::string_view sliderPath, std::string_view inputPath,
                                   SlideHandler onSlide, FocusHandler onFocus) {
  slider = plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(root, sliderPath));
  input = plat::Ref<plat::ui::TextInput>(plat::FindChildComponent<plat::ui::TextInput>(root, inputPath));
  if (plat::ui::Slider* bar = slider.get()) {
    bar->gameObject().SetActive(false);
    // The handler is copied here because the release connection below moves it away.
    changed_ = bar->onChange.connect(onSlide);
    dropped_ = bar->onDragFinished.connect(std::move(onSlide));
  }
  if (plat::ui::TextInput* field = input.get()) {
    // The text is read when the focus changes, through the reference; an input that is gone
    // reports empty text.
    field->onSelect = [field = input, onFocus = std::move(onFocus)](bool selected) {
      const plat::ui::TextInput* typed = field.get();
      onFocus(selected, typed ? typed->value() : std::string());
    };
  }
}

void MineralAmountWidgets::showSlider() const {
  if (plat::ui::Slider* bar = slider.get()) bar->gameObject().SetActive(true);
}
