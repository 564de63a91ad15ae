#pragma once
// A label that scrolls its text with the position tween on its object; the scene
// drives it (it sets rollingNum and the tween's ends and calls PlayTweenPosition
// from the tween's events). Main thread only.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Label;
class TweenPosition;
}  // namespace plat::ui

class PlayerAnnounce : public plat::Behaviour {
 public:
  // Units per second, for the tween's duration.
  float speed = 40.0f;
  // Passes to make, and passes made.
  int rollingNum = 0;
  int rollCount = 0;
  bool canPlayTween = true;
  bool isFinished = false;
  plat::Ref<plat::ui::TweenPosition> tween;
  plat::Ref<plat::ui::Label> announceLabel;
  // The first text given.
  std::string tempText;
  // Kept for the scene; not read.
  int chipQuality = 0;
  int level = 0;

  PlayerAnnounce() = default;
  PlayerAnnounce(const PlayerAnnounce& other) : plat::Behaviour(other), speed(other.speed) {}

  void Awake() override;

  // The label's text.
  std::string text() const;
  // Kept as tempText when that is empty; the label shows it.
  void setText(const std::string& value);
  // True while the label is empty.
  bool CanShow() const;
  // False empties the label; true shows tempText, fits the tween's duration to the
  // text's width and moves the tween's end by 60 less that width.
  void setCanShow(bool show);
  // At the tween's end: one pass more; true once the passes are made, else the
  // tween plays again from its start. Elsewhere: the first pass plays. False
  // otherwise, and always once finished or without a tween.
  bool PlayTweenPosition();
  std::string GetStrByLevel() const { return {}; }

  static void Register();
};
