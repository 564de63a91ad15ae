#pragma once
// The replay screen in its least form: opened by the replay reply, it fades the view to
// black for one second, then spawns the two sides by the map-battle shape and lets the
// driver play the record from frame 0. The record's end marker, or E_Close_BattleReplay
// once the replay runs, leaves through the battle manager. Main thread only.
#include "core/Messenger.h"
#include "ui/shell/UIInterface.h"

class BattleReplay_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  BattleReplay_View() = default;
  BattleReplay_View(const BattleReplay_View& other) : Corvane::UI::UIInterface(other) {}

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void OnDestroy() override;

  // The replay runs (the fade has finished and the sides are spawned).
  bool StartReplay() const { return startReplay_; }
  // The fade has finished: spawn by slgType and start.
  void replayBattle();
  // E_Close_BattleReplay: leaves once the replay runs; nothing during the fade.
  void endBattle();

  static void Register();

 private:
  bool startReplay_ = false;
  // Bumped by every show and hide, so a fade of an earlier showing starts nothing.
  int showing_ = 0;
  Messenger::Subscription close_;
};
