/*
 * Keeps the player's formations, the drill sets and the saved presets in step with the server.
 * Requests go out without changing formations locally; the reply handlers do that, then broadcast
 * an event. drillFleetIndex and the edit target decide which formations are read: the player's
 * own, a drill set or a fleet on the map. Track numbers key the formations, and several replies
 * also update ship stock and money. A failed reply shows the server's text and stops before its
 * data is applied.
 */
#include "fleet/formation/FormatManager.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "fleet/formation/FormationRules.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "player/SnapshotSections.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/MarchDisplay.h"
#include "player/map/Slg.h"
#include "proto/Common.pb.h"
#include "proto/SlgClient.pb.h"
#include "proto/saveFormation.pb.h"

using Corvane::Net::ByteBuffer;
namespace ProtoBody = Corvane::Net::ProtoBody;

void AtkFleetInfo::Refresh(std::int32_t index, std::string name, std::int32_t formationType,
                           std::map<std::int32_t, std::int32_t> dic) {
  m_index = index;
  m_name = std::move(name);
  m_formationType = formationType;
  m_formationDic = std::move(dic);
}

// Leaves m_formationDic alone, so the ships listed there are those from before until
// GetAtkFleetInfo rebuilds them.
void AtkFleetInfo::Refresh(const Proto::ATKFLEETINFO& record) {
  m_index = record.index();
  m_name = record.name();
  m_formationType = record.formation_index();
}

void FormatManager::Initialize() {
  // A list that is already filled is kept; otherwise there are three presets, numbered and named 1
  // to 3.
  if (m_atkFleetListCache.empty()) {
    for (std::int32_t n = 1; n <= 3; ++n) m_atkFleetListCache.push_back(std::make_shared<AtkFleetInfo>(n, std::to_string(n)));
  }
  // Cleared first because resize alone would keep the formations already in the two sets.
  DrillFleets.clear();
  DrillFleets.resize(2);
}

void FormatManager::UnInitialize() {
  DrillFleets.clear();
  m_atkFleetListCache.clear();
  m_curAtkFleetIndex = 0;
}

FormatManager* FormatManager::Find() {
  // Gives null when no manager of that name exists or it has another type, so callers test the
  // result.
  return dynamic_cast<FormatManager*>(GeneralManager::FindManager("FormatManager"));
}

namespace {

FormationMap& drillSet(std::vector<FormationMap>& sets, int number) {
  // Sets are numbered from 1: with two sets, 1 and 2 are valid, and 0, -1 and 3 throw. The lower
  // bound is tested first so that no negative number reaches the unsigned cast.
  if (number < 1 || static_cast<std::size_t>(number) > sets.size()) {
    throw std::out_of_range(fmt::format("no drill set {}", number));
  }
  return sets[static_cast<std::size_t>(number) - 1];
}

std::shared_ptr<Formation> findIn(const FormationMap& set, std::uint8_t track) {
  const std::shared_ptr<Formation>* f = set.find(track);
  return f ? *f : nullptr;
}

std::shared_ptr<Formation> heldFormation(const FormationMap& set, std::uint8_t track) {
  std::shared_ptr<Formation> formation = findIn(set, track);
  // Throws rather than returning none, because FormationEdit copies the formation straight away
  // and needs a real one.
  if (!formation) throw std::out_of_range(fmt::format("no formation of track {}", track));
  return formation;
}

// Reads a record into a copy of the held formation; commit() puts it into the held one,
// so every holder sees the change only when the whole reply was read.
struct FormationEdit {
  // Must stay declared before next: members are initialised in declaration order, and next is
  // copied from *held.
  std::shared_ptr<Formation> held;
  Formation next;
  FormationEdit(std::shared_ptr<Formation> formation, ByteBuffer& buffer) : held(std::move(formation)), next(*held) {
    next.bytesRead(buffer);
  }
  // Assigns into the existing object rather than replacing the pointer, which is what keeps other
  // holders current. Afterwards next is moved from, so handlers broadcast held.
  void commit() { *held = std::move(next); }
};

// A plain reply's success flag; on false the server's text as a warning.
bool succeeded(ByteBuffer& buffer) {
  // On success only the flag has been consumed, and the caller reads on from there. The text is
  // read only after a false flag.
  if (buffer.readBool()) return true;
  const std::string text = buffer.readUTF();
  if (PlayerView* view = playerView().For("PopWarning")) view->PopWarning(text);
  return false;
}

bool succeeded(const Proto::ResultInfo& result) {
  if (result.is_success()) return true;
  if (PlayerView* view = playerView().For("PopWarning")) view->PopWarning(result.err_info());
  return false;
}

}  // namespace

// An index of 0 or below means the player's own fleets. An index above the number of sets throws
// through drillSet.
FormationMap& FormatManager::GetFleets() { return drillFleetIndex < 1 ? fleets : drillSet(DrillFleets, drillFleetIndex); }

std::shared_ptr<Formation> FormatManager::GetFormation(std::uint8_t track) const { return findIn(fleets, track); }

// Goes from list position to track through BindBuildings, then from track to formation. Only the
// player's own fleets are searched, whatever set is being edited.
std::shared_ptr<Formation> FormatManager::GetFormationByIndex(int position) const {
  if (position < 0 || position >= static_cast<int>(BindBuildings.size())) return nullptr;
  return GetFormation(BindBuildings[static_cast<std::size_t>(position)]);
}

// Same position lookup, but in the set being edited. A map fleet takes priority over a drill set,
// and a drill set over the player's own fleets.
std::shared_ptr<Formation> FormatManager::GetRealFormationByIndex(int position) {
  if (position < 0 || position >= static_cast<int>(BindBuildings.size())) return nullptr;
  const std::uint8_t track = BindBuildings[static_cast<std::size_t>(position)];
  if (FormationEditTarget::ifslg) {
    std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(FormationEditTarget::slgFleetUID);
    return fleet ? findIn(fleet->formationsDic, track) : nullptr;
  }
  if (drillFleetIndex < 1) return GetFormationByIndex(position);
  // Returns none here, where GetFleets would throw for the same index.
  if (drillFleetIndex > static_cast<int>(DrillFleets.size())) return nullptr;
  return findIn(DrillFleets[static_cast<std::size_t>(drillFleetIndex) - 1], track);
}

bool FormatManager::HasFormation(int position) const {
  // In 3V3 every position counts as filled, even one outside BindBuildings.
  if (Slg::instance().In3V3()) return true;
  return GetFormationByIndex(position) != nullptr;
}

bool FormatManager::HasShipInFleet() const {
  const BattleType mode = BattleManager::battleMode;
  constexpr auto kSlgBattle = static_cast<BattleType>(5);  // a strategic-map battle
  // These modes answer yes without looking at the player's own fleets. In the others at least one
  // formation must have a unit.
  if (mode == kSlgBattle || mode == BattleType::SLG_ATTACK_FORMATION || BattleManager::InAtkFleet() ||
      mode == BattleType::EVP) {
    return true;
  }
  for (const auto& [track, formation] : fleets) {
    if (formation && formation->getUnitCount() >= 1) return true;
  }
  return false;
}

// Takes a position from 0 and returns the cached preset itself, not a copy. Its ship list is
// rebuilt on each call from the set being edited, so the call changes what every holder of the
// preset sees.
std::shared_ptr<AtkFleetInfo> FormatManager::GetAtkFleetInfo(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= m_atkFleetListCache.size()) return nullptr;
  std::shared_ptr<AtkFleetInfo> preset = m_atkFleetListCache[static_cast<std::size_t>(position)];
  if (!preset) return nullptr;
  const FormationMap* set = nullptr;
  // Declared outside the branch so that the map fleet stays alive while set points into its
  // dictionary.
  std::shared_ptr<AtkFleet> fleet;
  if (FormationEditTarget::ifslg) {
    fleet = Slg::instance().GetAtkFleet(FormationEditTarget::slgFleetUID);
    if (fleet) set = &fleet->formationsDic;
  } else if (drillFleetIndex < 1 || drillFleetIndex <= static_cast<int>(DrillFleets.size())) {
    // The condition above keeps GetFleets from throwing when the drill index is too high; set then
    // stays null.
    set = &GetFleets();
  }
  // Cleared even when no set was found, so the preset then lists no ships rather than old ones.
  preset->m_formationDic.clear();
  if (set) {
    for (const auto& [track, formation] : *set) {
      if (formation) preset->m_formationDic[track] = formation->useShipType;
    }
  }
  return preset;
}

std::shared_ptr<AtkFleetInfo> FormatManager::GetAtkFleetInfo(std::int32_t number, std::int32_t formationType) {
  // Here the number counts from 1, so preset 2 is position 1. The formation type is stored in the
  // cached preset, not only in the result.
  std::shared_ptr<AtkFleetInfo> preset = GetAtkFleetInfo(static_cast<int>(number) - 1);
  if (preset) preset->m_formationType = formationType;
  return preset;
}

void FormatManager::bytesReadFleets(ByteBuffer& buffer, std::int8_t drillIndex) {
  // The sign is dropped: -2 and 2 both mean drill set 2, and 0 means the player's own fleets.
  const auto magnitude = static_cast<std::int8_t>(std::abs(static_cast<int>(drillIndex)));
  // A set number that does not exist throws here, before any byte of the list is read.
  FormationMap& target = magnitude >= 1 ? drillSet(DrillFleets, magnitude) : fleets;
  ReadFormationList(buffer, target);
}

// ---- requests ----

namespace {

template <class Message>
void sendMessage(std::int16_t mainId, std::uint8_t subId, bool named, const Message& message) {
  // The writer holds the message by reference, so it has to run before the caller's message goes
  // out of scope.
  SendGameRequest(mainId, subId, named, [&](ByteBuffer& b) { ProtoBody::write(b, message); });
}

}  // namespace

void FormatManager::SendChangeAtkFleet_Req(bool mapFleet, std::int32_t fleetUid) {
  if (!mapFleet) {
    Proto::CLIENT_LOGIC_CHANGE_FORMATION message;
    message.set_index(m_curAtkFleetIndex);
    // The drill index is sent negated: set 2 goes out as -2, and the player's own fleets as 0.
    // ChangeAtkFleet_Rsp accepts either sign.
    message.set_index_drill(-drillFleetIndex);
    sendMessage(3003, 13, false, message);
    return;
  }
  const Slg& slg = Slg::instance();
  // A map fleet is changed by one of two messages, depending on the war. Outside both wars nothing
  // is sent.
  if (slg.InCorpsWar()) {
    Proto::CLIENT_LOGIC_SLG_CHANGE_FORMATION message;
    message.set_uid(fleetUid);
    message.set_formation_index(m_curAtkFleetIndex);
    sendMessage(5501, 15, false, message);
  } else if (slg.InDrillWar()) {
    Proto::CLIENT_LOGIC_SOLO_CHANGE_FORMATION message;
    message.set_uid(fleetUid);
    message.set_formation_index(m_curAtkFleetIndex);
    sendMessage(5501, 17, false, message);
  }
}

void FormatManager::SendSecondShipsConfirm(std::int32_t index, bool fill) {
  Proto::CLIENT_LOGIC_SECOND_SHIPS message;
  message.set_index(index);
  message.set_fill(fill);
  sendMessage(3003, 12, false, message);
}

void FormatManager::SendSecondShipsConfirm_Slg(std::int32_t index, bool fill, std::int32_t uid) {
  Proto::CLIENT_LOGIC_SLG_FILL_ALL_FORMATION message;
  message.set_uid(uid);
  message.set_index(index);
  message.set_fill(fill);
  sendMessage(5501, 16, false, message);
}

void FormatManager::SendSaveAtkFleet(std::int32_t formationType, const std::string& name) {
  // The lookup also refreshes the preset's ship list from the set being edited, so what gets saved
  // is the current line-up. m_curAtkFleetIndex counts from 1, so 0 finds no preset and only logs a
  // warning.
  std::shared_ptr<AtkFleetInfo> preset = GetAtkFleetInfo(m_curAtkFleetIndex, formationType);
  if (!preset) {
    KestrionDebug::LogWarning(fmt::format("save formation: no preset {}", m_curAtkFleetIndex));
    return;
  }
  Proto::CLIENT_LOGIC_SAVE_FORMATION message;
  message.set_index(preset->m_index);
  // The new name is only sent; the cached preset takes its name from the record in the reply.
  message.set_name(name);
  message.set_formation_index(preset->m_formationType);
  for (const auto& [track, shipType] : preset->m_formationDic) (*message.mutable_map())[track] = shipType;
  sendMessage(3003, 11, true, message);
}

void FormatManager::SendSaveAtkFleet(int position, const ShareMsg& share) {
  // Reads the cache directly instead of through GetAtkFleetInfo, because the ships come from the
  // share and not from the set being edited.
  std::shared_ptr<AtkFleetInfo> preset =
      position >= 0 && static_cast<std::size_t>(position) < m_atkFleetListCache.size()
          ? m_atkFleetListCache[static_cast<std::size_t>(position)]
          : nullptr;
  Proto::CLIENT_LOGIC_SAVE_FORMATION message;
  // Without a cached preset the number is worked out from the position, so position 0 is saved as
  // 1, with an empty name.
  message.set_index(preset ? preset->m_index : position + 1);
  message.set_name(preset ? preset->m_name : std::string());
  message.set_formation_index(share.deployType);
  for (const ShareShipItem& item : share.buildingShipType) (*message.mutable_map())[item.trackType] = item.shipType;
  sendMessage(3003, 11, true, message);
}

void FormatManager::SendShareAtkFleet(std::int32_t formationType, std::uint8_t chatType) {
  std::optional<ShareMsg> share = BuildShare(formationType);
  if (!share) return;
  const std::string json = share->ToJson();
  SendGameRequest(3044, 2, true, [&](ByteBuffer& b) {
    b.writeUTF(json);
    b.writeByte_(chatType);
    b.writeInt(1);
  });
}

// The body carries the track before the ship type, the reverse of the parameter order. For a drill
// set the set's number goes in front of both.
void FormatManager::sendSelectShip(std::int8_t shipType, std::int8_t track) {
  if (drillFleetIndex < 1) {
    SendGameRequest(3003, 6, true, [&](ByteBuffer& b) {
      b.writeByte(track);
      b.writeByte(shipType);
    });
    return;
  }
  SendGameRequest(3006, 34, true, [&](ByteBuffer& b) {
    b.writeByte(drillFleetIndex);
    b.writeByte(track);
    b.writeByte(shipType);
  });
}

void FormatManager::SendSlgBuyShip(std::int8_t track) {
  Proto::CLIENT_LOGIC_FALL_IN_FORMATION message;
  message.set_uid(FormationEditTarget::slgFleetUID);
  message.set_building_type(track);
  sendMessage(5501, 5, false, message);
}

void FormatManager::SendBuyShip(std::int8_t track) {
  SendGameRequest(3003, 7, true, [&](ByteBuffer& b) { b.writeByte(track); });
}

void FormatManager::BuyShip(std::int32_t presetIndex, std::int32_t cost, std::int32_t fleetUid, bool mapFleet) {
  // Having exactly the cost is enough. Nothing is deducted here, and without a player the code
  // falls through to the dialog that reports too few coins.
  if (Player::player && Player::player->Coin() >= cost) {
    if (mapFleet) {
      SendSecondShipsConfirm_Slg(presetIndex, true, fleetUid);
    } else {
      SendSecondShipsConfirm(presetIndex, true);
    }
    return;
  }
  if (hooks.popDialog) hooks.popDialog("not_enough_ucoin", false, hooks.toStoreCoin);
}

// ---- replies ----

void FormatManager::RegistNetHandler() {
  auto bind = [this](std::int16_t id, void (FormatManager::*handler)(ByteBuffer&)) {
    // The stored callback holds a plain pointer to this manager, so it may run only while the
    // manager exists.
    GeneralManager::RegistProtocal(id, [this, handler](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  };
  bind(1048, &FormatManager::FORMATION_REFRESH_RSP);
  bind(1143, &FormatManager::FORMATION_CHANGESHIP_RSP);
  bind(1144, &FormatManager::FORMATION_FINISH_RSP);
  bind(1326, &FormatManager::SaveAtkFleetInfo_Rsp);
  bind(1327, &FormatManager::ChangeAtkFleet_Rsp);
  bind(1328, &FormatManager::RefreshAkFleetInfo);
  bind(1329, &FormatManager::RefreshAtkFleetListCache);
  bind(1330, &FormatManager::ChangeAtkFleet_Slg_Rsp);
  bind(1361, &FormatManager::RefreshDrillFleetInfo);
  bind(4003, &FormatManager::SLG_UPDATE_ATK_RSP);
  bind(4004, &FormatManager::SLG_BUYSHIP_RSP);
}

void FormatManager::FORMATION_REFRESH_RSP(ByteBuffer& buffer) { bytesReadFleets(buffer, 0); }

// Everything in the reply is read before the formation, the stock and the listeners are touched,
// in that order.
void FormatManager::FORMATION_CHANGESHIP_RSP(ByteBuffer& buffer) {
  if (!succeeded(buffer)) return;
  const std::uint8_t track = buffer.readByte_();
  FormationEdit edit(heldFormation(fleets, track), buffer);
  std::vector<std::pair<std::int8_t, std::int16_t>> stock;
  // A type byte of 0 has no count after it. The second count is also absent when both types are
  // equal: 3, count, 3 is a complete block.
  const std::int8_t a = buffer.readByte();
  if (a != 0) stock.emplace_back(a, buffer.readShort());
  const std::int8_t b = buffer.readByte();
  if (b != 0 && b != a) stock.emplace_back(b, buffer.readShort());
  edit.commit();
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) {
    for (const auto& [type, count] : stock) yard->setShip(type, count);
  }
  // Sends the held formation, which by now carries the new values.
  Messenger::Broadcast(EGameEvent::E_FORMATION_CHANGESHIP_RSP, edit.held);
}

// The totals for metal and coin come first in the reply but are set only once the formation has
// been read. They replace the player's amounts rather than adding to them.
void FormatManager::FORMATION_FINISH_RSP(ByteBuffer& buffer) {
  if (!succeeded(buffer)) return;
  const std::int32_t metal = buffer.readInt();
  const std::int32_t coin = buffer.readInt();
  const std::uint8_t track = buffer.readByte_();
  FormationEdit edit(heldFormation(fleets, track), buffer);
  if (Player::player) {
    Player::player->Metal(metal);
    Player::player->Coin(coin);
  }
  edit.commit();
  Messenger::Broadcast(EGameEvent::E_FORMATION_FINISH_RSP, edit.held);
}

void FormatManager::SaveAtkFleetInfo_Rsp(ByteBuffer& buffer) {
  const auto reply = ProtoBody::read<Proto::LOGIC_CLIENT_SAVE_FORMATION_RSP>(buffer);
  // The player gets a message for success as well as for failure. Neither one ends the handler;
  // only a missing record does.
  if (PlayerView* view = playerView().For("PopWarning")) {
    view->PopWarning(reply.issuc() ? localizedKey("save_formation_success") : reply.errinfo());
  }
  if (!reply.has_atkfleetinfo()) return;
  // Record numbers count from 1, so number 3 is position 2. The event carries the position counted
  // from 0.
  const std::int32_t position = reply.atkfleetinfo().index() - 1;
  if (position < 0 || static_cast<std::size_t>(position) >= m_atkFleetListCache.size()) return;
  if (auto& preset = m_atkFleetListCache[static_cast<std::size_t>(position)]) preset->Refresh(reply.atkfleetinfo());
  Messenger::Broadcast(EGameEvent::E_RefreshAtkFleetName, position, reply.atkfleetinfo());
}

void FormatManager::ChangeAtkFleet_Rsp(ByteBuffer& buffer) {
  if (!succeeded(buffer)) return;
  const std::int8_t d = buffer.readByte();
  const auto magnitude = static_cast<std::int8_t>(std::abs(static_cast<int>(d)));
  if (magnitude >= 1) drillSet(DrillFleets, magnitude);  // fails before anything is applied
  // The stock block stands before the formations in the reply, so these two reads cannot change
  // places.
  readOwnedShips(buffer);
  bytesReadFleets(buffer, d);
  Messenger::Broadcast(EGameEvent::E_RefreshAtkFleet);
  // A true flag ends the reply. After false comes a cost, and the text is read only when that cost
  // is not 0.
  if (buffer.readBool()) return;
  const std::int32_t cost = buffer.readInt();
  if (cost == 0) return;
  offerFill(buffer.readUTF(), cost, 0, false);
}

void FormatManager::RefreshAkFleetInfo(ByteBuffer& buffer) {
  if (!succeeded(buffer)) return;
  bytesReadFleets(buffer, 0);
  Messenger::Broadcast(EGameEvent::E_RefreshAtkFleet);
}

void FormatManager::RefreshAtkFleetListCache(ByteBuffer& buffer) {
  const auto push = ProtoBody::read<Proto::LOGIC_CLIENT_REFRESH_FORMATION>(buffer);
  // The pushed list replaces the cache whole, whatever its length. Lookups elsewhere use number
  // minus 1 as the position, so they rely on the records arriving in number order from 1.
  m_atkFleetListCache.clear();
  for (const Proto::ATKFLEETINFO& record : push.atkfleetinfos()) {
    auto preset = std::make_shared<AtkFleetInfo>();
    preset->Refresh(record);
    m_atkFleetListCache.push_back(std::move(preset));
  }
}

// Reads the whole reply into locals before it touches the march. The uid read here serves only the
// fill offer; the march is found by the uid inside the fleet block.
void FormatManager::ChangeAtkFleet_Slg_Rsp(ByteBuffer& buffer) {
  if (!succeeded(buffer)) return;
  readOwnedShips(buffer);
  const std::int32_t uid = buffer.readInt();
  AtkFleet read;
  read.newAttackFleetBytesRead(buffer);
  const bool complete = buffer.readBool();
  std::int32_t cost = 0;
  std::string text;
  if (!complete) {
    cost = buffer.readInt();
    text = buffer.readUTF();
  }
  // A march that is not held is skipped, but the fill offer and the event still follow.
  if (std::shared_ptr<FleetMarch> march = Slg::instance().GetAtkFleetMarch(read.uid); march && march->slgATK) {
    march->slgATK->formationsDic = FormationMap(read.formationsDic);
    RefreshAtkModel(march);
  }
  if (!complete) offerFill(text, cost, uid, true);
  Messenger::Broadcast(EGameEvent::E_RefreshAtkFleet);
}

void FormatManager::RefreshDrillFleetInfo(ByteBuffer& buffer) {
  if (!succeeded(buffer)) return;
  const std::int8_t set = buffer.readByte();
  const std::uint8_t track = buffer.readByte_();
  // The set number is used with its sign here, so 0 or a negative number throws, as does a track
  // with no formation in that set.
  FormationEdit edit(heldFormation(drillSet(DrillFleets, set), track), buffer);
  edit.commit();
  // Shares its event with the player's own ship change, so listeners must not assume the formation
  // belongs to the player's own fleets.
  Messenger::Broadcast(EGameEvent::E_FORMATION_CHANGESHIP_RSP, edit.held);
}

// The buffer holds the message first and the fleet block right after it, so the message must be
// read in full before the fleet.
void FormatManager::SLG_UPDATE_ATK_RSP(ByteBuffer& buffer) {
  const auto reply = ProtoBody::read<Proto::LOGIC_CLIENT_UPDATE_FORMATION_SHIP_TYPE>(buffer);
  if (!succeeded(reply.result_info())) return;
  AtkFleet read;
  read.newAttackFleetBytesRead(buffer);
  Slg& slg = Slg::instance();
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  // A ship type is its low eight bits; zero there is no ship type.
  const auto lastShipType = static_cast<std::int8_t>(reply.lastship_type());
  const auto shipType = static_cast<std::int8_t>(reply.ship_type());
  // The counts for the old and the new ship are set as totals in the yard. In a drill war both are
  // left alone.
  if (lastShipType != 0 && !slg.InDrillWar() && yard) {
    yard->setShip(lastShipType, static_cast<std::int16_t>(reply.lastship_count()));
  }
  slg.EnergyCount(reply.energy());
  if (shipType != 0 && !slg.InDrillWar()) {
    if (yard) yard->setShip(shipType, static_cast<std::int16_t>(reply.ship_count()));
    if (hooks.playSound) hooks.playSound("SE_switch_stargate");
  }
  const auto track = static_cast<std::uint8_t>(reply.building_type());
  std::shared_ptr<Formation> formation = findIn(read.formationsDic, track);
  RefreshAtkModel(slg.GetAtkFleetMarch(read.uid));
  // Replaces this one track only; the fleet's other formations stay as they are.
  if (std::shared_ptr<AtkFleet> own = slg.GetAtkFleet(read.uid)) own->formationsDic.insert_or_assign(track, formation);
  Messenger::Broadcast(EGameEvent::E_SLG_SETATTACKFLEET_RSP, formation);
}

void FormatManager::SLG_BUYSHIP_RSP(ByteBuffer& buffer) {
  const auto reply = ProtoBody::read<Proto::LOGIC_CLIENT_FALL_IN_FORMATION>(buffer);
  if (!succeeded(reply.result_info())) return;
  AtkFleet read;
  read.newAttackFleetBytesRead(buffer);
  // Money is set before the march is looked up, so the new totals hold even when the handler
  // returns early for want of a march.
  if (Player::player) {
    Player::player->Metal(reply.metal());
    Player::player->Coin(reply.coin());
  }
  Slg& slg = Slg::instance();
  std::shared_ptr<FleetMarch> march = slg.GetAtkFleetMarch(read.uid);
  if (!march || !march->slgATK) return;
  // The march takes over the whole map of formations, while the fleet found by uid below has just
  // the one track replaced.
  march->slgATK->formationsDic = FormationMap(read.formationsDic);
  RefreshAtkModel(march);
  const auto track = static_cast<std::uint8_t>(reply.building_type());
  std::shared_ptr<Formation> formation = findIn(march->slgATK->formationsDic, track);
  if (std::shared_ptr<AtkFleet> own = slg.GetAtkFleet(read.uid)) own->formationsDic.insert_or_assign(track, formation);
  Messenger::Broadcast(EGameEvent::E_SLG_BUYSHIP_RSP, formation);
}

void FormatManager::readOwnedShips(ByteBuffer& buffer) {
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) {
    // The false argument is the same in both branches. Without a yard a temporary one reads the
    // block, so the bytes after it are still read from the right place.
    yard->BytesReadShips(buffer, false);
  } else {
    ShipFactoryManager().BytesReadShips(buffer, false);
  }
}

// The callback copies the cost and the target but looks the manager up again by name.
void FormatManager::offerFill(const std::string& text, std::int32_t cost, std::int32_t fleetUid, bool mapFleet) {
  if (!hooks.popDialog) return;
  // The manager may be gone (back at login) when the dialog is confirmed.
  hooks.popDialog(text, true, [cost, fleetUid, mapFleet] {
    // The preset number is taken when the player confirms, not when the offer was made, so a
    // preset chosen in between is the one filled.
    if (FormatManager* self = Find()) self->BuyShip(self->m_curAtkFleetIndex, cost, fleetUid, mapFleet);
  });
}

bool InstallFormatManager() {
  const bool registered = GeneralManager::SetFactory("FormatManager", [] { return std::make_unique<FormatManager>(); });
  // Drill index 0 sends the snapshot's list to the player's own fleets.
  snapshotSections().attackFleets = [](ByteBuffer& buffer) {
    if (FormatManager* manager = FormatManager::Find()) {
      manager->bytesReadFleets(buffer, 0);
    } else {
      // Read all the same, so the sections after it stay aligned.
      FormationMap scratch;
      ReadFormationList(buffer, scratch);
    }
  };
  // Lets the yard count the units placed in formations without knowing this manager. Empty slots
  // are skipped, and with no manager the total is 0.
  ShipFactoryManager::formationsPopulation = [] {
    std::int32_t total = 0;
    if (FormatManager* manager = FormatManager::Find()) {
      for (const auto& [track, formation] : manager->Fleets()) {
        if (formation) total += getTotalUnitsPop(*formation);
      }
    }
    return total;
  };
  return registered;
}

CORVANE_HOOK_TABLE(FormatManager::Hooks, "FormatManager::hooks", FormatManager::hooks, popDialog, toStoreCoin, playSound, corpsName);
