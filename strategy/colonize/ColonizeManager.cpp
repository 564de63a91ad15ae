/*
 * Sends the player's station requests (produce, upgrade, repair, rename, destroy) and applies the
 * server's replies to Player, whose station list, resources and timers are the shared state.
 * RegistNetHandler ties reply ids to the static handlers. A typical handler reads the success flag
 * and the fields, changes the player, then raises a colonize_events call for the panels. Fields
 * must be read in exactly the order sent, and mostly before anything is changed, because an
 * unreadable reply throws and should leave the player as it was. Upgrades also hold a worker,
 * which has to be freed whenever the upgrade ends.
 */
#include "strategy/colonize/ColonizeManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/workers/SCVManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/KestrionDebug.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/defend/ProtoBody.h"
#include "platform/core/GameObject.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerFeatures.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "player/StationRecord.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "proto/colonizeshipChangeName.pb.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "strategy/colonize/ColonizeEvents.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

using StationPtr = ColonizeManager::StationPtr;
const ColonizeManager::Hooks& colonizeHooks() { return ColonizeManager::hooks; }

Player& colonizePlayer() {
  // Handlers write straight into the player, so a reply that arrives before one exists is rejected
  // as a format error rather than dereferencing null.
  if (!Player::player) throw BufferFormatError("colonize reply before the first snapshot");
  return *Player::player;
}

void popColonizeWarning(const std::string& text) {
  // A hook that is set replaces the default pop-up entirely. The sound, worker and march helpers
  // below follow the same pattern.
  if (colonizeHooks().warning) {
    colonizeHooks().warning(text);
  } else {
    PopServerWarning(text);
  }
}

void popColonizeSuccess(const std::string& text) {
  if (colonizeHooks().success) {
    colonizeHooks().success(text);
  } else {
    Corvane::UI::UITopManager::PopSucess(text);
  }
}

void playColonizeSound(const std::string& name) {
  if (colonizeHooks().playSound) {
    colonizeHooks().playSound(name);
  } else {
    SoundKit::playSound(name);
  }
}

void freeUpgradeWorker(std::int32_t uid) {
  if (colonizeHooks().freeUpgradeWorker) {
    colonizeHooks().freeUpgradeWorker(uid);
  } else {
    SCVManager::BackColonizeShipUp(uid);
  }
}

std::vector<StationPtr> marchStations() {
  return colonizeHooks().marchStations ? colonizeHooks().marchStations() : Slg::instance().GetColonizeStationListInSlg();
}

// Many requests carry nothing but a uid; the main and sub ids tell the server which operation is
// meant.
void sendUid(std::int16_t mainId, std::uint8_t subId, std::int32_t uid, bool watched = true) {
  SendGameRequest(mainId, subId, watched, [uid](ByteBuffer& b) { b.writeInt(uid); });
}

// A timer read from a reply: stopped again unless kept, so that a reply whose
// rest cannot be read leaves no countdown running.
template <class T>
struct ReadJob {
  std::shared_ptr<T> event;
  explicit ReadJob(ByteBuffer& b) : event(T::Read(b)) {}
  // Copying is deleted because each copy would stop the same timer in its destructor.
  ReadJob(const ReadJob&) = delete;
  ReadJob& operator=(const ReadJob&) = delete;
  ~ReadJob() {
    if (event) StopTimer(event);
  }
  // Hands the timer over and leaves event null, so the destructor then does nothing. Read anything
  // needed through event before calling this.
  std::shared_ptr<T> keep() { return std::exchange(event, nullptr); }
};

// The station a reply names, which must be the player's.
StationPtr requireStation(std::int32_t uid, const char* reply) {
  auto station = colonizePlayer().getColonizeStationByUID(uid);
  if (!station) throw BufferFormatError(fmt::format("{} names station {}, which the player does not hold", reply, uid));
  return station;
}

// int16 row id, then the snapshot record, into a fresh copy of the row.
StationPtr readStation(ByteBuffer& b) {
  const std::int16_t sid = b.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  auto station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  // Missing tables and an unknown row id both end here, before the caller has changed the player.
  if (!station) throw BufferFormatError(fmt::format("ColonizeStation sid Erro:{}", sid));
  bytesRead(b, *station);
  return station;
}

// Replaces the player's list by the one read. A station of the new list takes
// the running upgrade of the old station with its uid; the upgrade of a uid
// the new list lacks is stopped and its worker freed.
void replaceStationList(std::shared_ptr<Player::StationList> list) {
  Player& p = colonizePlayer();
  // Example: stations 5 and 8 are upgrading and the new list holds only 5. The timer of 5 moves to
  // its new object, while 8 stays in this map, is stopped and gives its worker back.
  std::map<std::int32_t, std::shared_ptr<TimeEvent>> running;
  for (const auto& s : p.ColonizeStationList()) {
    if (s && s->colonizeUpgradeEvent) running[s->uid] = s->colonizeUpgradeEvent;
  }
  for (const auto& s : *list) {
    auto held = running.find(s->uid);
    if (held == running.end()) continue;
    // The timer that came with the new list is dropped in favour of the held one. The comparison
    // keeps a timer shared by both lists from being stopped.
    if (s->colonizeUpgradeEvent != held->second) StopTimer(s->colonizeUpgradeEvent);
    s->colonizeUpgradeEvent = held->second;
    // Entries moved over are erased, so what remains after the loop is exactly the upgrades
    // without a station.
    running.erase(held);
  }
  p.ColonizeStationList(std::move(list));
  for (const auto& [uid, event] : running) {
    StopTimer(event);
    freeUpgradeWorker(uid);
  }
}

// The rest of a refused 1075, 1076 or 1078 after its text: the station list
// read whole, then the warning and the list put in place; before is applied in between.
void refusedWithList(ByteBuffer& b, const std::string& text, const std::function<void()>& before = {}) {
  // The list is read before the warning and before any change, so a list that cannot be read
  // leaves everything as it was.
  auto list = colonizePlayer().bytesReadColonizeStationList(b, false);
  popColonizeWarning(text);
  // Used by OnFinishUpgrade to set the coin total; the other callers pass nothing.
  if (before) before();
  replaceStationList(std::move(list));
}

void clearUpgrade(ColonizeStation& station) {
  StopTimer(station.colonizeUpgradeEvent);
  station.colonizeUpgradeEvent.reset();
}

// Ends a station's upgrade: its timer stopped and cleared, the worker freed.
void endUpgrade(ColonizeStation& station) {
  clearUpgrade(station);
  freeUpgradeWorker(station.uid);
}

// Puts a running upgrade on its station, which takes a worker for it.
void putUpgrade(ColonizeStation& station, const std::shared_ptr<ColonizeShipUpgradeEvent>& event) {
  // The same event may be put back on its station; without the comparison it would be stopped just
  // before being installed.
  if (station.colonizeUpgradeEvent != event) StopTimer(station.colonizeUpgradeEvent);
  station.colonizeUpgradeEvent = event;
  occupyWorker(event);
}

// The next level's station takes the old one's place at the end of the list.
void replaceByNextLevel(const StationPtr& old, const StationPtr& next) {
  ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
  // The stage's ship holds its own pointer to the station, so it is moved to the new object too;
  // otherwise it would go on showing the old level's data.
  if (shown && shown->colonizeStation && shown->colonizeStation->uid == old->uid) shown->colonizeStation = next;
  Player& p = colonizePlayer();
  // Both objects have the same uid, so the old one must go before the new one is added; removing
  // by uid afterwards could take the wrong one.
  p.removeColonizeStation(old->uid);
  p.addColonizeStation(next);
}

void stopProduction() {
  Player& p = colonizePlayer();
  // The timer is stopped before the player's pointer is cleared, since the pointer is how it is
  // reached here.
  StopTimer(p.ColonizeShipProduceEvent());
  p.ColonizeShipProduceEvent(nullptr);
}

void stopRepair() {
  Player& p = colonizePlayer();
  StopTimer(p.ColonizeShipFixEvent());
  p.ColonizeShipFixEvent(nullptr);
}

// The rest of a refused 1160 or 1161 after its text (and coin): a skipped
// byte and the server's repair timer, read first; then the warning, the
// coin, and the timer in place of the current one.
void refusedRepair(ByteBuffer& b, const std::string& text, std::optional<std::int32_t> coin = std::nullopt) {
  // The value is unused, but the byte must be consumed for the timer record after it to be read
  // from the right position.
  b.readByte();
  ReadJob<ColonizeShipFixEvent> timer(b);
  Player& p = colonizePlayer();
  popColonizeWarning(text);
  if (coin) p.Coin(*coin);
  // This empties the player's repair slot, so it has to come before the server's timer is stored;
  // the other way round the new timer would be the one stopped.
  stopRepair();
  auto event = timer.keep();
  p.ColonizeShipFixEvent(event);
  // The server still counts the repair as running, so the station is marked as repairing again
  // when the player holds it.
  if (auto station = p.getColonizeStationByUID(event->shipUid)) station->state = ColonizeStation::REPAIRING;
}

// A station repaired at once leaves the map's broken colonize marches.
void removeBrokenMarch(std::int32_t uid) {
  auto& broken = Slg::instance().slgColonBreak;
  for (const auto& [key, march] : broken) {
    if (march && march->slgColonize && march->slgColonize->uid() == uid) {
      const std::int32_t found = key;  // the entry goes with the erase
      broken.erase(found);
      // Leaving at once avoids stepping on from an erased entry; a call therefore removes at most
      // one march.
      return;
    }
  }
}

// 1302 and 1303: crystal, on-map flag, uid; the station is repaired when found.
template <class Repair, class Announce>
void onPartsFix(ByteBuffer& b, Repair repair, Announce announce) {
  // Shared by OnTurretFix and OnRefineFix, which differ only in the repair applied and the event
  // raised.
  if (!b.readBool()) {
    popColonizeWarning(b.readUTF());
    return;
  }
  const std::int32_t crystal = b.readInt();
  const bool onMap = b.readBool();
  const std::int32_t uid = b.readInt();
  // The new crystal total is applied even if the station is not found below.
  colonizePlayer().Crystal(crystal);
  StationPtr station;
  // The flag picks where to search: stations out on the map come from the march list, the others
  // from the player's own list.
  if (onMap) {
    for (const auto& s : marchStations()) {
      if (s && s->uid == uid) station = s;
    }
  } else {
    station = colonizePlayer().getColonizeStationByUID(uid);
  }
  if (!station) {
    KestrionDebug::Log(fmt::format("parts repair for station {}, which the player does not hold", uid));
    // No success message and no event follow, since there is no station for listeners to refresh.
    return;
  }
  repair(*station);
  popColonizeSuccess(localizedKey("Repair_Successful"));
  announce(uid);
}

}  // namespace

const std::vector<std::int16_t>& ColonizeManager::HandledReplies() {
  // Holds the same 21 ids as the table in RegistNetHandler; a reply added to one must be added to
  // the other.
  static const std::vector<std::int16_t> ids = {
      COLONIZE_UP_RSP,         COLONIZE_FINISH_RSP,     COLONIZE_UPOVER_RSP,      COLONIZE_UPCANCEL_RSP,
      REFRESH_RES_COLLECT_RSP, COLLECT_HULK_RSP,        COLONIZE_PRODUCE_RSP,     COLONIZE_PRODUCE_EXECUTE,
      COLONIZE_PRODUCE_CANCEL, COLONIZE_PRODUCE_FINISH, COLONIZE_DELETE_RSP,      COLONIZE_PRODUCED,
      COLONIZE_CHANGE,         COLONIZE_FIX,            COLONIZE_FIX_EXECUTE,     COLONIZE_FIX_FINISH,
      COLONIZE_FIX_CANCEL,     COLONIZE_TURRET_FIX_RSP, COLONIZE_REFINE_FIX_RSP,  COLONIZE_CHANGENAME_RSP,
      COLONIZE_CHANGE_Editor};
  return ids;
}

void ColonizeManager::RegistNetHandler() {
  struct Entry {
    std::int16_t id;
    void (*handler)(ByteBuffer&);
  };
  const Entry entries[] = {
      {COLONIZE_UP_RSP, OnUpgrade},
      {COLONIZE_FINISH_RSP, OnFinishUpgrade},
      {COLONIZE_UPOVER_RSP, OnUpgradeOver},
      {COLONIZE_UPCANCEL_RSP, OnCancelUpgrade},
      {REFRESH_RES_COLLECT_RSP, OnResCollect},
      {COLLECT_HULK_RSP, OnCollectHulk},
      {COLONIZE_PRODUCE_RSP, OnProduce},
      {COLONIZE_PRODUCE_EXECUTE, OnProduceExecute},
      {COLONIZE_PRODUCE_CANCEL, OnProduceCancel},
      {COLONIZE_PRODUCE_FINISH, OnProduceFinish},
      {COLONIZE_DELETE_RSP, OnDelete},
      {COLONIZE_PRODUCED, OnProduced},
      {COLONIZE_CHANGE, OnChange},
      {COLONIZE_FIX, OnFix},
      {COLONIZE_FIX_EXECUTE, OnFixExecute},
      {COLONIZE_FIX_FINISH, OnFixFinish},
      {COLONIZE_FIX_CANCEL, OnFixCancel},
      {COLONIZE_TURRET_FIX_RSP, OnTurretFix},
      {COLONIZE_REFINE_FIX_RSP, OnRefineFix},
      {COLONIZE_CHANGENAME_RSP, OnChangeName},
      {COLONIZE_CHANGE_Editor, OnChangeEditor},
  };
  for (const Entry& e : entries) {
    // The handler pointer is copied into the lambda because the table is local and gone once
    // registration returns. The id is dropped, as each handler serves a single one.
    GeneralManager::RegistProtocal(e.id, [handler = e.handler](std::int16_t, ByteBuffer& b) { handler(b); });
  }
}

void ColonizeManager::UnInitialize() {
  if (hooks.releasePlanetModel) hooks.releasePlanetModel();
}

// ---- requests ----

void ColonizeManager::SendProduceColonize(std::int16_t shipSid) {
  // The row id is written as a short, matching the int16 that readStation expects at the head of a
  // station record.
  SendGameRequest(COLONIZE_ALL_REQ, 16, true, [shipSid](ByteBuffer& b) { b.writeShort(shipSid); });
}
// Starting a job goes out under COLONIZE_ALL_REQ, finishing or cancelling it under BUILD_ALL_REQ.
// The sub ids for start, finish and cancel are 16, 32, 33 for production, 8, 20, 22 for upgrades
// and 18, 36, 37 for repairs.
void ColonizeManager::SendFinishProduce(std::int32_t shipUid) { sendUid(BUILD_ALL_REQ, 32, shipUid); }
void ColonizeManager::SendCancelProduce(std::int32_t shipUid) { sendUid(BUILD_ALL_REQ, 33, shipUid); }
void ColonizeManager::sendUpgarde(std::int32_t uid) { sendUid(COLONIZE_ALL_REQ, 8, uid); }
void ColonizeManager::sendFinishUpgrade(std::int32_t shipUid) { sendUid(BUILD_ALL_REQ, 20, shipUid); }
void ColonizeManager::sendCancelUpgrade(std::int32_t shipUID) { sendUid(BUILD_ALL_REQ, 22, shipUID); }
void ColonizeManager::SendFixColoize(std::int32_t shipUid) { sendUid(COLONIZE_ALL_REQ, 18, shipUid); }
void ColonizeManager::SendFinishFix(std::int32_t shipUid) { sendUid(BUILD_ALL_REQ, 36, shipUid); }
void ColonizeManager::SendCancelFix(std::int32_t shipUid) { sendUid(BUILD_ALL_REQ, 37, shipUid); }

void ColonizeManager::SendFixTurret(std::int32_t colonizeUid, bool isSlg) {
  SendGameRequest(COLONIZE_ALL_REQ, 20, true, [=](ByteBuffer& b) {
    // The request has the uid first and the map flag second, while the reply read in onPartsFix
    // has the crystal and the flag before the uid.
    b.writeInt(colonizeUid);
    b.writeBool(isSlg);
  });
}

void ColonizeManager::SendFixRefine(std::int32_t colonizeUid, bool isSlg) {
  SendGameRequest(COLONIZE_ALL_REQ, 21, true, [=](ByteBuffer& b) {
    b.writeInt(colonizeUid);
    b.writeBool(isSlg);
  });
}

void ColonizeManager::SendDelete(std::int32_t uid) {
  // Played on sending, so it is heard even when the server then refuses.
  playColonizeSound("SE_DestroyCol");
  sendUid(COLONIZE_ALL_REQ, 19, uid);
}

void ColonizeManager::SendChangeName(std::int32_t colonizeUid, const std::string& colonizeName) {
  Proto::CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME m;
  m.set_colonizeuid(colonizeUid);
  m.set_colonizename(colonizeName);
  // This request carries a protobuf message instead of plain fields; OnChangeName reads its reply
  // with the matching ReadSized.
  SendGameRequest(COLONIZE_ALL_REQ, 25, true, [&](ByteBuffer& b) { fleet_wire::WriteSized(b, m); });
}

void ColonizeManager::sendCollectSpaceHulk() { SendGameRequest(COLONIZE_ALL_REQ, 13, true); }

// ---- other operations ----

std::shared_ptr<std::vector<StationPtr>> ColonizeManager::GetColonizeInColonizeFactory() {
  // Null means there is no player yet, which differs from an empty list. The vector is a copy, but
  // its stations are the player's own objects, so changing one changes it everywhere.
  if (!Player::player) return nullptr;
  return std::make_shared<std::vector<StationPtr>>(Player::player->ColonizeStationList());
}

std::vector<StationPtr> ColonizeManager::GetColonizeShipShow(bool isSlg) {
  Slg& slg = Slg::instance();
  std::vector<StationPtr> shown;
  if (!isSlg) {
    shown = slg.GetColonizeStationListNotIn3V3();
    if (!Player::player) return shown;
    for (const auto& station : Player::player->ColonizeStationList()) {
      // Building this list also writes: an own station still marked SLGMAP becomes FREE, and the
      // player's list sees that because the object is shared.
      if (station->state == ColonizeStation::SLGMAP) station->state = ColonizeStation::FREE;
      shown.push_back(station);
    }
    return shown;
  }
  const std::int32_t base = slg.basePosition.key();
  for (const auto& march : slg.slgColonMarth.values()) {
    if (!march || !march->slgColonize || !march->slgColonize->colonieStation) continue;
    const std::int32_t start = march->startKey();
    // Only marches that set out from the base or from a fortress count. With the base at key 100
    // and a fortress at 200, a march from 200 is shown and one from 300 is not.
    if (start == base || slg.slgFortress.contains(start)) shown.push_back(march->slgColonize->colonieStation);
  }
  // Broken marches are added wherever they started.
  for (const auto& march : slg.slgColonBreak.values()) {
    if (march && march->slgColonize && march->slgColonize->colonieStation) {
      shown.push_back(march->slgColonize->colonieStation);
    }
  }
  return shown;
}

void ColonizeManager::CollectHulk(DebrisBehaviour* hulk) {
  ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
  if (hulk && shown) {
    // Entries are matched by object identity, and every reference to this hulk is dropped from the
    // shown ship's list.
    const plat::GameObject* emptied = &hulk->gameObject();
    std::erase_if(shown->debrisList, [emptied](const plat::Ref<plat::GameObject>& held) { return held.get() == emptied; });
  }
  // Counted even when no hulk is given or no ship is shown.
  ++m_collectCount;
}

void ColonizeManager::CreateChangeNamePage(const Corvane::UI::UIArgs& args) {
  static const std::string kPage = "POP_ChangeColoNmae";
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  plat::Ref<plat::GameObject> page;
  if (ui) page = ResourcesLoader::loadInstance(kPage, plat::Ref<plat::GameObject>(&ui->gameObject()));
  Corvane::UI::UIInterface* view = page ? page->GetComponent<Corvane::UI::UIInterface>() : nullptr;
  if (!view) {
    // A page that loaded without a usable view is destroyed, so it does not stay under the UI
    // root.
    if (page) plat::Destroy(*page);
    KestrionDebug::Log(fmt::format("{} requested; its view is not built yet", kPage));
    // Names are recorded only on this path, when the page could not be shown.
    openedPages.push_back(kPage);
    return;
  }
  page->transform().setLocalScale(plat::Vector3::one);
  view->show(args);
}

bool ColonizeManager::ColonizeFixOver(std::int32_t uid) {
  if (!Player::player) return false;
  auto station = Player::player->getColonizeStationByUID(uid);
  // With no such station the repair timer is left running, and the caller learns of it only
  // through the false result.
  if (!station) return false;
  station->state = ColonizeStation::FREE;
  // A full repair also covers the turrets and the defences, so both are marked repaired along with
  // the state change.
  station->FixTurretOver();
  station->FixRefineAndGuardOver();
  stopRepair();
  return true;
}

// ---- production ----

void ColonizeManager::OnProduce(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    // A refusal carries the current crystal total too, which is applied so the display agrees with
    // the server.
    const std::int32_t crystal = b.readInt();
    popColonizeWarning(text);
    colonizePlayer().Crystal(crystal);
    return;
  }
  ReadJob<ColonizeShipProduceEvent> timer(b);
  const std::int32_t crystal = b.readInt();
  Player& p = colonizePlayer();
  auto event = timer.keep();
  p.ColonizeShipProduceEvent(event);
  p.Crystal(crystal);
  playColonizeSound("SE_Produce");
  // A timer with no time left raises no Produce event; the finished station arrives through
  // OnProduced.
  if (event->RemainTime() > 0) colonize_events::Produce();
}

void ColonizeManager::OnProduceExecute(ByteBuffer& b) {
  // Success needs no work here, since OnProduced is the handler that adds the station.
  if (!b.readBool()) popColonizeWarning(b.readUTF());
}

void ColonizeManager::OnProduceCancel(ByteBuffer& b) {
  if (!b.readBool()) {
    popColonizeWarning(b.readUTF());
    return;
  }
  const std::int32_t crystal = b.readInt();
  colonizePlayer().Crystal(crystal);
  // The timer is cleared before the event, so listeners find no production running.
  stopProduction();
  colonize_events::ProduceCancel();
}

void ColonizeManager::OnProduceFinish(ByteBuffer& b) {
  if (b.readBool()) {
    const std::int32_t coin = b.readInt();
    colonizePlayer().Coin(coin);
    stopProduction();
    return;
  }
  const std::string text = b.readUTF();
  const std::int32_t coin = b.readInt();
  // The timer the server still holds is read before the warning and the changes; stopProduction
  // then clears the old one to make room for it.
  ReadJob<ColonizeShipProduceEvent> timer(b);
  Player& p = colonizePlayer();
  popColonizeWarning(text);
  p.Coin(coin);
  stopProduction();
  p.ColonizeShipProduceEvent(timer.keep());
}

void ColonizeManager::OnProduced(ByteBuffer& b) {
  auto station = readStation(b);
  colonizePlayer().addColonizeStation(station);
  colonize_events::Produced();
}

// ---- upgrade ----

void ColonizeManager::OnUpgrade(ByteBuffer& b) {
  if (!b.readBool()) {
    refusedWithList(b, b.readUTF());
    return;
  }
  const std::int32_t metal = b.readInt();
  const std::int32_t crystal = b.readInt();
  const std::int32_t uid = b.readInt();
  ReadJob<ColonizeShipUpgradeEvent> timer(b);
  // Looked up before the resources are set: if the station is unknown this throws, the totals stay
  // unchanged and the timer just read is stopped.
  auto station = requireStation(uid, "COLONIZE_UP_RSP");
  Player& p = colonizePlayer();
  // The reply gives new totals, not amounts to subtract.
  p.Metal(metal);
  p.Crystal(crystal);
  putUpgrade(*station, timer.keep());
  playColonizeSound("SE_Upgrade");
  colonize_events::Upgrade(uid);
}

void ColonizeManager::OnUpgradeOver(ByteBuffer& b) {
  std::int32_t uid = 0;
  StationPtr next;
  if (b.readBool()) {
    // The next level is a new object under the same uid, which is how the old one is found.
    next = readStation(b);
    uid = next->uid;
    auto old = requireStation(uid, "COLONIZE_UPOVER_RSP");
    replaceByNextLevel(old, next);
    // old keeps the removed station alive here, so its timer can still be stopped and its worker
    // freed.
    endUpgrade(*old);
  } else {
    const std::string text = b.readUTF();
    uid = b.readInt();
    const int n = b.readByte_();
    // Each job sits behind a pointer because ReadJob can be neither copied nor moved, which a
    // growing vector would need.
    std::vector<std::unique_ptr<ReadJob<ColonizeShipUpgradeEvent>>> timers;
    for (int i = 0; i < n; ++i) timers.push_back(std::make_unique<ReadJob<ColonizeShipUpgradeEvent>>(b));
    auto named = requireStation(uid, "COLONIZE_UPOVER_RSP");
    popColonizeWarning(text);
    // The named upgrade ends first, so a timer the server sends for it again runs.
    endUpgrade(*named);
    for (auto& timer : timers) {
      // The uid is taken before keep, which empties the job's event.
      auto station = colonizePlayer().getColonizeStationByUID(timer->event->shipUid);
      if (!station) continue;  // nothing holds it: stopped with its reader
      putUpgrade(*station, timer->keep());
    }
  }
  // Raised on refusal as well, so listeners refresh the named station in both cases.
  colonize_events::UpgradeOver(uid);
}

void ColonizeManager::OnFinishUpgrade(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    refusedWithList(b, text, [coin] { colonizePlayer().Coin(coin); });
    return;
  }
  const std::int32_t coin = b.readInt();
  auto next = readStation(b);
  auto old = requireStation(next->uid, "COLONIZE_FINISH_RSP");
  colonizePlayer().Coin(coin);
  // Only the timer is cleared at this point; the worker is freed after the event, which is why
  // endUpgrade is not used.
  clearUpgrade(*old);
  replaceByNextLevel(old, next);
  colonize_events::FinishUpgrade(next->uid);
  freeUpgradeWorker(next->uid);
}

void ColonizeManager::OnCancelUpgrade(ByteBuffer& b) {
  if (!b.readBool()) {
    refusedWithList(b, b.readUTF());
    return;
  }
  const std::int32_t uid = b.readInt();
  const std::int32_t metal = b.readInt();
  const std::int32_t crystal = b.readInt();
  auto station = requireStation(uid, "COLONIZE_UPCANCEL_RSP");
  // As in OnFinishUpgrade, the worker is released last, once listeners have heard of the cancel.
  clearUpgrade(*station);
  Player& p = colonizePlayer();
  p.Metal(metal);
  p.Crystal(crystal);
  colonize_events::CancelUpgrade(uid);
  freeUpgradeWorker(uid);
}

// ---- destroy ----

void ColonizeManager::OnDelete(ByteBuffer& b) {
  if (!b.readBool()) {
    popColonizeWarning(b.readUTF());
    return;
  }
  // Crystal comes before metal here and in OnResCollect, but after it in OnUpgrade and
  // OnCancelUpgrade. Both are ints, so swapped reads would exchange the totals without any error.
  const std::int32_t crystal = b.readInt();
  const std::int32_t metal = b.readInt();
  Player& p = colonizePlayer();
  p.Crystal(crystal);
  p.Metal(metal);
  // The reply names no station and the list is not touched here; the event has no uid either, so a
  // listener must know which station was meant.
  colonize_events::Delete();
}

// ---- repair ----

void ColonizeManager::OnFix(ByteBuffer& b) {
  if (!b.readBool()) {
    popColonizeWarning(b.readUTF());
    return;
  }
  ReadJob<ColonizeShipFixEvent> timer(b);
  const std::int32_t crystal = b.readInt();
  Player& p = colonizePlayer();
  auto event = timer.keep();
  p.ColonizeShipFixEvent(event);
  // The timer and the event do not depend on this lookup; an unknown station only misses its state
  // change.
  if (auto station = p.getColonizeStationByUID(event->shipUid)) station->state = ColonizeStation::REPAIRING;
  p.Crystal(crystal);
  colonize_events::Fix(event->shipUid);
}

void ColonizeManager::OnFixExecute(ByteBuffer& b) {
  if (!b.readBool()) {
    refusedRepair(b, b.readUTF());
    return;
  }
  const std::int32_t uid = b.readInt();
  // The result is ignored, so the event goes out even when the station is not found.
  ColonizeFixOver(uid);
  colonize_events::FixExecute(uid);
}

void ColonizeManager::OnFixFinish(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    refusedRepair(b, text, coin);
    return;
  }
  const std::int32_t coin = b.readInt();
  const std::int32_t uid = b.readInt();
  colonizePlayer().Coin(coin);
  // Finishing at once also has to drop the station's entry from the map's broken marches, which
  // OnFixExecute does not do.
  removeBrokenMarch(uid);
  ColonizeFixOver(uid);
  colonize_events::FixFinish(uid);
}

void ColonizeManager::OnFixCancel(ByteBuffer& b) {
  if (!b.readBool()) {
    popColonizeWarning(b.readUTF());
    return;
  }
  const auto& event = colonizePlayer().ColonizeShipFixEvent();
  if (!event) {
    KestrionDebug::Log("repair cancelled without a repair timer");
    return;
  }
  // The reply carries no uid, so it is taken from the repair timer. The event must come first,
  // because stopRepair clears that timer.
  colonize_events::FixCancel(event->shipUid);
  stopRepair();
}

void ColonizeManager::OnTurretFix(ByteBuffer& b) {
  onPartsFix(b, [](ColonizeStation& s) { s.FixTurretOver(); }, colonize_events::TurretFix);
}

void ColonizeManager::OnRefineFix(ByteBuffer& b) {
  onPartsFix(b, [](ColonizeStation& s) { s.FixRefineAndGuardOver(); }, colonize_events::DefenseFix);
}

// ---- resources and hulks ----

void ColonizeManager::OnResCollect(ByteBuffer& b) {
  const std::int8_t type = b.readByte();
  // Unused, but it has to be read to reach the crystal total behind it.
  b.readInt();
  const std::int32_t crystal = b.readInt();
  const std::int32_t metal = b.readInt();
  Player& p = colonizePlayer();
  p.Crystal(crystal);
  p.Metal(metal);
  colonize_events::RefreshResCollect(type);
}

void ColonizeManager::OnCollectHulk(ByteBuffer& b) {
  const std::int32_t metalGained = b.readInt();
  const std::int32_t metal = b.readInt();
  const std::int32_t coinGained = b.readInt();
  const std::int32_t coin = b.readInt();
  Player& p = colonizePlayer();
  // Totals are set and the gains only go to the event: with 500 metal and a reply of 50 gained,
  // 550 total, the player ends at 550.
  p.Metal(metal);
  p.Coin(coin);
  colonize_events::CollectHulk(metalGained, coinGained);
}

// ---- defender and name ----

void ColonizeManager::OnChange(ByteBuffer& b) {
  if (!b.readBool()) {
    popColonizeWarning(b.readUTF());
    // Raised on refusal too, with false and no stations, so a waiting panel learns that the change
    // failed.
    colonize_events::Change(false, nullptr, nullptr);
    return;
  }
  const std::int32_t uid = b.readInt();
  Player& p = colonizePlayer();
  // The current defender must be found before the new one is marked, or this search by state could
  // return the new one.
  auto previous = p.getColonizeStationByState(ColonizeStation::DEFEND_HOME);
  auto next = p.getColonizeStationByUID(uid);
  if (next) next->UseColonizeShipDefendHome(true);
  // With 4 defending and 9 named, 9 is marked and 4 released. If 4 is named again, the comparison
  // keeps it from being released straight after being marked.
  if (previous && previous != next) previous->UseColonizeShipDefendHome(false);
  colonize_events::Change(true, previous, next);
}

void ColonizeManager::OnChangeEditor(ByteBuffer& b) {
  // A refusal ends here without a message or an event.
  if (!b.readBool()) return;
  const std::int32_t uid = b.readInt();
  auto station = colonizePlayer().getColonizeStationByUID(uid);
  colonize_events::ChangeColonize(station);
  // A station the player does not hold is passed on as null above, and its type is given as 0
  // here.
  colonize_events::ChangeColonizeName(station ? station->type : std::int8_t{0});
}

void ColonizeManager::OnChangeName(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP>(b, "COLONIZE_CHANGENAME_RSP");
  if (!m.result_info().is_success()) {
    popColonizeWarning(m.result_info().err_info());
    return;
  }
  // The name changes only with the server's answer and takes the text it returns, not what was
  // typed.
  if (auto station = colonizePlayer().getColonizeStationByUID(m.colonizeuid())) station->m_customName = m.colonizename();
  // The server may send a text along with a success; an empty one shows no pop-up.
  if (!m.result_info().err_info().empty()) popColonizeSuccess(m.result_info().err_info());
  colonize_events::ChangeNameRsp(m.colonizeuid());
}

// Each hook listed is tested before it is used above: an unset one falls back to the normal call,
// or to nothing in the case of releasePlanetModel.
CORVANE_HOOK_TABLE(ColonizeManager::Hooks, "ColonizeManager::hooks", ColonizeManager::hooks, releasePlanetModel, warning, success, playSound, freeUpgradeWorker, marchStations);
