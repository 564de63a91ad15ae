#pragma once
// The view of the shipyard screen (panel Shipyard, 3). Arguments: an 8-bit building
// type, a ship position counted from 1 and, optionally, whether the equipment page
// opens. While shown it refreshes the queue's time once a second, drives the held
// presses every frame and runs the yard's stage in place of the home station.
// Main thread only.
#include <memory>

#include "base/shipyard/screen/ShipFactory_Model.h"
#include "base/shipyard/screen/ShipYardStageBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class ScrollView;
class Tweener;
class Widget;
}  // namespace plat::ui

class ShipFactory_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kRefreshSeconds = 1.0f;
  static constexpr LayoutAnchors kLeftWidgetAnchors{{0.0f, 676}, {0.0f, 776}, {0.0f, 49}, {0.0f, 149}};
  static constexpr LayoutAnchors kInfoWidgetAnchors{{0.0f, 855}, {0.0f, 955}, {1.0f, -183}, {1.0f, -83}};
  static constexpr LayoutAnchors kYardTabAnchors{{0.0f, 721}, {0.0f, 731}, {0.0f, 94}, {0.0f, 104}};

  ShipFactory_View() = default;
  ShipFactory_View(const ShipFactory_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<ShipFactory_Model> model;
  plat::Ref<plat::GameObject> layout, finishBtn;
  // The left block, the ship information block and the yard tabs, held to the layout's
  // edges on devices that ask for their anchors to be set.
  plat::Ref<plat::ui::Widget> leftWidget, infoWidget, yardTabAnchors;
  plat::Ref<plat::ui::ScrollView> shipScrollView;
  plat::Ref<plat::ui::Tweener> mTween, equipTween, infoTween;
  plat::Ref<plat::GameObject> viewPort_SLL, viewPort_SLR, viewPort_SRL, viewPort_SRR;

  void Awake() override;
  void Start() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void ReLoad() override;
  void Clear() override {}
  void Update() override;

  ShipYardStageBehaviour& stage() { return *stage_; }
  ProduceHold& hold() { return model->hold; }
  // The station's building objects; none outside the home scene.
  plat::GameObject* playerStation();
  // Puts each yard's building object on its queue, which shows the ship in production there.
  void AttachYardBuildings();
  void ResetShipScroll();
  void ShowShipModel(const Ship& ship);
  void PlayInfoTween();
  void PlayEquipTween();

  // Each restarts its task (a running one stops first); the stops end it.
  void Start_refreshShow();
  void Stop_refreshShow();
  // The stop sends what a running hold counted.
  void StartBuildShips();
  void StopBuildShips();
  bool buildingShips() const { return buildShips_.running(); }

  static void Register();

 private:
  plat::Routine refreshShow();
  // The held presses of the cells and slots, one step a frame (RunProduceHold).
  plat::Routine BuildShips();
  void openArguments(const Corvane::UI::UIArgs& args);
  void SetAnchors();

  std::shared_ptr<ShipYardStageBehaviour> stage_ = std::make_shared<ShipYardStageBehaviour>();
  plat::RoutineHandle refresh_, buildShips_;
  plat::Ref<plat::GameObject> station_;
};
