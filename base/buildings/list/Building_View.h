#pragma once
// The station screen's view (panel Building): the home station in the right
// part of the screen with the side list of its buildings over the left part,
// and the upgrade panel inside it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "base/buildings/list/Building_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/services/widgets/ScrollAndLinks.h"
#include "ui/shell/UIInterface.h"

class DetailPanel_View;

// What the screen asks of the home scene (the home scene's wiring installs them); each may
// be empty.
struct BuildingScreenHooks {
  // The object of the building type on the station, or null; a found one gets the
  // select effect (BuildingBehaviour::OnSelectEffect).
  std::function<plat::GameObject*(std::int8_t buildingType)> findBuildingObject;
  // The orbit camera turns to the station itself.
  std::function<void()> focusStation;
  // The scene the screen is shown over: the strategic map's (true: the player is inside
  // the map) or the station's.
  std::function<void(bool inSlg)> showScene;
  // The highlight effect goes off (back).
  std::function<void()> highlightOff;
};

class Building_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kViewportX = 0.44f;

  static void SetHooks(BuildingScreenHooks hooks);
  static const BuildingScreenHooks& Hooks();

  Building_View() = default;
  Building_View(const Building_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Building_Model> model;
  plat::Ref<plat::GameObject> leftListWidget;
  plat::Ref<plat::ui::PlayTween> sideBarTween;
  plat::Ref<UIMoveScrollView> sideMoveScroll;
  plat::Ref<DetailPanel_View> detailPanel;
  // The screen opened straight into the upgrade panel: side-bar changes play no slide.
  bool isEnterDetail = false;

  bool InfoVisible() const { return infoVisible_; }
  void InfoVisible(bool visible);

  void Awake() override;
  // Holds the side list to the panel's root when the device asks for anchors.
  void SetAnchors();
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  void OnDestroy() override;

  void focusOn(const BuildingListButton& cell);
  void focusStation();
  void OpenDetail(const std::shared_ptr<Building>& building, Corvane::UI::UiTag tag);
  // 0.5 s later the list scrolls so that the cell at fIndex stands where the cell
  // at toIndex is (the tutorial's help overlay).
  void MoveScroll(std::int32_t fIndex, std::int32_t toIndex);

  static void Register();

 private:
  void applyArgs(const Corvane::UI::UIArgs& args);
  plat::Routine timeCost();

  bool infoVisible_ = false;
  std::shared_ptr<TimeEvent> moveScroll_;
};
