/*
 * Holds the lookups and reply readers that the turret and guard services share. Each reply reader
 * takes the ok flag first and deals with a refusal on the spot, returning nullopt, so callers act
 * only on a filled result. A missing player or an unknown row is thrown as BufferFormatError,
 * while a missing station is only logged.
 */
#include "base/turrets/DefenceUnits.h"

#include "base/turrets/DefenceNotices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerFeatures.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace defence_units {

Player& HeldPlayer() {
  if (!Player::player) throw BufferFormatError("turret or guard reply before the first snapshot");
  return *Player::player;
}

std::shared_ptr<const AmmunitionBuilding> TurretFactory() {
  if (!Player::player || !Player::player->Buildings()) return nullptr;
  const auto& buildings = *Player::player->Buildings();
  auto it = buildings.find(Building::BLD_TURRETFACTORY);
  if (it == buildings.end()) return nullptr;
  // A row of another type comes back as null, the same as no factory.
  return std::dynamic_pointer_cast<const AmmunitionBuilding>(it->second);
}

bool LimitReached(std::size_t idle, const std::string& key, const std::string& keyTop) {
  auto factory = TurretFactory();
  // A negative maximum is raised to 0 before the cast, which would otherwise turn it into a huge
  // number that no count reaches. With a maximum of 10, 9 idle units pass and 10 warn.
  if (!factory || idle < static_cast<std::size_t>(std::max(0, factory->turretMaxCount))) return false;
  WarnKey(factory->IsMax() ? keyTop : key);
  return true;
}

std::shared_ptr<OwnedFort> OwnedFortOf(std::int16_t sid) {
  auto fort = MakeOwnedFort(sid);
  if (!fort) throw BufferFormatError(fmt::format("turret record names no turret row {}", sid));
  return fort;
}

std::shared_ptr<OwnedGuard> OwnedGuardOf(std::int16_t sid) {
  auto guard = MakeOwnedGuard(sid);
  if (!guard) throw BufferFormatError(fmt::format("guard record names no guard row {}", sid));
  return guard;
}

void RefreshFactoryEffect() {
  if (PlayerFeatures* f = playerFeatures().For("RefreshStationEffect")) f->RefreshStationEffect(Building::BLD_TURRETFACTORY);
}

void SendUid(std::int16_t mainId, std::uint8_t subId, bool watched, std::int32_t uid) {
  SendGameRequest(mainId, subId, watched, [uid](ByteBuffer& b) { b.writeInt(uid); });
}

std::shared_ptr<ColonizeStation> StationOrWarn(std::int32_t stationUid, std::int32_t uid) {
  // Having no player is treated like having no such station.
  auto station = Player::player ? Player::player->getColonizeStationByUID(stationUid) : nullptr;
  if (!station) plat::log::warning(fmt::format("unit {} of station {}: the player has no such station", uid, stationUid));
  return station;
}

std::optional<ProductionStart> ReadProductionStart(ByteBuffer& b, Player& p) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const std::int32_t crystal = b.readInt();
    WarnServerText(text);
    p.Crystal(crystal);
    return std::nullopt;
  }
  ProductionStart start;
  // The row id is read too, since onProduce makes the unit from it.
  start.record = ReadUnitJobRecord(b, true);
  start.crystal = b.readInt();
  return start;
}

std::optional<UpgradeStart> ReadUpgradeStart(ByteBuffer& b, Player& p) {
  if (!b.readBool()) {
    // Here the crystal comes before the text, the reverse of the production refusal. The reads
    // must keep each message's own order.
    const std::int32_t crystal = b.readInt();
    const std::string text = b.readUTF();
    p.Crystal(crystal);
    WarnServerText(text);
    return std::nullopt;
  }
  UpgradeStart start;
  start.stationUid = b.readInt();
  const std::int32_t crystal = b.readInt();
  start.record = ReadUnitJobRecord(b, false);
  // Set only after the timer record has been read, so a record that fails to read leaves the
  // player's crystal unchanged.
  p.Crystal(crystal);
  return start;
}

std::optional<Sale> ReadSale(ByteBuffer& b, Player& p) {
  if (!b.readBool()) {
    WarnServerText(b.readUTF());
    return std::nullopt;
  }
  Sale sale;
  sale.stationUid = b.readInt();
  sale.uid = b.readInt();
  // The crystal is the last field, so by now the whole sale has been read.
  p.Crystal(b.readInt());
  return sale;
}

}  // namespace defence_units
