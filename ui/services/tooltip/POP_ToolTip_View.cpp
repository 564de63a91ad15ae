/*
 * Unpacks the arguments of a tooltip request, lets the model fill and place the tip, and only then
 * shows the pop-up through UIInterface. Awake has to run first, since it finds the frame and
 * creates the model.
 */
#include "ui/services/tooltip/POP_ToolTip_View.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

void POP_ToolTip_View::Awake() {
  if (plat::GameObject* layout = gameObject().FindChild("Layout")) m_Layout = layout->GetComponent<plat::ui::Widget>();
  m_model = std::make_shared<POP_ToolTip_Model>(*this);
  initContext(m_model);
}

void POP_ToolTip_View::show(const Corvane::UI::UIArgs& args) {
  using Corvane::UI::ArgAt;
  const auto* sprite = ArgAt<plat::Ref<plat::ui::Sprite>>(args, 0);
  const auto* info = ArgAt<std::shared_ptr<const TipInfo>>(args, 1);
  const auto* description = ArgAt<std::string>(args, 2);
  const auto* state = ArgAt<std::int32_t>(args, 3);
  // The face is the one required argument; a missing sprite, row or description is passed on as
  // null or empty text.
  if (!m_model || !state) {
    plat::log::warning("the tooltip needs a model and its face");
    return;
  }
  const plat::ui::Sprite* icon = sprite ? sprite->get() : nullptr;
  m_model->TipState(*state);
  if (*state != POP_ToolTip_Model::TipState_Normal) {
    if (!m_model->RefreshBlueMap(icon, description ? *description : std::string())) {
      plat::log::warning("the blueprint tip cannot be placed next to its icon");
      // Leaves before UIInterface::show, although the model's state and texts have already
      // changed.
      return;
    }
  } else {
    m_model->Refresh(icon, info ? info->get() : nullptr);
  }
  UIInterface::show(args);
}

void POP_ToolTip_View::hide() {
  // Does nothing without a model or while its UIState is unset.
  if (m_model && m_model->UIState()) UIInterface::hide();
}
