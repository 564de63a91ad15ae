#pragma once
// The battle result screen (panel BattleResult): victory or defeat, stars, the award
// counted up, drops and lost units of the report the battle manager holds. Showing it
// applies the award to the player; leaving it leaves the battle through the battle
// manager. Entered without a report it logs and leaves. Main thread only.
#include <memory>
#include <vector>

#include "battle/screens/result/BattleEnd_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class PlayTween;
class ProgressBar;
}  // namespace plat::ui

class BattleEnd_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kWinPanelPath = "Layout/winPanel";
  static constexpr const char* kLosePanelPath = "Layout/losePanel";
  static constexpr const char* kExpBarPath = "Layout/data/ExpBar";
  static constexpr const char* kStarPaths[BattleEnd_Model::kMaxStars] = {
      "Layout/data/starsbg/star-1 (1)", "Layout/data/starsbg/star-2 (1)", "Layout/data/starsbg/star-3 (1)"};
  static constexpr const char* kStarEffect = "UI_Eff_victory";
  // Frames of a count-up: the step is the total over this, at least 1.
  static constexpr int kCountUpSteps = 75;
  static constexpr float kCountUpWait = 0.02f;
  // Star i lights kFirstStarDelay + i * kStarInterval seconds after the refresh.
  static constexpr float kFirstStarDelay = 0.75f;
  static constexpr float kStarInterval = 0.5f;

  BattleEnd_View() = default;
  BattleEnd_View(const BattleEnd_View& other) : Corvane::UI::UIInterface(other) {}

  plat::Ref<plat::GameObject> winPanel, losePanel;
  plat::Ref<plat::ui::ProgressBar> expBar;
  std::vector<plat::Ref<plat::GameObject>> stars;
  plat::Ref<plat::ui::PlayTween> tween;
  std::shared_ptr<BattleEnd_Model> model;
  bool InfoVisible = false;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Leaves the battle (BattleManager::ExitBattleUI).
  void back() override;
  // Empties the three lists.
  void Clear() override;

  void showPanel(bool isWin);
  // The bar at now / max, clamped to [0, 1]; 0 when max is 0 or less. Only while the
  // result screen is the current panel.
  void showExpBar(int now, int max);
  // The count-ups "MetalTotalAdd" and "CrystalTotalAdd", restarted.
  void MetalTotalAdd(int total);
  void CrystalTotalAdd(int total);
  // "DelayTime": lights star index after its delay.
  void DelayTime(int index);

  static void Register();

 private:
  void startCountUp(const char* name, plat::bind::Property<int> BattleEnd_Model::*value, int total);
};
