#pragma once
// The tooltip pop-up shown next to a held icon. show takes [0] the icon's sprite
// (Ref<plat::ui::Sprite>), [1] the tip row (shared_ptr<const TipInfo>, may be null),
// [2] the blueprint description or an empty text, [3] the face (int32: 0 item tip,
// otherwise the blueprint tip).
#include <memory>

#include "platform/core/Ref.h"
#include "platform/ui/Widget.h"
#include "ui/services/tooltip/POP_ToolTip_Model.h"
#include "ui/shell/UIInterface.h"

class POP_ToolTip_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<POP_ToolTip_Model> m_model;
  // The widget of the direct child "Layout": the frame moved next to the icon.
  plat::Ref<plat::ui::Widget> m_Layout;

  POP_ToolTip_View() = default;
  POP_ToolTip_View(const POP_ToolTip_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
};
