#include "strategy/war/POP_SlgEnd_View.h"

#include "player/map/Slg.h"

void POP_SlgEnd_View::Awake() {
  m_model = std::make_shared<POP_SlgEnd_Model>();
  initContext(m_model);
}

void POP_SlgEnd_View::show(const Corvane::UI::UIArgs& args) {
  Slg::instance().CurSlgType = SlgType::None;
  UIInterface::show(args);
}
