#pragma once
// The map panel "SLG" (tag SLG): showing it turns the scene from the home
// station to the map, hiding it turns it back. It holds the selection ring, the
// fleet dispatch sub-panel ("Layout/SlgFleetUI"), the build and 3v3-ship
// buttons, the three list grids, the marks list and the energy panel's tween.
#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "strategy/map/Slg_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat {
class GameObject;
namespace ui {
class Grid;
class PlayTween;
class Tweener;
}  // namespace ui
}  // namespace plat

class Slg_View : public Corvane::UI::UIInterface {
 public:
  // Class-wide: true at start; the corps code sets it when the player leaves the corps.
  static inline bool IfInit = true;
  // The fleet last sent into a map battle from the dispatch panel.
  static inline std::int32_t lastFid = 0;

  Slg_View() = default;
  Slg_View(const Slg_View& other);

  std::shared_ptr<Slg_Model> model;
  plat::Ref<plat::GameObject> selectFleetCircle;
  plat::Ref<plat::ui::PlayTween> playTween;
  plat::Ref<plat::GameObject> slgFleet_View;
  plat::Ref<plat::GameObject> buildButton;
  plat::Ref<plat::GameObject> shipButton;
  // Set in the scene.
  plat::Ref<plat::ui::Grid> slgColonGrid;
  plat::Ref<plat::ui::Grid> playerColon;
  plat::Ref<plat::ui::Grid> atkGrid;
  plat::Ref<plat::GameObject> marpPos;
  plat::Ref<plat::ui::Tweener> tweenEnergy;

  // The map root "SlgMap" and the map camera "slgCamera", looked up once.
  plat::GameObject* slgMapRoot();
  plat::GameObject* slgCamer();

  // The dispatch sub-panel's view on "Layout/SlgFleetUI", or null.
  UISubInterface* dispatchPanel() const;
  // The marks list refreshes (E_SLG_REFRESH_UIMARK).
  void RefreshMarks();

  // The status routine: one pass now, then one a second until stopped.
  void StartRefreshMarchTime();
  void StopRefreshMarchTime();
  bool refreshingMarchTime() const { return marchTime_.running(); }

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  plat::Routine RefreshMarchWarTime();
  plat::Routine ShowEffect();
  plat::RoutineHandle marchTime_;
  plat::Ref<plat::GameObject> slgMapRoot_;
  plat::Ref<plat::GameObject> slgCamer_;
};
