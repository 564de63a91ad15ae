#pragma once
// The view of the blueprint screen (panel BlueMap, 60). Arguments: (true, ship type)
// opens the equip mode on that type, 0.1 s later selecting its button; (false) or none
// opens the draw mode. Back is refused while a draw plays. Main thread only.
#include <memory>

#include "core/timer/PendingDelay.h"
#include "platform/core/Ref.h"
#include "strategy/blueprints/BlueMap_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat {
class GameObject;
namespace ui {
class PlayTween;
class Widget;
}
}  // namespace plat

class BlueMapShopPanel;
class ExtractPanel;
class GetBlueMapPanel;
class InfoPanel_view;

class BlueMap_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kSelectDelaySeconds = 0.1f;

  BlueMap_View() = default;
  BlueMap_View(const BlueMap_View& other) : Corvane::UI::UIInterface(other) {}

  plat::Ref<plat::GameObject> layout;
  plat::Ref<GetBlueMapPanel> blueMapPanel;
  plat::Ref<ExtractPanel> extractPanel;
  plat::Ref<BlueMapShopPanel> blueMapShop;
  plat::Ref<InfoPanel_view> infoPanel;
  plat::Ref<plat::ui::PlayTween> shipTween, tween;
  // The rectangle of the card list's clipping panel.
  plat::Ref<plat::ui::Widget> blueListPanel;
  std::shared_ptr<BlueMap_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  // The default state of every sub-panel and of the sale.
  void SetDefaultValue();

 private:
  void enterStage();
  // On hosts that ask for it, the card list's edges are held to the layout.
  void anchorCardList();
  PendingDelay selectLater_;
};
