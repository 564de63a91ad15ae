#pragma once
// The replay screen (panel BattleReplay): opened by the replay reply with the record
// loaded and the battle scene's tick shut, it frees the camera and fades the view to
// black for one second; then it spawns the two sides by the map-battle kind, points and
// locks the camera and lets the scene play the record from frame 0 while a clock counts
// the seconds. The record's end action, or E_Close_BattleReplay once the replay runs,
// leaves through the battle manager back to the panel before. Main thread only.
#include <memory>

#include "battle/screens/replay/BattleReplay_Model.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

class BattleSceneBehaviour;

class BattleReplay_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kFadeSeconds = 1.0f;
  // The clock routine's name.
  static constexpr const char* kClockRoutine = "refreshBattleClock";
  // The player in the guide while holding this mission.
  static constexpr std::int16_t kGuideMission = 130;

  BattleReplay_View() = default;
  BattleReplay_View(const BattleReplay_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<BattleReplay_Model> m_model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void OnDestroy() override;

  // The replay runs (the fade has finished and the sides are spawned).
  bool StartReplay() const { return startReplay_; }
  // Set: the battle clock's time is kept as the start; cleared: the start is 0.
  void StartReplay(bool running);
  // The battle clock's time when the replay started (0 while it does not run).
  float startTime() const { return startTime_; }
  // The fade has finished: spawn by slgType, point the camera, start from frame 0.
  void replayBattle();

  static void Register();

 private:
  void startClock();
  BattleSceneBehaviour* battleScene();

  bool startReplay_ = false;
  float startTime_ = 0.0f;
  // Bumped by every show and hide, so a fade of an earlier showing starts nothing.
  int showing_ = 0;
  plat::Ref<BattleSceneBehaviour> battleScene_;
};
