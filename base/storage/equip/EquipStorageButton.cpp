/*
 * Turns one equipment piece into the cell's icon, quality colour, position, level and lock state.
 * SetEquipment stores the piece and then calls Refresh, which can also be run alone when the
 * player's stations change.
 */
#include "base/storage/equip/EquipStorageButton.h"

#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"

EquipStorageButton::EquipStorageButton() {
  registerProperty("PosIcon", PosIconProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("IsNew", IsNewProperty);
}

void EquipStorageButton::SetEquipment(const std::shared_ptr<Equipment>& piece, bool) {
  if (!piece) {
    HasItem(false);
    myEquipment.reset();
    return;
  }
  IsNew(piece->IsNew);
  if (piece->IsNew) Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, kNewKind);
  HasItem(true);
  myEquipment = piece;
  Icon(piece->path.empty() ? std::string("capacitance_LV2") : piece->path);
  Quality(std::string(ResourceDefine::GetEquipQulityCololr(piece->quality).value_or("")));
  try {
    const auto& positions = piece->PosList();
    const std::int32_t first = positions.empty() ? 0 : positions.front();
    // Positions from 5 up share the icons of those four lower: 3 uses icon 3, 5 uses 1 and 8 uses
    // 4. An empty list gives 0.
    PosIconProperty.set(plat::text::Format("{0}{1}", "IC_equipTip1_", first < 5 ? first : first - 4));
  } catch (const ConfigTextError& error) {
    // Only the position icon is skipped; level, uid and lock are still set below.
    plat::log::warning(error.what());
  }
  LevelProperty.set(plat::text::Format("LV.{0}", piece->level));
  uid = piece->UID;
  Refresh();
}

void EquipStorageButton::Refresh() {
  Player* p = Player::player.get();
  const std::int32_t need = myEquipment ? myEquipment->needShipLevel : 0;
  // Without a player the cell shows as unlocked.
  IsLockProperty.set(p && p->GetMaxColonizeStationLevel() < need);
}
