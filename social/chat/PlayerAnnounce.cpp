/*
 * Rolls a label's text from the tween's start to its end a set number of times. setCanShow
 * prepares the text, duration and end point; PlayTweenPosition then compares the object's position
 * with that end to tell a completed pass from one still to be played.
 */
#include "social/chat/PlayerAnnounce.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/Tweens.h"

namespace {

constexpr float kFirstPassSeconds = 16.0f;
constexpr float kEndMargin = 60.0f;

}  // namespace

void PlayerAnnounce::Awake() {
  announceLabel = plat::Ref<plat::ui::Label>(gameObject().GetComponent<plat::ui::Label>());
  tween = plat::Ref<plat::ui::TweenPosition>(gameObject().GetComponent<plat::ui::TweenPosition>());
  rollCount = 0;
  canPlayTween = true;
  isFinished = false;
  if (tween) tween->duration = kFirstPassSeconds;
}

std::string PlayerAnnounce::text() const { return announceLabel ? announceLabel->text : std::string(); }

void PlayerAnnounce::setText(const std::string& value) {
  // Emptying the label leaves tempText alone, which is how setCanShow(true) can bring the text
  // back.
  if (tempText.empty()) tempText = value;
  if (announceLabel) announceLabel->text = value;
}

bool PlayerAnnounce::CanShow() const { return text().empty(); }

void PlayerAnnounce::setCanShow(bool show) {
  if (!show) {
    setText({});
    return;
  }
  setText(tempText);
  if (!tween || !announceLabel) return;
  const float width = announceLabel->printedSize().x;
  // A text 400 wide at speed 40 gets 10 seconds, and its end moves by 60 - 400 = -340. A speed of
  // zero or less keeps the present duration.
  if (speed > 0.0f) tween->duration = width / speed;
  tween->to.x += kEndMargin - width;
}

bool PlayerAnnounce::PlayTweenPosition() {
  if (isFinished || !tween) return false;
  if (transform().localPosition() == tween->to) {
    ++rollCount;
    // With rollingNum 2 the first arrival restarts the tween and the second finishes.
    if (rollCount == rollingNum) {
      isFinished = true;
      return true;
    }
    canPlayTween = true;
    transform().setLocalPosition(tween->from);
    tween->ResetToBeginning();
    tween->PlayForward();
    return false;
  }
  canPlayTween = rollCount == 0;
  if (canPlayTween) tween->PlayForward();
  return false;
}

void PlayerAnnounce::Register() { plat::ui::TemplateRegistry::Register<PlayerAnnounce>("PlayerAnnounce"); }
