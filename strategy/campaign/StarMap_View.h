#pragma once
// The campaign star screen (StarMap, 20) over the star map scene: it shows the campaign
// of the star it opens on (or of the manager's CurPveType), sets the scene up, chooses
// the star, lets the info panel follow the chosen star and points the edge marker at the
// star to play next. Arguments: a 16-bit star row id, then a bool to start that star's
// battle at once. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

namespace plat {
class Camera;
namespace ui {
class Grid;
class UiCamera;
}  // namespace ui
}  // namespace plat
class StarMap_Model;
class StarMapMarpPos;

class StarMap_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kSceneSetupSeconds = 0.3f, kFirstChoiceSeconds = 0.1f, kMarkerSeconds = 0.5f;
  // While the player holds this mission, the first opening in a scene's life chooses no star.
  static constexpr std::int16_t kNoFirstChoiceMission = 60;
  // The local guide mission that sends back to the region choice.
  static constexpr std::int16_t kRegionGuideMission = 2030;
  // The info panel sits this far below the star.
  static constexpr float kInfoPanelDrop = 130.0f;

  // The hub's status bar in its main layout, shown. Empty: there is no status bar.
  static inline std::function<void()> showMainStatusBar;

  plat::Ref<StarMapMarpPos> marpPos;
  // The star chosen when the screen was last hidden.
  std::int16_t lastSid = 0;
  std::shared_ptr<StarMap_Model> model;

  plat::Ref<plat::GameObject> infopos;
  plat::Ref<plat::GameObject> outPutWidget;
  plat::Ref<plat::ui::Grid> starInfoGrid;
  plat::Ref<plat::GameObject> Recommend;
  plat::Ref<plat::GameObject> PilotFlagShip;
  plat::Ref<plat::GameObject> AwardRes;
  plat::Ref<plat::GameObject> metalTran;
  plat::Ref<plat::GameObject> crystalTran;
  plat::Ref<plat::ui::Grid> m_gride;

  StarMap_View() = default;
  StarMap_View(const StarMap_View& other)
      : Corvane::UI::UIInterface(other), marpPos(other.marpPos), m_gride(other.m_gride) {}

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;
  void LateUpdate() override;
  void RemapReferences(const plat::CloneMap& map) override;

  // Shows the campaign of that star (CurPveType for 0) and chooses the star.
  void RefreshUI(std::int16_t sid);

  // The star map's camera ("Starmap/starMapCamera") and the UI camera ("2dCamera"),
  // cached until the screen hides.
  plat::Camera* starMapCamera();
  plat::ui::UiCamera* uiCamera();

 private:
  void setUpScene(std::int16_t sid, bool choose);
  void anchorOutputButton();

  plat::Ref<plat::Camera> starMapCamera_;
  plat::Ref<plat::ui::UiCamera> uiCamera_;
};
