#pragma once
// TextBinding: shows a property on the label of its object. The format ("Lv {0}",
// "{0:N0}") may hold "$key$" localisation keys; without a format the value's text is
// shown. With `localize` the value itself is a key and its localised text is shown.
// With `escape` the value is text someone else wrote (a player's name, a chat line): its
// brackets show as typed while the format's own markup still applies. Texts refresh
// when the language changes.
#include <string>

#include "platform/ui/Event.h"
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class TextBinding : public ValueBinding {
 public:
  std::string format;
  bool localize = false;
  bool escape = false;

  // The text for a value as this binding would show it. A format that does not apply
  // to the value is reported once and the value's plain text is shown instead.
  std::string TextFor(const bind::Value& value);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnValue(const bind::Value& value) override;

 private:
  Connection languageChanged_;
  bool reported_ = false;
};

}  // namespace plat::ui
