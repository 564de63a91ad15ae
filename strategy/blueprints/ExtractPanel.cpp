#include "strategy/blueprints/ExtractPanel.h"

void ExtractPanel::Awake() {
  m_model = std::make_shared<ExtractPanel_Model>(plat::Ref<ExtractPanel>(this));
  initContext(m_model);
}

void ExtractPanel::ShowMySelf(const Corvane::UI::UIArgs&) { CanShow(); }

void ExtractPanel::HideMySelf() { CanHide(); }
