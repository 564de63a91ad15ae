/*
 * Ends the drag of an equipment list cell: the base class finishes the movement first, then the
 * cell's list index and the object under it are broadcast.
 */
#include "base/equipment/EquipDragItem.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/template/TemplateRegistry.h"

void EquipDragItem::OnDragDropRelease(plat::GameObject* surface) {
  const auto index = plat::text::TryParse<std::int32_t>(gameObject().name(), false);
  if (!index) plat::log::warning(fmt::format("equipment drag cell \"{}\" is no list index", gameObject().name()));
  // The base class is given null, so it handles the release as one over nothing; what the drop
  // means is left to the listener of the broadcast below.
  TurretDragItem::OnDragDropRelease(nullptr);
  if (surface && index) {
    Messenger::Broadcast(EGameEvent::E_E_OnDragAndReleaseEquip, *index, plat::Ref<plat::GameObject>(*surface));
  }
}

void EquipDragItem::Register() {
  using plat::ui::FieldReader;
  plat::ui::TemplateRegistry::Register<EquipDragItem>("EquipDragItem", [](EquipDragItem& item, FieldReader& f) {
    f.read("uiroot", item.uiroot);
    f.read("dragIcon", item.dragIcon);
  });
}
