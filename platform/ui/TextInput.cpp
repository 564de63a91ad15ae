/*
 * New text passes through validated before it joins value_; each real change then runs show and
 * after it changed, so listeners find the label already up to date. One reference shared by all
 * inputs names the selected one, and setSelected keeps it in step with each input's own flag.
 * Insert and RemoveSelection do nothing on an input that is not selected.
 */
#include "platform/ui/TextInput.h"

#include <fmt/format.h>

#include "platform/core/CloneMap.h"
#include "platform/text/Case.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/text/Utf.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/UiCamera.h"

namespace plat::ui {

namespace {

Ref<TextInput>& currentSelection() {
  static Ref<TextInput> selected;
  return selected;
}

bool isLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

TextInput* TextInput::selection() { return currentSelection().get(); }

// Returns the part of typed that may follow existing, dropping bad characters one by one instead
// of refusing the whole text. As Float, "1.2.3" into an empty field gives "1.23"; as Integer, "-5"
// after "1" gives "5".
std::string TextInput::validated(std::string_view typed, std::string_view existing) const {
  std::string out;
  std::size_t count = text::CountCodePoints(existing);
  bool hasPoint = std::string_view(existing).find('.') != std::string_view::npos;
  bool empty = existing.empty();
  std::size_t pos = 0;
  while (pos < typed.size()) {
    const std::size_t start = pos;
    const char32_t c = text::DecodeUtf8(typed, pos);
    // Only kept characters count: with a limit of 5 and 3 present, two more are taken.
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    bool keep = c >= 0x20 && c != 0x7f && c != text::kReplacementChar;
    switch (validation) {
      case InputValidation::None: break;
      case InputValidation::Integer: keep = keep && (text::isAsciiDigit(c) || (c == U'-' && empty && out.empty())); break;
      case InputValidation::Float:
        keep = keep && (text::isAsciiDigit(c) || (c == U'-' && empty && out.empty()) || (c == U'.' && !hasPoint));
        if (keep && c == U'.') hasPoint = true;
        break;
      case InputValidation::Alphanumeric: keep = keep && (text::isAsciiDigit(c) || isLatinLetter(c)); break;
      case InputValidation::Name: keep = keep && (isLatinLetter(c) || c == U' ' || c == U'\'' || c >= 0x80); break;
    }
    if (!keep) continue;
    out.append(typed, start, pos - start);
    ++count;
  }
  return out;
}

void TextInput::setValue(std::string_view text) {
  std::string next = validated(text, {});
  // The same text after validation raises no event, but the label is still refreshed.
  if (next == value_) {
    show();
    return;
  }
  value_ = std::move(next);
  show();
  changed();
}

void TextInput::Insert(std::string_view text) {
  if (!selected_) return;
  const std::string added = validated(text, value_);
  if (added.empty()) return;
  value_ += added;
  show();
  changed();
}

void TextInput::RemoveSelection() {
  if (!selected_ || value_.empty()) return;
  // Drops the last character (backspace).
  std::size_t pos = 0;
  // Walks whole UTF-8 characters from the front, so last ends on the first byte of the final one
  // and a multi-byte character goes whole.
  std::size_t last = 0;
  while (pos < value_.size()) {
    last = pos;
    text::DecodeUtf8(value_, pos);
  }
  value_.erase(last);
  show();
  changed();
}

void TextInput::changed() {
  onChange.emit(value_);
  // Read after onChange, so a listener's change of the target takes effect.
  GameObject* target = changeTarget.get();
  if (changeMessage.empty() || !target) return;
  if (!target->SendMessage(changeMessage, value_) && target->activeInHierarchy()) {
    log::warning(fmt::format("text input {}: nothing on {} takes the change message {}", gameObject().name(),
                             target->name(), changeMessage));
  }
}

void TextInput::Submit() {
  const std::string submitted = value_;
  onSubmit.emit(submitted);
}

void TextInput::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  Ref<TextInput>& current = currentSelection();
  if (selected) {
    // The shared reference moves first; the previous input then finds that it no longer points to
    // itself and leaves it alone.
    TextInput* previous = current.get();
    current = Ref<TextInput>(this);
    if (previous && previous != this) previous->setSelected(false);
  } else if (current.get() == this) {
    current.reset();
  }
  show();
  onSelect(selected);
}

void TextInput::show() {
  Label* target = label.get();
  if (!target) return;
  if (value_.empty() && !selected_) {
    target->text = defaultText;
    return;
  }
  if (inputType == InputType::Password) {
    target->text = std::string(text::CountCodePoints(value_), '*');
    return;
  }
  // What the player typed is shown as typed, never read as markup.
  target->text = EscapeMarkup(value_);
}

void TextInput::Awake() { show(); }

// A disabled input gives up the focus, so selection() stops returning it.
void TextInput::OnDisable() { setSelected(false); }

void TextInput::OnUiSelect(bool selected) {
  setSelected(selected);
}

void TextInput::RemapReferences(const CloneMap& map) {
  map.Remap(label);
  map.Remap(changeTarget);
}

}  // namespace plat::ui
