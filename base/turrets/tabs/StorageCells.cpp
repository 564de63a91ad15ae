/*
 * Fills a warehouse cell from an owned unit and keeps its upgrade timer, state and animation in
 * step. Fill copies the unit's values and looks up its running upgrade; UpEvent stores that timer
 * and passes through TurretState, which drives the animation.
 */
#include "base/turrets/tabs/StorageCells.h"

#include <fmt/format.h>

#include "core/tables/rows/Buildings.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/services/widgets/Animations.h"

std::string InstallStatusText(std::int32_t stationUid) {
  if (stationUid == 0) return localizedKey("Idle");
  Player* p = Player::player.get();
  std::shared_ptr<ColonizeStation> station = p ? p->getColonizeStationByUID(stationUid) : nullptr;
  return station ? station->GetName() : std::string();
}

template <class Kind>
UnitStorageButton<Kind>::UnitStorageButton() {
  registerProperty("InUpdate", InUpdateProperty);
  registerProperty("InstallStatus", InstallStatusProperty);
  registerProperty("TurretState", TurretStateProperty);
  registerProperty("IsNew", IsNewProperty);
}

template <class Kind>
void UnitStorageButton<Kind>::TurretState(std::int32_t state) {
  TurretStateProperty.set(state);
  // Searched again while unset, so a cell that gets its widget late still finds the animation.
  if (!upgradeAnim && itemObject) {
    plat::GameObject* sprite = itemObject->FindChild("Root/InWorking/Upgrading");
    upgradeAnim = plat::Ref<PLEXOSpriteAnimate>(sprite ? sprite->GetComponent<PLEXOSpriteAnimate>() : nullptr);
  }
  if (!upgradeAnim) return;
  const bool play = UpgradeShown();
  upgradeAnim->setEnabled(play);
  upgradeAnim->SetPlay(play, play);
}

template <class Kind>
void UnitStorageButton<Kind>::Fill(const std::shared_ptr<Unit>& shown) {
  if (!shown) {
    HasItem(false);
    unit.reset();
    return;
  }
  IsNew(shown->isNew);
  HasItem(true);
  unit = shown;
  uid = shown->uid;
  colonizeUid = shown->colonizeUid;
  Icon(shown->buildIconPath());
  TurretLevel(fmt::format("{}{}", localizedKey("LV"), shown->level));
  InUpdate(false);
  // The lookup goes by uid, so it follows the assignment above; a unit without a running upgrade
  // gives null and InUpdate stays false.
  UpEvent(Kind::Upgrade(uid));
  InstallStatus(InstallStatusText(colonizeUid));
}

template <class Kind>
void UnitStorageButton<Kind>::UpEvent(std::shared_ptr<Event> event) {
  upEvent_ = std::move(event);
  InUpdate(upEvent_ != nullptr);
  TurretState(STATE_PROCESSING);
}

template <class Kind>
void UnitStorageButton<Kind>::UpgradeCancel() {
  // The timer is stopped before UpEvent drops the cell's pointer to it.
  StopUnitJob(upEvent_);
  UpEvent(nullptr);
  Kind::RemoveUpgrade(uid);
}

template <class Kind>
void UnitStorageButton<Kind>::ItemObjectInit(plat::GameObject& object) {
  StorageButton::ItemObjectInit(object);
  // The old animation belongs to the previous widget. Forgetting it makes the next line search the
  // new one and apply the stored state there.
  upgradeAnim = {};
  TurretState(TurretState());
}

// The template bodies live here, so another unit kind needs its own line.
template class UnitStorageButton<TurretUnitKind>;
template class UnitStorageButton<GuardUnitKind>;
