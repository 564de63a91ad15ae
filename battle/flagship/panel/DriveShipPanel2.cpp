#include "battle/flagship/panel/DriveShipPanel2.h"

#include "platform/ui/template/TemplateRegistry.h"

DriveShipPanel2_Model::DriveShipPanel2_Model(plat::Ref<DriveShipPanel2> view) : m_View(std::move(view)) {}

void DriveShipPanel2::Awake() {
  m_Model = std::make_shared<DriveShipPanel2_Model>(plat::Ref<DriveShipPanel2>(this));
  initContext(m_Model);
}

void DriveShipPanel2::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
}

void DriveShipPanel2::HideMySelf() {
  if (!CanHide()) return;
}

void DriveShipPanel2::Register() { plat::ui::TemplateRegistry::Register<DriveShipPanel2>("DriveShipPanel2"); }
