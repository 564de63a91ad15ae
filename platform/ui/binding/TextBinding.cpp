/*
 * Shows a property in a label, optionally localized, escaped and formatted. OnValue copies plain
 * text directly and sends the rest through TextFor; between OnEnable and OnDisable a language
 * change shows the current value again.
 */
#include "platform/ui/binding/TextBinding.h"

#include <string>
#include <variant>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/TextErrors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/binding/ValueFormat.h"

namespace plat::ui {

std::string TextBinding::TextFor(const bind::Value& value) {
  bind::Value shown = localize ? bind::Value(Localization::Get(bind::toText(value))) : value;
  // Escaping comes after localizing and before formatting, so markup in the translated text is
  // shown literally while markup in the format itself still works.
  if (escape) shown = EscapeMarkup(bind::toText(shown));
  try {
    return FormatValue(format, shown);
  } catch (const text::FormatError& failure) {
    if (!reported_) {
      reported_ = true;
      log::warning(fmt::format("TextBinding '{}' on '{}': format '{}' does not apply: {}", path, gameObject().name(),
                               format, failure.what()));
    }
    // Falls back to the value without the format, still localized and escaped.
    return bind::toText(shown);
  }
}

void TextBinding::OnValue(const bind::Value& value) {
  Label* label = gameObject().GetComponentIfAny<Label>();
  if (!label) return;
  // A text shown as it is goes into the label's own storage, with no copy between.
  if (const auto* text = std::get_if<std::string>(&value); text && !localize && !escape && format.empty()) {
    label->text.assign(*text);
    return;
  }
  label->text = TextFor(value);
}

void TextBinding::OnEnable() {
  // Only localized values and formats with "$key$" keys depend on the language; other labels need
  // no subscription.
  if (!localize && format.find('$') == std::string::npos) return;
  // The language may have changed while it was off.
  if (resolved()) OnValue(value());
  languageChanged_ = Localization::onChanged([this] {
    if (resolved()) OnValue(value());
  });
}

void TextBinding::OnDisable() { languageChanged_.reset(); }

}  // namespace plat::ui
