#pragma once
// The battle-mode hub (panel Expedition_View, 18), the entry to every battle mode. The
// view runs the seven countdowns on its object and the openings 0.5 s after a list's
// slide-out; an opening holds a handle to the view and runs even when the hub was hidden
// in between, but not once its object is gone. Hide stops five of the seven countdowns:
// the world map war's and the camp war's keep running until their next event.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "strategy/war/Expedition_Model.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

namespace plat::ui {
class PlayTween;
}  // namespace plat::ui

class Expedition_View : public Corvane::UI::UIInterface {
 public:
  // The openings wait for the list's slide-out.
  static constexpr float kOpenDelaySeconds = 0.5f;
  static constexpr float kTickSeconds = 1.0f;

  enum Countdown : int {
    SlgCountDown,
    WorldSlgCountDown,
    SoloCountDown,
    BattleCountDown,
    PvpCountDown,
    CountDown,
    CorpsBossCountDown,
    kCountdowns
  };
  static std::string_view CountdownName(Countdown countdown);

  Expedition_View() = default;
  Expedition_View(const Expedition_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Expedition_Model> model;
  plat::Ref<plat::ui::PlayTween> playTween1, playTween2;
  plat::Ref<plat::GameObject> grid1, grid2;
  plat::Ref<plat::GameObject> m_Slg1V1Item, m_SlgItem, m_RankItem, m_Slg20V20Item;
  // The notices of the running map-war countdowns, from their last event.
  std::string slgtips, worldSLGTips, soloTips, battleTips;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  // Starts a PvP search (3006/1).
  void pvpBattle();
  // Plays the list's slide forwards and opens the panel 0.5 s later.
  void slideOutAndEnter(bool pageTwo, Corvane::UI::UiTag tag);
  // The same, the panel chosen when the step runs.
  void slideOutAndRun(bool pageTwo, std::function<void()> step);
  void playList(bool pageTwo, bool forward);

  // Each restart stops the running countdown of that name first.
  void restartMapWar(Countdown countdown, std::int32_t seconds);
  void restartPvp();
  void restartSeason(bool running);
  void restartCorpsBoss();
  bool countdownRunning(Countdown countdown) const { return countdowns_[countdown].running(); }

  // A shown hub hears the map's entry event itself; the map's own fallback then stands back.
  static bool HearsMapEntry();

 private:
  void restart(Countdown countdown, plat::Routine routine);
  plat::Routine mapWarCountdown(Countdown countdown, std::int32_t seconds);
  plat::Routine pvpCountdown();
  plat::Routine seasonCountdown(bool running);
  plat::Routine corpsBossCountdown();

  std::array<plat::RoutineHandle, kCountdowns> countdowns_;
};
