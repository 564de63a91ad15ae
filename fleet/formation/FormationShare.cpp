// The attack-fleet share record: built from the fleet the screen works on,
// written as compact JSON with its members in declared order and read back from
// other players' shares.
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "fleet/ShareRecordText.h"
#include "fleet/formation/FormatManager.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"

// These strings are the member names in the chat JSON, and their order is the order written.
// Renaming or reordering one changes the text exchanged with other players, even if the C++ member
// keeps its name.
const plat::refl::Fields<ShareShipItem>& ShareShipItem::fields() {
  static const auto f = plat::refl::Fields<ShareShipItem>("ShareShipItem")
                            .field("trackType", &ShareShipItem::trackType)
                            .field("shipType", &ShareShipItem::shipType)
                            .field("blueprintWeaponEffectSid", &ShareShipItem::blueprintWeaponEffectSid)
                            .field("blueprintLevel", &ShareShipItem::blueprintLevel)
                            .field("shipStage", &ShareShipItem::shipStage);
  return f;
}

const plat::refl::Fields<ShareMsg>& ShareMsg::fields() {
  static const auto f = plat::refl::Fields<ShareMsg>("ShareMsg")
                            .field("corpsName", &ShareMsg::corpsName)
                            .field("deployType", &ShareMsg::deployType)
                            .field("buildingShipType", &ShareMsg::buildingShipType)
                            .field("playerLevel", &ShareMsg::playerLevel);
  return f;
}

std::string ShareMsg::ToJson() const { return share_text::Write(*this); }

// The entry limit applies to the list as sent, before the ship check. Seven entries are refused
// even if knownShip would have dropped two of them, while six with two unknown ships come back as
// four.
std::optional<ShareMsg> ShareMsg::Read(std::string_view text, const std::function<bool(std::int32_t)>& knownShip,
                                       std::string* error) {
  std::string reason;
  std::optional<ShareMsg> result = share_text::ReadRecord<ShareMsg>(text, {"buildingShipType"}, kMaxShips, reason);
  if (result && knownShip) {
    std::erase_if(result->buildingShipType, [&](const ShareShipItem& item) { return !knownShip(item.shipType); });
  }
  // The error string is written only on failure; after a success it keeps whatever the caller had
  // in it.
  if (!result && error) *error = reason;
  return result;
}

std::optional<ShareMsg> FormatManager::BuildShare(std::int32_t formationType) const {
  // GetRealFormationByIndex is not const, hence the cast; this function itself only reads the
  // manager.
  auto& self = const_cast<FormatManager&>(*this);
  ShareMsg share;
  const std::string corps = hooks.corpsName ? hooks.corpsName() : std::string();
  share.corpsName = corps.empty() ? localizedKey("No_Corps") : corps;
  share.deployType = formationType;
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  for (int position = 0; position < static_cast<int>(BindBuildings.size()); ++position) {
    if (!HasFormation(position)) continue;
    std::shared_ptr<Formation> formation = self.GetRealFormationByIndex(position);
    if (!formation) continue;
    // One formation without a ship type cancels the whole share, including entries already
    // collected from earlier tracks. The test comes before the shipyard lookup, so the warning
    // appears even when there is no shipyard to read.
    if (formation->useShipType == 0) {
      if (PlayerView* view = playerView().For("PopWarning")) view->PopWarning("cannot_share_a_empty_formation");
      return std::nullopt;
    }
    if (!yard || !yard->Ships()) continue;
    auto owned = yard->Ships()->find(formation->useShipType);
    // A track whose ship type has no owned record is left out and the share goes on, so the list
    // can be shorter than the number of formations held.
    if (owned == yard->Ships()->end() || !owned->second) continue;
    const Ship& ship = *owned->second;
    ShareShipItem item;
    item.trackType = BindBuildings[static_cast<std::size_t>(position)];
    item.shipType = formation->useShipType;
    // Without an equipped blueprint both blueprint fields stay 0 from their initialisers.
    if (ship.EquipedBPData) {
      item.blueprintWeaponEffectSid = ship.EquipedBPData->weaponSid;
      item.blueprintLevel = ship.EquipedBPData->RealLevel();
    }
    item.shipStage = ship.modelLevel();
    share.buildingShipType.push_back(item);
  }
  share.playerLevel = Player::player ? Player::player->Level() : 0;
  return share;
}
