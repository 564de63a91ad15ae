#pragma once
// The map war's mineral hand-over pop-up ("AllocateRes_View"), opened beside the
// panels from the war's contribution list with the receiver's name, head icon
// and user id; its model is AllocateRes_Model.
#include <memory>

#include "platform/core/Ref.h"
#include "social/corps/AllocateRes_Model.h"
#include "social/corps/MineralAmountWidgets.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class PlayTween;
}

class AllocateRes_View : public Corvane::UI::UIInterface {
 public:
  AllocateRes_View() = default;
  AllocateRes_View(const AllocateRes_View& other) : UIInterface(other) {}

  void Awake() override;
  // With at least three arguments (name, head icon, user id: texts) opens for
  // that receiver; then the base show.
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}

  std::shared_ptr<AllocateRes_Model> model;
  plat::Ref<plat::ui::PlayTween> tween;
  // "SliderBar" and "MineralBg".
  MineralAmountWidgets widgets;
};
