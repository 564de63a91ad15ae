#pragma once
// The reward tip (template "POP_RewardTip"): a label shown over the screen that
// plays its entrance tween, stays for its seconds of game time, plays the tween
// backwards and removes itself 1 s later. Each tip is an object of its own. The
// server's text shows without link markup, cut to kMaxTipLength characters.
// Main thread only.
#include <cstddef>
#include <memory>
#include <string>

#include "core/timer/TimeEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/PopupContracts.h"

class Pop_RewardTip : public plat::Behaviour, public Corvane::UI::RewardTipPopup {
 public:
  static constexpr std::size_t kMaxTipLength = 200;
  // How long the tip stays after its tween has played backwards.
  static constexpr float kLeaveDelay = 1.0f;

  Pop_RewardTip() = default;
  Pop_RewardTip(const Pop_RewardTip& other) : plat::Behaviour(other), tip(other.tip) {}
  void RemapReferences(const plat::CloneMap& map) override;

  plat::Ref<plat::ui::Label> tip;
  float countDown = 0.0f;
  plat::Ref<plat::ui::PlayTween> mTween;

  // The text unchanged (not looked up), and the seconds it stays; a tip of 0 or
  // fewer seconds (or none at all) leaves at once rather than staying for good.
  void SetTip(const std::string& text, float timer) override;
  void DestroyObj();

  void Start() override;
  void Update() override;

  // Whether the tip has begun to leave.
  bool leaving() const { return leaving_; }

 private:
  void leave();

  bool leaving_ = false;
  std::shared_ptr<TimeEvent> destroy_;
};
