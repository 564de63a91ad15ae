/*
 * Sets a row's text once, when the row is built, and passes a click on as a broadcast of its slot
 * number.
 */
#include "social/chat/FleetListItem.h"

#include <memory>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "fleet/formation/FormatManager.h"
#include "platform/ui/Localization.h"

FleetListItem::FleetListItem(std::int32_t slot) : index(slot) {
  registerProperty("PlayerLevel", PlayerLevel);
  registerCommand("Click", [this] { Click(); });
  FormatManager* formats = FormatManager::Find();
  // Without a formation manager the slot reads as one that holds no fleet.
  const std::shared_ptr<AtkFleetInfo> fleet = formats ? formats->GetAtkFleetInfo(static_cast<int>(slot)) : nullptr;
  PlayerLevel.set(fleet ? fleet->m_name : plat::ui::Localization::Get("SelectSquad"));
}

void FleetListItem::Click() { Messenger::Broadcast(EGameEvent::E_SaveShareShip, index); }
