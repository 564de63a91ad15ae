#include "strategy/blueprints/GetBlueMapPanel.h"

const BlueMapManager::OwnedMap* GetBlueMapPanel_Model::allBlueMap() const {
  const BlueMapManager* manager = BlueMapManager::Find();
  return manager ? &manager->hasAllBluemap() : nullptr;
}

void GetBlueMapPanel_Model::SetDefaultVaule() { canTran = true; }

void GetBlueMapPanel::Awake() {
  m_model = std::make_shared<GetBlueMapPanel_Model>(plat::Ref<GetBlueMapPanel>(this));
  initContext(m_model);
}

void GetBlueMapPanel::ShowMySelf(const Corvane::UI::UIArgs&) { CanShow(); }

void GetBlueMapPanel::HideMySelf() { CanHide(); }
