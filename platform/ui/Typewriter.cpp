/*
 * Turns elapsed game time into the number of label characters to show, recounted every update
 * until the whole text is out or Finish ends the reveal.
 */
#include "platform/ui/Typewriter.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/text/Utf.h"
#include "platform/ui/Label.h"

namespace plat::ui {

namespace {
int shownLength(const Label& label) {
  const std::string all = label.processedText();
  int count = 0;
  for (std::size_t pos = 0; pos < all.size(); ++count) text::DecodeUtf8(all, pos);
  return count;
}
}  // namespace

void Typewriter::ResetToBeginning() {
  elapsed_ = 0.0f;
  active_ = true;
  if (Label* label = gameObject().GetComponentIfAny<Label>()) label->visibleCharacters = 0;
}

void Typewriter::Finish() {
  if (Label* label = gameObject().GetComponentIfAny<Label>()) label->visibleCharacters = -1;
  if (!active_) return;
  // Cleared before the event goes out, so a listener may call ResetToBeginning and the restart
  // sticks; a repeated Finish emits nothing.
  active_ = false;
  onFinished.emit();
}

void Typewriter::OnEnable() {
  // A reveal still active keeps its elapsed time and goes on from there.
  if (!active_) ResetToBeginning();
}

void Typewriter::Update() {
  if (!active_) return;
  Label* label = gameObject().GetComponentIfAny<Label>();
  if (!label || charsPerSecond <= 0) {
    Finish();
    return;
  }
  elapsed_ += engine().time().deltaTime();
  const int total = shownLength(*label);
  const int shown = static_cast<int>(std::floor(elapsed_ * static_cast<float>(charsPerSecond)));
  // At 20 characters per second, 0.26 s gives floor(5.2) = 5 shown. An empty text has total 0 and
  // finishes on its first update.
  if (shown >= total) {
    Finish();
    return;
  }
  label->visibleCharacters = shown;
}

}  // namespace plat::ui
