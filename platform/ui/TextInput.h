#pragma once
// TextInput: a text field. A click selects it (the on-screen keyboard would open);
// typed text is inserted at the end while it is selected, checked by the validation
// and cut at characterLimit (characters; 0 is no limit). Its label shows the value
// escaped (what players type is never markup), stars for a password, the default text
// when empty and not selected. A template names its change event by a message and a
// target: after every change the message goes to the target's behaviours (SendMessage,
// with the new value), as a panel's hook hears its input.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

class Label;

enum class InputValidation { None, Integer, Float, Alphanumeric, Name };
enum class InputType { Standard, Password };

class TextInput : public Behaviour, public UiEventHandler {
 public:
  Ref<Label> label;
  std::string defaultText;
  int characterLimit = 0;
  InputValidation validation = InputValidation::None;
  InputType inputType = InputType::Standard;
  // Raised after every change of the value.
  Event<const std::string&> onChange;
  // Sent after onChange to the behaviours of changeTarget; nothing is sent while either
  // is unset or the target is gone. A message no behaviour of an active target takes is
  // a warning.
  std::string changeMessage;
  Ref<GameObject> changeTarget;
  // Raised when the player submits (return key).
  Event<const std::string&> onSubmit;
  // Called with true when the input gains the focus and false when it loses it; one
  // listener, replaced by the next assignment.
  Delegate<void(bool)> onSelect;

  const std::string& value() const { return value_; }
  // Sets the text (validated and cut to the limit like typed text) and shows it.
  void setValue(std::string_view text);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  // The input being edited, or null.
  static TextInput* selection();

  // Typing while selected: inserts at the end; ignored when not selected.
  void Insert(std::string_view text);
  void Submit();
  void RemoveSelection();

  void Awake() override;
  void OnDisable() override;
  void OnUiSelect(bool selected) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  std::string validated(std::string_view text, std::string_view existing) const;
  void show();
  // onChange, then the change message.
  void changed();

  std::string value_;
  bool selected_ = false;
};

}  // namespace plat::ui
