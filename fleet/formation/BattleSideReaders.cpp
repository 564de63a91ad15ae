/*
 * Fills the table of functions through which the battle session reads, queries and changes its
 * sides. Some entries work on the attack-fleet record handed in, while others reach the formation
 * manager or the static state of the defence manager. The session therefore needs this installed
 * before it calls any entry. Entries that need the formation manager look it up on each call and
 * cope with its absence.
 */
#include "fleet/formation/BattleSideReaders.h"

#include <memory>
#include <utility>

#include "battle/session/BattleSides.h"
#include "battle/session/station/StationFight.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/FormatManager.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"

namespace {

using Layout = BattleSideServices::Layout;

// Each layout has its own byte order, so the choice must match what was sent. Two of the readers
// differ only in the case of their first letter, bytesReadShips and BytesReadShips, and swapping
// them would still compile.
void readLayout(AtkFleet& side, Layout layout, Corvane::Net::ByteBuffer& b) {
  switch (layout) {
    case Layout::Defend: side.defendBytesRead(b); return;
    case Layout::Pvp: side.pvpBytesRead(b); return;
    case Layout::Attack: side.attackBytesRead(b); return;
    case Layout::ColonizeShip: side.colonizeShipBytesRead(b); return;
    case Layout::NewAttackFleet: side.newAttackFleetBytesRead(b); return;
    case Layout::FormationsWithType: side.AttackFleetBytesReadWithFormationType(b); return;
    case Layout::ShipsByType: side.bytesReadShips(b); return;
    case Layout::ShipsByKey: side.BytesReadShips(b); return;
  }
}

// Only the fields present in the head are written; the rest of the side stays as it was. A head
// made by headOf has all of them set and so overwrites every field listed here.
void setHead(AtkFleet& side, const BattleSideServices::Head& head) {
  if (head.uid) side.uid = *head.uid;
  if (head.roleName) side.roleName = *head.roleName;
  if (head.rankSid) side.rankSid = *head.rankSid;
  if (head.winHonor) side.winHonor = *head.winHonor;
  if (head.loseHonor) side.loseHonor = *head.loseHonor;
  if (head.corps) side.corps = *head.corps;
  if (head.formationType) side.formationType = *head.formationType;
}

BattleSideServices::Head headOf(const AtkFleet& side) {
  BattleSideServices::Head head;
  head.uid = side.uid;
  head.roleName = side.roleName;
  head.rankSid = side.rankSid;
  head.winHonor = side.winHonor;
  head.loseHonor = side.loseHonor;
  head.corps = side.corps;
  head.formationType = side.formationType;
  return head;
}

// An empty formation slot counts as having nothing left to send.
bool hasShipToSend(const std::shared_ptr<Formation>& formation) {
  return formation && formation->GetRemainShipCount() >= 1;
}

// The formations array decides when there is one, even an empty one; the dictionary is only the
// fallback. With no formations at all the answer is true.
bool sendOver(const AtkFleet& side) {
  if (side.formations) {
    for (const auto& formation : *side.formations) {
      if (hasShipToSend(formation)) return false;
    }
    return true;
  }
  for (const auto& [track, formation] : side.formationsDic) {
    if (hasShipToSend(formation)) return false;
  }
  return true;
}

}  // namespace

void InstallBattleSideReaders() {
  BattleSideServices& s = battleSideServices();
  s.make = [] { return std::make_shared<AtkFleet>(); };
  s.read = readLayout;
  s.setHead = setHead;
  s.head = headOf;
  s.guard = [](const AtkFleet& side) { return side.guard; };
  s.ship = [](const AtkFleet& side, std::int8_t key) { return side.getShip(key); };
  s.setGuard = [](AtkFleet& side, std::shared_ptr<ColonizeStation> station) { side.guard = std::move(station); };
  s.formation = [](const AtkFleet& side, std::int32_t index) -> std::shared_ptr<Formation> {
    // The sign is tested before the cast, because -1 as an unsigned index would be huge. Unlike
    // sendOver there is no fallback to the dictionary, and the entry returned may itself be empty.
    if (!side.formations || index < 0 || index >= static_cast<std::int32_t>(side.formations->size())) return nullptr;
    return (*side.formations)[static_cast<std::size_t>(index)];
  };
  s.remainShips = [](const Formation& formation) { return formation.GetRemainShipCount(); };
  s.decreaseShip = [](Formation& formation, std::uint8_t count) { formation.DecreseShip(count); };
  s.masterMode = [](const Formation& formation) { return formation.IsMasterMode(); };
  s.setMasterMode = [](Formation& formation, bool on) { formation.IsMasterMode(on); };
  s.sendOver = sendOver;
  // The item counts from 0, while the manager's drillFleetIndex counts from 1, so item 0 fills the
  // set that index 1 selects. An item outside the sets is ignored and leaves them unchanged.
  s.setDrillFleet = [](std::int32_t item, const AtkFleet& side) {
    FormatManager* manager = FormatManager::Find();
    if (!manager || item < 0 || item >= static_cast<std::int32_t>(manager->DrillFleets.size())) return;
    FormationMap& drill = manager->DrillFleets[static_cast<std::size_t>(item)];
    drill.clear();
    for (const auto& [track, formation] : side.formationsDic) drill.insert(track, formation);
  };
  s.hasShipInFleet = [] {
    FormatManager* manager = FormatManager::Find();
    return manager && manager->HasShipInFleet();
  };
  s.setAttackStation = [](std::shared_ptr<ColonizeStation> station) { DefendManager::attackStation = std::move(station); };
  s.setDefendStation = [](std::shared_ptr<ColonizeStation> station) { DefendManager::defendStation = std::move(station); };
  s.isTurret = [] { return DefendManager::isTurret; };
  s.clearTurret = [] { DefendManager::isTurret = false; };
  AtkFleet::readStationFight = fightBytesRead;
  s.stationFight = [](Corvane::Net::ByteBuffer& b, ColonizeStation& station, bool immediate) {
    // The hook is tested at call time, so a cleared hook gives false and leaves the buffer unread.
    return AtkFleet::readStationFight && AtkFleet::readStationFight(b, station, immediate);
  };
}
