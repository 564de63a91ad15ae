#pragma once
// The battle screen in its least form: it sets up the scene when it opens, starts the
// 210-second battle clock when the fight starts, runs it down once per physics step
// (not while paused) and, when it runs out during the fight, asks to leave with the
// time-out flag. Leaving it during a fight asks to leave; otherwise it leaves the
// battle screens. Main thread only.
#include "core/Messenger.h"
#include "ui/shell/UIInterface.h"

class BattleScreen_View : public Corvane::UI::UIInterface {
 public:
  BattleScreen_View() = default;
  BattleScreen_View(const BattleScreen_View& other) : Corvane::UI::UIInterface(other) {}

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  void FixedUpdate() override;
  void OnDestroy() override;

  // The fight started: the clock restarts.
  void OnBattleStart();

  // Registers the screen's component.
  static void Register();

 private:
  Messenger::Subscription battleStart_;
};
