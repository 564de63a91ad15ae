/*
 * Turns the property's text into the widget's colour, leaving the widget alone when the value is
 * unresolved, empty or unreadable.
 */
#include "platform/ui/binding/ColorBinding.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

void ColorBinding::OnValue(const bind::Value& value) {
  Widget* widget = gameObject().GetComponentIfAny<Widget>();
  if (!widget || std::holds_alternative<std::monostate>(value)) return;
  const std::string text = bind::toText(value);
  // An empty text is a colour not given yet (a model's value before its first refresh).
  if (text.empty()) return;
  std::optional<Color> color = ParseHexColor(text);
  if (!color) {
    if (!reported_) {
      reported_ = true;
      log::warning(fmt::format("ColorBinding '{}' on '{}': '{}' is no colour", path, gameObject().name(), text));
    }
    return;
  }
  // The digit count without '#' decides the alpha: "#F2B61B" leaves six digits and keeps the
  // widget's alpha, "4cf483ff" has eight and brings its own.
  const std::string_view digits = !text.empty() && text.front() == '#' ? std::string_view(text).substr(1) : text;
  if (digits.size() == 6) color->a = widget->color.a;
  widget->color = *color;
}

}  // namespace plat::ui
