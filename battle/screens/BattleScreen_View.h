#pragma once
// The battle screen (panel Battle, never in the history): a shell over the battle scene
// that shows one of its sub-panels under "Layout" (the ready panel, the in-battle
// display, the piloting panel, the colonize ship look-over), starts and stops the
// 210-second battle clock (the network pump counts it down) and watches for its
// time-over, and answers the back action: outside a fight it leaves the
// battle screens, inside one it asks the server to end the fight. Its menu button
// ("Layout/Menu") moves in when the screen shows and out when it hides. Main thread only.
#include <memory>

#include "battle/screens/BattleScreen_Model.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

class BattlePanelBase;
class BattleScreenButtonEffect;
class BattleStartPanel;
class ColonizeShipView;

class BattleScreen_View : public Corvane::UI::UIInterface {
 public:
  // The child paths of the sub-panels and of the widgets that are re-anchored.
  static constexpr const char* kStartPath = "Layout/Start";
  static constexpr const char* kBattlePath = "Layout/Battle";
  static constexpr const char* kDrivePath = "Layout/DrivePanel";
  static constexpr const char* kColonizePath = "Layout/ColonizeShip";

  BattleScreen_View() = default;
  BattleScreen_View(const BattleScreen_View& other) : Corvane::UI::UIInterface(other) {}

  plat::Ref<plat::GameObject> layout;
  plat::Ref<BattleStartPanel> m_startPanel;
  plat::Ref<BattlePanelBase> m_battlePanel;
  plat::Ref<UISubInterface> m_driveShipPanel;
  plat::Ref<ColonizeShipView> m_colonizeShipView;
  plat::Ref<plat::GameObject> resWidget, backBtn, nextBtn, pveGrid, levelStar;
  plat::Ref<BattleScreenButtonEffect> menuEffect;
  std::shared_ptr<BattleScreen_Model> model;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override;
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  // Sub-panel switches.
  void ShowStartPanel();
  void ShowBattlePanel();
  void ShowDrivePanel();
  void UndriveShip();
  void ShowColonizeShipView();
  // E_BattleStart: the clock, the in-battle display, E_Guard_InitBuff.
  void StartBattle();
  void Start_refreshBattleClock();
  void Stop_refreshBattleClock();

  static void Register();

 private:
  plat::GameObject* sceneObject(plat::Ref<plat::GameObject>& cache, const char* name);
  void anchorWidgets();
  void aimCamera();

  std::vector<Messenger::Subscription> listeners_;
  plat::Ref<plat::GameObject> mainCamera_, avaCamera_;
};
