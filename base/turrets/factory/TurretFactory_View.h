#pragma once
// The view of the turret factory screen (panel TurretFactory, 10). Arguments:
// up to three, the tab (0 turrets, 1 guard satellites), then a position counted
// from 1 in the buildable list, or a unit id in production (decimal text) and 0,
// which opens that job's speed-up pop-up 0.1 s after showing. Shows the turret
// stage, hides the home scene and polls the shown job once a second while shown.
#include <cstdint>
#include <memory>

#include "base/turrets/factory/TurretFactory_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class Grid;
class Label;
class Tweener;
}  // namespace plat::ui

class TurretFactory_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kPollSeconds = 1.0f;
  static constexpr float kStepUpDelaySeconds = 0.1f;

  TurretFactory_View() = default;
  TurretFactory_View(const TurretFactory_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<TurretFactory_Model> m_model;
  plat::Ref<plat::GameObject> layout;
  plat::Ref<plat::GameObject> m_finishBtn;
  plat::Ref<plat::GameObject> m_turretScroll;
  plat::Ref<plat::ui::Tweener> m_factoryTween;
  plat::Ref<plat::ui::Tweener> m_sideTween;
  plat::Ref<plat::ui::Tweener> m_infoTween;
  plat::Ref<plat::GameObject> m_weaponIcon;
  plat::Ref<plat::ui::Grid> grid;
  plat::Ref<plat::ui::Label> tipsLable;
  int lightType = 0;

  void Awake() override;
  // Where the device asks for it, holds the panel's parts to their places on the layout.
  void SetAnchors();
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void hide() override;
  void Clear() override;

  // The weapon attribute object with the turret tab; the grid placed anew.
  void ShowWeaponAttribute(bool visible);
  void PlayInfoTween();
  void changeTurretModel(const std::string& modelName);

  static void Register();

 private:
  plat::Routine refreshUpProgress();
  void openArguments(const Corvane::UI::UIArgs& args);
  void setScene(bool showHome);

  plat::RoutineHandle poll_;
};
