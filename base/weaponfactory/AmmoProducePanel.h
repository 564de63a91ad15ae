#pragma once
// The view of the weapon production panel, a sub-panel of the weapon factory
// screen. While shown it refreshes the queue's time and price once a second and
// runs the held presses every frame. Arguments of ShowMySelf: the weapon cell to
// select (counted from 1), then whether to open its tech upgrade panel. Main thread only.
#include <memory>

#include "base/weaponfactory/AmmoProducePanel_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"

class DetailAmmoUpPanel_View;

namespace plat::ui {
class ScrollView;
class Tweener;
}  // namespace plat::ui

class AmmoProducePanel : public UISubInterface {
 public:
  static constexpr float kRefreshSeconds = 1.0f;

  AmmoProducePanel() = default;
  AmmoProducePanel(const AmmoProducePanel& other) : UISubInterface(other) {}

  std::shared_ptr<AmmoProducePanel_Model> model;
  plat::Ref<plat::ui::ScrollView> AmmoScrollView;
  plat::Ref<plat::GameObject> finishBtn;
  plat::Ref<plat::ui::Tweener> infoTween;
  plat::Ref<DetailAmmoUpPanel_View> detial_panel;
  plat::Ref<plat::ui::Tweener> levelScale;

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Sends what a hold under way counted, stops both routines and hides the upgrade panel.
  void HideMySelf() override;
  void Clear() override;
  void OnEnded() { model->OnEnded(); }

  void ShowDetailPanel(const std::shared_ptr<Ammo>& ammo);
  void HideDetailPanel();
  void PlayInfoTween();
  void PlayLevelScale();
  void ReverseLevelScale();

  static void Register();

 private:
  plat::Routine refreshShow();
  plat::Routine BuildAmmos();

  plat::RoutineHandle refresh_;
  plat::RoutineHandle holding_;
  plat::bind::Subscription levelEnd_;
};
