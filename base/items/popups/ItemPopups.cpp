/*
 * Connects the item pop-ups to the template registry and hands EquipManager the factories that
 * open three of them. A factory finds the panel manager when called, loads a new instance beneath
 * it and passes the arguments to the view's show; without a manager or template it logs and opens
 * nothing.
 */
#include "base/items/popups/ItemPopups.h"

#include <fmt/format.h>

#include "base/equipment/EquipDragItem.h"
#include "base/equipment/Equip_View.h"
#include "base/equipment/StationEquipment.h"
#include "base/items/EquipManager.h"
#include "base/items/popups/GetMaterialInfo_View.h"
#include "base/items/popups/POP_Component.h"
#include "base/items/popups/POP_DestroyDialog.h"
#include "base/items/popups/POP_EquipPro.h"
#include "base/items/popups/POP_EquipUp.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIManager.h"

namespace {

EquipManager::PopupFactory underPanels(const char* tag) {
  // Captures the bare pointer, so the tag must outlive the stored factory, as the string literals
  // passed below do.
  return [tag](const Corvane::UI::UIArgs& args) {
    Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
    if (!panels) {
      plat::log::warning(fmt::format("{} opened without the panel manager", tag));
      return;
    }
    plat::Ref<plat::GameObject> made =
        ResourcesLoader::loadInstance(tag, plat::Ref<plat::GameObject>(&panels->gameObject()));
    if (!made) {
      plat::log::warning(fmt::format("UI template {} is missing", tag));
      return;
    }
    made->transform().setLocalScale(plat::Vector3::one);
    if (auto* view = made->GetComponent<Corvane::UI::UIInterface>()) view->show(args);
  };
}

}  // namespace

void RegisterItemPopups() {
  using plat::ui::TemplateRegistry;
  // POP_EquipPro stands for the whole group: once it is registered the block is skipped, while the
  // factories below are assigned on every call.
  if (!TemplateRegistry::Has("POP_EquipPro")) {
    TemplateRegistry::Register<POP_EquipPro>("POP_EquipPro");
    TemplateRegistry::Register<POP_EquipUp>("POP_EquipUp");
    TemplateRegistry::Register<POP_DestroyDialog>("POP_DestroyDialog");
    TemplateRegistry::Register<POP_Component>("POP_Component");
    TemplateRegistry::Register<GetMaterialInfo_View>("GetMaterialInfo_View");
    Equip_View::Register();
    EquipDragItem::Register();
  }
  EquipManager::createPOP_EquipPro = underPanels("POP_EquipPro");
  EquipManager::createPOP_EquipUp = underPanels("POP_EquipUp");
  EquipManager::createPOP_Component = underPanels("POP_Component");
}

void ResetItemPopupsForTests() {
  // Template registrations stay in place, so a later RegisterItemPopups only has to set the
  // factories again.
  EquipManager::createPOP_EquipPro = {};
  EquipManager::createPOP_EquipUp = {};
  EquipManager::createPOP_Component = {};
  MaterialInfoData::hooks = {};
  Equip_Model::shipIndex = 0;
}
