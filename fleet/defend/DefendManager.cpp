/*
 * Carries defence layouts between the editor and the server and installs the editor's links into
 * the rest of the game. The senders collect the live units and their local positions into byte
 * bodies or protobuf messages; the reply handlers, bound in RegistNetHandler, read the answers,
 * update the player's stations, ships, guards and cached named layouts, and broadcast an event
 * where the screen has to follow. Static state joins requests to replies, above all the station
 * uid of the last layout switch. EnterEditMode is the common way a tapped unit becomes the
 * selected one, and InstallDefendManager makes it reachable for units and refineries.
 */
#include "fleet/defend/DefendManager.h"

#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"
#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineryScene.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "battle/session/BattleManager.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "battle/units/FleetServices.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEditShape.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendEdit_View.h"
#include "fleet/defend/OverLapWarning.h"
#include "fleet/defend/OwnedUnitLists.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/ProtoBody.h"
#include "fleet/defend/StationLayoutReaders.h"
#include "fleet/defend/WireValues.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/fleets/CombatUnit.h"
#include "proto/saveColoFormation.pb.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "fleet/defend/UnitRow.h"

using Corvane::Net::ByteBuffer;

namespace {

// Layout positions are relative to the unit's parent, not to the world, in both the saved and the
// shared form.
plat::Vector3 localPosition(const plat::Component& unit) { return unit.transform().localPosition(); }

void noticeWarning(const std::string& text) {
  if (DefendManager::notices.warning) DefendManager::notices.warning(text);
}

// The live objects of a list, in order.
template <class T>
std::vector<T*> live(const std::vector<plat::Ref<T>>& list) {
  // Destroyed units drop out here, so callers count and write from this result and not from the
  // original list. The plain pointers are for use at once, not for keeping.
  std::vector<T*> out;
  for (const auto& ref : list) {
    if (T* unit = ref.get()) out.push_back(unit);
  }
  return out;
}

// The layout body from its refinery count on; updates the station's records to
// what is written. False, with nothing written or changed, when a count does not
// fit its field.
bool writeLayout(ByteBuffer& b, ColonizeStation& station, const DefendUnitLists& units) {
  // The lists are filtered once up front, so that the counts written below agree with the entries
  // that follow them.
  const auto refines = live(units.refines);
  const auto ships = live(units.ships);
  const auto guards = live(units.guards);
  // The refinery count travels in a signed byte and the other two in signed shorts: 127 refineries
  // pass and 128 are refused, and the limit for ships and for guards is 32767. Tested before the
  // first write, so a refusal leaves the station's records alone.
  if (refines.size() > static_cast<std::size_t>(std::numeric_limits<std::int8_t>::max()) ||
      ships.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) ||
      guards.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    plat::log::warning(fmt::format("defence layout too large to save: {} refineries, {} ships, {} guards",
                                   refines.size(), ships.size(), guards.size()));
    return false;
  }
  b.writeByte(static_cast<std::int8_t>(refines.size()));
  for (RefineBehaviour* refine : refines) {
    refine->gameObject().setTag("TAG_BLD");
    const plat::Vector3 p = localPosition(*refine);
    // A refinery without a record is still written, with type 0, because the count already
    // includes it.
    std::int8_t type = 0;
    if (refine->m_refine) {
      refine->m_refine->positionX = p.x;
      refine->m_refine->positionY = p.y;
      refine->m_refine->positionZ = p.z;
      type = refine->m_refine->type;
    }
    b.writeByte(type);
    b.writeFloat(p.x);
    b.writeFloat(p.y);
    b.writeFloat(p.z);
    if (DUIAdapter* bar = refine->refinebar.get()) bar->gameObject().SetActive(false);
  }
  b.writeShort(static_cast<std::int16_t>(ships.size()));
  // The station's fleet list is rebuilt from the ships placed in the scene, so a ship removed in
  // the editor disappears from it too.
  station.fleets.clear();
  for (ShipBehaviour* ship : ships) {
    const plat::Vector3 p = localPosition(*ship);
    auto unit = ship->formationUnit;
    // A ship without a unit gets a fresh one, which is both written and kept in the station, so
    // count and entries stay equal.
    if (!unit) unit = std::make_shared<CombatUnit>();
    unit->Position = p;
    station.fleets.push_back(unit);
    auto row = rowOf<Ship>(*ship);
    b.writeInt(unit->uid);
    // The type of the ship's own row goes first; the unit's type is used only when the object has
    // no row.
    b.writeByte(row ? row->type : unit->ShipType());
    b.writeFloat(p.x);
    b.writeFloat(p.y);
    b.writeFloat(p.z);
  }
  station.guards.clear();
  b.writeShort(static_cast<std::int16_t>(guards.size()));
  for (GuardBehaviour* guard : guards) {
    const plat::Vector3 p = localPosition(*guard);
    auto row = rowOf<OwnedGuard>(*guard);
    // A guard without a row is written with uid 0 to keep the count right, but is not added to the
    // station's list, which can therefore be shorter than the count sent.
    b.writeInt(row ? row->uid : 0);
    b.writeFloat(p.x);
    b.writeFloat(p.y);
    b.writeFloat(p.z);
    if (row) {
      row->positionX = p.x;
      row->positionY = p.y;
      row->positionZ = p.z;
      station.guards.push_back(row);
    }
  }
  // Empty slots are written as index 0 and uid 0 because the size sent counts them; skipping one
  // would shift what follows for the reader.
  b.writeInt(static_cast<std::int32_t>(station.forts->size()));
  for (const auto& fort : station.forts->values()) {
    b.writeByte(fort ? fort->index : std::int8_t{0});
    b.writeInt(fort ? fort->uid : 0);
  }
  // Comes last, after the fleet and guard lists have been rebuilt, so the population is not worked
  // out from the old ones.
  station.RefreshPopNum();
  return true;
}

// Writes the body into a scratch buffer first, so that a refused body sends nothing.
bool sendBody(std::int16_t mainId, std::uint8_t subId, const std::function<bool(ByteBuffer&)>& write) {
  // A writer may put leading fields into the buffer before its layout is refused; those bytes are
  // then dropped together with the scratch buffer.
  ByteBuffer scratch;
  if (!write(scratch)) return false;
  const auto& bytes = scratch.byteArry();
  std::vector<std::uint8_t> body(bytes.begin(), bytes.end());
  SendGameRequest(mainId, subId, true, [&body](ByteBuffer& b) { b.writeBytes(body); });
  return true;
}

// The field order uid, type, x, y, z is the wire order and must not be changed on this side alone.
void writeUnitFields(ByteBuffer& b, std::int32_t uid, std::int8_t type, const plat::Vector3& p) {
  b.writeInt(uid);
  b.writeByte(type);
  b.writeFloat(p.x);
  b.writeFloat(p.y);
  b.writeFloat(p.z);
}

// Gives 0 when no station is in view, and that 0 is sent as the station's uid.
std::int32_t currentUid() {
  auto station = DefendManager::CurrentStation();
  return station ? station->uid : 0;
}

void sendUnit(std::uint8_t subId, const CombatUnit& unit) {
  const std::int32_t station = currentUid();
  // The writer captures local variables by reference, so it works only while this call is still
  // running; it must not be stored for later.
  SendGameRequest(DefendManager::COLONIZE_ALL_REQ, subId, false, [&](ByteBuffer& b) {
    b.writeInt(station);
    writeUnitFields(b, unit.uid, unit.ShipType(), unit.Position);
  });
}

bool failed(const Proto::ResultInfo& result) { return !result.is_success(); }

}  // namespace

// Null both when no station model is current and when the model has no station, so a caller needs
// one test for the two cases.
std::shared_ptr<ColonizeStation> DefendManager::CurrentStation() {
  ColonizeShipBehaviour* current = ColonizeShipBehaviour::current.get();
  return current ? current->colonizeStation : nullptr;
}

// Returns the static state to its starting values. notices goes back to the default set and the
// list readers to the service ones, while fightUnits becomes empty and has to be installed again
// before a shared layout can be saved.
void DefendManager::Reset() {
  m_colFormationInfoListCache.clear();
  m_curColFormationIndex = 0;
  isAttack = false;
  isTurret = false;
  attackStation.reset();
  defendStation.reset();
  shareColoMsg.reset();
  fightUnits = nullptr;
  lastChangeStationUid = 0;
  notices = DefaultNotices();
  readGuardList = &ReadGuardListIntoService;
  readFortList = &ReadFortListIntoService;
}

DefendManager::Notices DefendManager::DefaultNotices() {
  using Corvane::UI::UITopManager;
  Notices n;
  n.warning = [](const std::string& text) { UITopManager::popWarning(text, {}, true); };
  n.success = [](const std::string& text) { UITopManager::PopSucess(text); };
  // The two callbacks change places: this hook takes confirm before cancel, while popDialog is
  // given cancel before confirm. Passing them straight through would swap the buttons' effects.
  n.dialog = [](const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    UITopManager::popDialog(text, std::move(cancel), std::move(confirm), true);
  };
  // toStoreCoin is not among these defaults, so the dialog in TryFillShip leads nowhere on confirm
  // until that entry is installed.
  n.openTurretFactory = [] {
    if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::TurretFactory);
  };
  n.corpsName = &CorpsManager::MyCorpsName;
  return n;
}

// Holds the same five ids as the table in RegistNetHandler; a new reply has to be entered in both.
const std::vector<std::int16_t>& DefendManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {DEFEND_EDIT_ADD_RSP, ChangeColFormation_Rsp, FillShip_Rsp,
                                                SaveColFormation_Rsp, RefreshColFormationInfo};
  return ids;
}

void DefendManager::RegistNetHandler() {
  struct Entry {
    std::int16_t id;
    void (*handler)(ByteBuffer&);
  };
  static const Entry entries[] = {{DEFEND_EDIT_ADD_RSP, &OnDefendEditAdd},
                                  {ChangeColFormation_Rsp, &OnChangeColFormation},
                                  {FillShip_Rsp, &OnFillShip},
                                  {SaveColFormation_Rsp, &OnSaveColFormation},
                                  {RefreshColFormationInfo, &OnRefreshColFormationInfo}};
  for (const Entry& e : entries) {
    // The handler's pointer is copied into the callback; the message id that arrives with it is
    // ignored, since each id has its own handler.
    GeneralManager::RegistProtocal(e.id, [handler = e.handler](std::int16_t, ByteBuffer& b) { handler(b); });
  }
}

// The body is the ship state, the station uid and then the layout. True means the request was
// handed over, not that the server accepted it; by then the station's own records already hold the
// new layout.
bool DefendManager::SendSaveDefendDeployment(const DefendUnitLists& units, std::int32_t shipState) {
  auto station = CurrentStation();
  if (!station) {
    plat::log::warning("layout save without a colonize ship in view");
    return false;
  }
  return sendBody(COLONIZE_ALL_REQ, SUB_SAVE_DEPLOYMENT, [&](ByteBuffer& b) {
    b.writeInt(shipState);
    b.writeInt(station->uid);
    return writeLayout(b, *station, units);
  });
}

// Works on the model passed in and not on the one in view. The body differs from the normal save
// by its leading fields: the attack flag, the number 1 and the station uid come before the same
// layout.
bool DefendManager::SendSaveEditorPanel(ColonizeShipBehaviour& colonizeShip, const DefendUnitLists& units) {
  auto station = colonizeShip.colonizeStation;
  if (!station) {
    plat::log::warning("drill layout save without a station");
    return false;
  }
  return sendBody(BATTLE_ALL, SUB_SAVE_EDITOR_PANEL, [&](ByteBuffer& b) {
    b.writeBool(isAttack);
    b.writeInt(1);
    b.writeInt(station->uid);
    return writeLayout(b, *station, units);
  });
}

void DefendManager::sendAddShip(const CombatUnit& unit) { sendUnit(SUB_ADD_SHIP, unit); }

void DefendManager::sendRefreshShip(const CombatUnit& unit) { sendUnit(SUB_REFRESH_SHIP, unit); }

// Unlike a ship, the refinery is sent without a uid of its own, just the station, the type and the
// position.
void DefendManager::sendAddBuilding(std::int8_t type, const plat::Vector3& pos) {
  const std::int32_t station = currentUid();
  SendGameRequest(COLONIZE_ALL_REQ, SUB_ADD_BUILDING, false, [&](ByteBuffer& b) {
    b.writeInt(station);
    b.writeByte(type);
    b.writeFloat(pos.x);
    b.writeFloat(pos.y);
    b.writeFloat(pos.z);
  });
}

void DefendManager::RemoveDefendShip(std::int32_t colonizeUid, std::int32_t formatUnitUid) {
  SendGameRequest(COLONIZE_ALL_REQ, SUB_REMOVE_SHIP, false, [&](ByteBuffer& b) {
    b.writeInt(colonizeUid);
    b.writeInt(formatUnitUid);
  });
}

void DefendManager::SendChangeColonize(std::int32_t shipUid, bool ischangeDefend) {
  SendGameRequest(COLONIZE_ALL_REQ, SUB_CHANGE_COLONIZE, false, [&](ByteBuffer& b) {
    b.writeInt(shipUid);
    b.writeBool(ischangeDefend);
  });
}

void DefendManager::SendChangeColFormation_Req(std::int32_t index, std::int32_t uid) {
  Proto::CLIENT_LOGIC_CHANGE_COLO_FORMATION m;
  m.set_colo_uid(uid);
  m.set_index(index);
  m.set_exercise(BattleManager::isDrill);
  // Kept for OnChangeColFormation, which finds the station to update by this uid and not by
  // anything in the reply.
  lastChangeStationUid = uid;
  SendGameRequest(COLONIZE_ALL_REQ, ChangeColFormation_Req, true, [&](ByteBuffer& b) { fleet_wire::WriteSized(b, m); });
}

void DefendManager::FillShip_Req(std::int32_t index, std::int32_t uid, bool fill) {
  Proto::CLIENT_LOGIC_FILL_ALL_COLO_FORMATION m;
  m.set_uid(uid);
  m.set_index(index);
  m.set_fill(fill);
  SendGameRequest(COLONIZE_ALL_REQ, FillShip_Req_Sub, true, [&](ByteBuffer& b) { fleet_wire::WriteSized(b, m); });
}

// Stores the placed units under a slot index and a name. Along the way it writes the current
// positions into the live records, but unlike writeLayout it does not rebuild the station's fleet
// and guard lists.
void DefendManager::SaveColFormation_Req(std::int32_t index, const std::string& name, const DefendUnitLists& units) {
  auto station = CurrentStation();
  if (!station) {
    plat::log::warning("named layout save without a colonize ship in view");
    return;
  }
  Proto::CLIENT_LOGIC_SAVE_COLO_FORMATION m;
  m.set_index(index);
  m.set_name(name);
  m.set_colo_type(station->type);
  for (ShipBehaviour* ship : live(units.ships)) {
    const plat::Vector3 p = localPosition(*ship);
    // The message owns the entry that add returns, so it is filled in place and never freed here.
    Proto::DefendObjPosInfo* info = m.add_ship_pos_info();
    // A ship without a unit still takes up an entry, which then carries a position but neither uid
    // nor type.
    if (ship->formationUnit) {
      ship->formationUnit->Position = p;
      info->set_uid(ship->formationUnit->uid);
      info->set_type(ship->formationUnit->ShipType());
    }
    info->set_x(p.x);
    info->set_y(p.y);
    info->set_z(p.z);
  }
  for (RefineBehaviour* refine : live(units.refines)) {
    const plat::Vector3 p = localPosition(*refine);
    Proto::DefendObjPosInfo* info = m.add_refine_pos_info();
    if (refine->m_refine) {
      refine->m_refine->positionX = p.x;
      refine->m_refine->positionY = p.y;
      refine->m_refine->positionZ = p.z;
      info->set_type(refine->m_refine->type);
    }
    info->set_x(p.x);
    info->set_y(p.y);
    info->set_z(p.z);
  }
  for (const auto& fort : station->forts->values()) {
    // Empty slots can be left out here, because a repeated protobuf field carries its own length;
    // writeLayout has to fill them in instead.
    if (!fort) continue;
    Proto::DefendFortPosInfo* info = m.add_fort_pos_info();
    info->set_index(fort->index);
    info->set_uid(fort->uid);
    info->set_sid(fort->sid);
  }
  for (GuardBehaviour* guard : live(units.guards)) {
    const plat::Vector3 p = localPosition(*guard);
    Proto::DefendObj* info = m.add_guard_pos_info();
    // Without a row the entry carries the position alone.
    if (auto row = rowOf<OwnedGuard>(*guard)) {
      row->positionX = p.x;
      row->positionY = p.y;
      row->positionZ = p.z;
      info->set_uid(row->uid);
      info->set_sid(row->sid);
    }
    info->set_x(p.x);
    info->set_y(p.y);
    info->set_z(p.z);
  }
  m.set_colo_uid(station->uid);
  SendGameRequest(COLONIZE_ALL_REQ, SaveColFormation_Req_Sub, true, [&](ByteBuffer& b) { fleet_wire::WriteSized(b, m); });
}

void DefendManager::SaveSharedColFormation(std::int32_t index, const std::string& name) {
  // Two things can be missing, the provider itself or its answer, and both end up as an empty
  // optional.
  const std::optional<FightUnitLists> units = fightUnits ? fightUnits() : std::nullopt;
  if (!units) {
    // Saving without them would overwrite the slot with an empty layout.
    plat::log::warning("shared layout save without the fighting units of the colonize ship in view");
    return;
  }
  // The braces fill the lists by position, ships, refineries, guards, so this order has to follow
  // the members of DefendUnitLists.
  SaveColFormation_Req(index, name, {units->ships, units->refines, units->guards});
}

// Builds the shared picture of the layout by reading only: unlike the save paths it leaves
// positions in the records untouched. Without a station in view the message has no station sid and
// no turrets, but the passed units are still included.
ShareColoMsg DefendManager::BuildShareColoMsg(std::int32_t shipState, std::int16_t skinSid, const DefendUnitLists& units) {
  ShareColoMsg msg;
  msg.shipState = shipState;
  msg.skinSid = skinSid;
  auto station = CurrentStation();
  if (station) msg.coloSid = station->sid;
  if (Player::player) {
    msg.playerName = Player::player->roleName;
    msg.rank = Player::player->HonorSid();
  }
  std::string corps = notices.corpsName ? notices.corpsName() : std::string();
  // A player without a corps is shown with the localized "No_Corps" text instead of an empty name.
  msg.corpsName = corps.empty() ? plat::ui::Localization::Get("No_Corps") : corps;
  for (ShipBehaviour* ship : live(units.ships)) {
    const plat::Vector3 p = localPosition(*ship);
    ShipUnit u{.x = p.x, .y = p.y, .z = p.z};
    // The uid comes from the formation unit, the sid and levels from the ship's row; where one of
    // them is missing, its fields keep their defaults.
    if (ship->formationUnit) u.uid = ship->formationUnit->uid;
    if (auto row = rowOf<Ship>(*ship)) {
      u.sid = row->sid;
      u.shipLevel = row->equipLevel;
      u.modelLevel = row->modelLevel();
    }
    msg.shipUnits.push_back(u);
  }
  for (RefineBehaviour* refine : live(units.refines)) {
    const plat::Vector3 p = localPosition(*refine);
    // A refinery without a record is shared with sid 0.
    msg.buildUnits.push_back({.x = p.x, .y = p.y, .z = p.z, .sid = refine->m_refine ? refine->m_refine->sid : std::int16_t{0}});
  }
  for (GuardBehaviour* guard : live(units.guards)) {
    const plat::Vector3 p = localPosition(*guard);
    GuardUnit u{.x = p.x, .y = p.y, .z = p.z};
    if (auto row = rowOf<OwnedGuard>(*guard)) {
      u.sid = row->sid;
      u.uid = row->uid;
    }
    msg.guardUnits.push_back(u);
  }
  if (station) {
    for (const auto& fort : station->forts->values()) {
      if (fort) msg.turretUnits.push_back({.uid = fort->uid, .index = fort->index, .sid = fort->sid});
    }
  }
  return msg;
}

void DefendManager::SendShareCol(std::int32_t shipState, std::int16_t skinSid, std::uint8_t index,
                                 const DefendUnitLists& units) {
  // The text is complete before the request starts; the body is that text, then the index byte,
  // then the kind number.
  const std::string json = BuildShareColoMsg(shipState, skinSid, units).ToJson();
  SendGameRequest(SEND_SHARE_RESULT, SUB_SHARE, true, [&](ByteBuffer& b) {
    b.writeUTF(json);
    b.writeByte_(index);
    b.writeInt(kShareKindLayout);
  });
}

// An exact match is enough: 500 coins pay a cost of 500, while a cost of 501 brings up the store
// dialog. Without a player the dialog appears as well. Slot and station are read when this runs,
// which after a layout switch means when the player confirms.
void DefendManager::TryFillShip(std::int32_t cost) {
  if (Player::player && Player::player->Coin() >= cost) {
    FillShip_Req(m_curColFormationIndex, currentUid(), true);
    return;
  }
  Confirm(plat::ui::Localization::Get("not_enough_ucoin"), [] {
    if (notices.toStoreCoin) notices.toStoreCoin();
  });
}

void DefendManager::Confirm(const std::string& text, std::function<void()> confirm) {
  // Cancel is left empty, so declining does nothing. With no dialog installed, the confirm action
  // is dropped and not run.
  if (notices.dialog) notices.dialog(text, std::move(confirm), {});
}

// Index and type together name a layout, as the same index can occur for several station types.
// The pointer leads into the cache and is valid only until the next refresh reply or Reset, so
// look it up again instead of keeping it.
const ColFormationInfo* DefendManager::GetColFormationInfo(std::int32_t index, std::int32_t type) {
  for (const ColFormationInfo& info : m_colFormationInfoListCache) {
    if (info.m_type == type && info.m_index == index) return &info;
  }
  return nullptr;
}

// The reads must follow the order of the reply. After a failure flag come a text and the station
// list; then in both cases come the ships, the guards and the turrets.
void DefendManager::OnDefendEditAdd(ByteBuffer& b) {
  const bool success = b.readBool();
  if (!success) {
    const std::string text = b.readUTF();
    if (Player::player) {
      // A refused edit brings the station list with it, so the player's stations are replaced
      // before the warning is shown.
      auto list = Player::player->bytesReadColonizeStationList(b, false);
      Player::player->ColonizeStationList(list);
    }
    if (notices.warning) notices.warning(plat::ui::Localization::Get(text));
  }
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) yard->BytesReadShips(b, false);
  // Both readers are needed or neither runs: the turret list lies behind the guard list in the
  // buffer and cannot be reached without reading that first.
  if (!readGuardList || !readFortList) {
    plat::log::warning("defence units reply: no guard or turret list reader installed");
  } else {
    readGuardList(b);
    readFortList(b);
  }
  // Sent after a refusal as well, so that listeners also take up the lists that came with it.
  Messenger::Broadcast(EGameEvent::E_ADDDEFEND_EDIT);
}

void DefendManager::ReadGuardListIntoService(ByteBuffer& b) {
  // The list is read even when no guard service exists, because the buffer has to move past it to
  // the turret list.
  auto guards = owned_lists::ReadGuardList(b);
  if (GuardManager* service = GuardManager::Find()) service->GuardList() = std::move(guards);
}

void DefendManager::ReadFortListIntoService(ByteBuffer& b) {
  auto forts = owned_lists::ReadFortList(b);
  if (TurretManager* service = TurretManager::Find()) service->FortList() = std::move(forts);
}

// Handles the answer to a layout switch by its state. Above 2 is a refusal and 2 offers the turret
// factory, both without touching the layout; 0 applies it with a success note, and 1 applies it
// and then offers to fill up the ships for a cost.
void DefendManager::OnChangeColFormation(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION>(b, "ChangeColFormation_Rsp");
  if (m.state() == 2) {
    Confirm(m.tip(), [] {
      if (notices.openTurretFactory) notices.openTurretFactory();
    });
    return;
  }
  // A negative state is applied like 0, without a note.
  if (m.state() > 2) {
    noticeWarning(m.tip());
    return;
  }
  // The station of the last request is preferred, since the player may be looking at another one
  // by now; the station in view is only the fallback.
  std::shared_ptr<ColonizeStation> station =
      Player::player ? Player::player->getColonizeStationByUID(lastChangeStationUid) : nullptr;
  auto inView = CurrentStation();
  if (!station) station = inView;
  if (!station) {
    plat::log::warning("layout switch reply without its station");
    return;
  }
  // The remaining ships and guards, read whole before anything changes.
  auto tables = SampleFactoryComponent::Tables();
  auto ships = std::make_shared<ShipFactoryManager::ShipMap>();
  for (const Proto::RemainShip& r : m.remainships()) {
    const auto sid = fleet_wire::RowId(r.sid(), "remaining ship");
    // An entry whose sid gives no ship is logged and skipped, and the remaining entries still
    // count.
    auto ship = tables && sid ? tables->shipSample.getInstance(*sid) : nullptr;
    if (!ship) {
      KestrionDebug::Log(fmt::format("ship is null ,sid:{}", r.sid()));
      continue;
    }
    ship->Count(fleet_wire::Held<std::int16_t>(r.count(), "remaining ship count"));
    ship->modelLevel(fleet_wire::Held<std::uint8_t>(r.modellevel(), "remaining ship model level"));
    ships->emplace(ship->type, ship);
  }
  GuardManager::Guards guards;
  for (const Proto::RemainGuard& r : m.remainguards()) {
    const auto sid = fleet_wire::RowId(r.sid(), "remaining guard");
    auto guard = sid ? MakeOwnedGuard(*sid) : nullptr;
    if (!guard) {
      KestrionDebug::Log(fmt::format("guard is null ,sid:{}", r.sid()));
      continue;
    }
    guard->uid = r.uid();
    guards.push_back(guard);
  }
  // The station is changed first, and a failure here leaves the yard and the guard list as they
  // were.
  if (!BytesReadDefendViewByProto(*station, m)) return;
  // Ships and guards are replaced as whole lists, not merged, so anything the reply does not name
  // is gone afterwards.
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) yard->ReplaceShips(ships);
  if (GuardManager* guardService = GuardManager::Find()) guardService->GuardList() = std::move(guards);
  // Compares the objects themselves: the stage is redrawn only if the changed station is the one
  // on screen.
  if (station == inView) Messenger::Broadcast(EGameEvent::E_RefreshDefendStage);
  if (m.state() == 0) {
    if (notices.success) notices.success(m.tip());
  } else if (m.state() == 1) {
    // Copied out of the message because the dialog's answer comes after this function, and with it
    // the message, has ended.
    const std::int32_t cost = m.cost();
    Confirm(m.tip(), [cost] { TryFillShip(cost); });
  }
}

void DefendManager::OnFillShip(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_FILL_ALL_COLO_FORMATION>(b, "FillShip_Rsp");
  if (failed(m.result_info())) {
    noticeWarning(m.result_info().err_info());
    return;
  }
  // This reply names its station, so no remembered uid is needed, unlike after a layout switch.
  auto station = Player::player ? Player::player->getColonizeStationByUID(m.colo_uid()) : nullptr;
  if (!station) {
    plat::log::warning(fmt::format("fill reply for station {}, which the player does not hold", m.colo_uid()));
    return;
  }
  // If the fleets cannot be read, neither the redraw nor the success note follows.
  if (!BytesReadFleetsByProto(*station, m)) return;
  Messenger::Broadcast(EGameEvent::E_RefreshDefendStage);
  // The err_info text also serves as the message on success.
  if (notices.success) notices.success(m.result_info().err_info());
}

void DefendManager::OnSaveColFormation(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_SAVE_COLO_FORMATION>(b, "SaveColFormation_Rsp");
  if (failed(m.result_info())) {
    noticeWarning(m.result_info().err_info());
    return;
  }
  const Proto::ColoFormationInfo& saved = m.colo_formation_info();
  // Only the name of an entry already in the cache changes, and only when both index and type
  // match. A layout that is not cached is not added here; that takes a refresh reply.
  for (ColFormationInfo& info : m_colFormationInfoListCache) {
    if (info.m_index == saved.index() && info.m_type == saved.colo_type()) info.m_name = saved.name();
  }
  if (notices.success) notices.success(m.result_info().err_info());
  Messenger::Broadcast(EGameEvent::E_SaveColFormationRsp);
}

void DefendManager::OnRefreshColFormationInfo(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_REFRESH_COLO_FORMATION>(b, "RefreshColFormationInfo");
  // The new list is built completely and then moved over the old one, which ends the validity of
  // pointers from GetColFormationInfo.
  std::vector<ColFormationInfo> list;
  for (const Proto::ColoFormationInfo& info : m.colo_formation_info()) list.emplace_back(info);
  m_colFormationInfoListCache = std::move(list);
}

// Makes a unit the selected one. From here on the panel's Update finds edit mode and a selected
// unit, and places the edit buttons beside it.
void DefendManager::EnterEditMode(plat::GameObject& target, bool canDel) {
  // Cancels while selectUnit still names the earlier unit; after the assignment below it could no
  // longer be told which one to put back.
  if (DefendEditBehaviour::selectUnit) DefendEdit_Model::Cancel();
  DefendEdit_Model::EditModeIndex(DefendEdit_Model::EDIT_MODE);
  DefendEditBehaviour::clearUnitMark();
  DefendEditBehaviour::selectUnit = target;
  DefendEdit_Model::CanDel(canDel);
}

// The shared steps come first, so the earlier selection is cancelled before this ship's info
// appears.
void DefendManager::EnterEditMode(ShipBehaviour& ship) {
  EnterEditMode(ship.gameObject(), true);
  ship.setShipInfoVisible(true);
}

void DefendManager::EnterEditMode(GuardBehaviour& guard) {
  EnterEditMode(guard.gameObject(), true);
  guard.setGuardInfoVisible(true);
}

// A refinery can be moved but not deleted, hence false, and no info is switched on for it.
void DefendManager::EnterEditMode(RefineBehaviour& refine) { EnterEditMode(refine.gameObject(), false); }

// Installs the services and hooks and then the manager's factory, whose result is returned. The
// hooks read the editor's state when called, so they may be installed before a panel exists.
bool InstallDefendManager() {
  InstallGuardManager();
  InstallTurretManager();
  FleetServices& services = fleetServices();
  services.inDefendEditMode = [] { return DefendEdit_View::inDefendEditMode; };
  // A station slot's tap acts only outside a battle state and while the editor is closed.
  BuildingBaseBehaviour::tapAllowed = [] {
    return BattleManager::sceneState == BattleState::BATTLE_END && !DefendEdit_View::inDefendEditMode;
  };
  services.editModeIndex = [] { return DefendEdit_Model::EditModeIndex(); };
  services.enterEditMode = [](ArmerBehavior& unit) {
    // The unit's real type picks the overload; a unit that is neither a ship nor a guard is
    // ignored.
    if (auto* ship = dynamic_cast<ShipBehaviour*>(&unit)) {
      DefendManager::EnterEditMode(*ship);
    } else if (auto* guard = dynamic_cast<GuardBehaviour*>(&unit)) {
      DefendManager::EnterEditMode(*guard);
    }
  };
  // The refinery objects and the refinery screen read the current station model's editor.
  RefineryScene& refinery = RefineryScene::hooks();
  // Hands out the editor's own list and not a copy, so changes by the caller reach the editor.
  // Null when the model, its editing shape or the editor is absent; fetch it again for each use,
  // as it belongs to the current model.
  refinery.placedRefineries = []() -> std::vector<plat::Ref<RefineBehaviour>>* {
    ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get();
    auto* shape = model ? dynamic_cast<DefendEditShape*>(model->defendEdit.get()) : nullptr;
    DefendEditBehaviour* editor = shape ? shape->Editor() : nullptr;
    return editor ? &editor->BuildUnits : nullptr;
  };
  refinery.defendEditShown = [] { return DefendEdit_View::inDefendEditMode; };
  refinery.editModeIndex = [] { return DefendEdit_Model::EditModeIndex(); };
  refinery.enterEditMode = [](RefineBehaviour& unit) { DefendManager::EnterEditMode(unit); };
  services.addOverLapWarning = [](plat::GameObject& unit) {
    // The test keeps repeated calls from stacking several warnings on one unit.
    if (!unit.GetComponent<OverLapWarning>()) unit.AddComponent<OverLapWarning>();
  };
  return GeneralManager::SetFactory("DefendManager", [] { return std::make_unique<DefendManager>(); });
}

CORVANE_HOOK_SLOT("DefendManager", readGuardList, DefendManager::readGuardList);
CORVANE_HOOK_SLOT("DefendManager", readFortList, DefendManager::readFortList);
// Unlike the two readers above, this slot has no default after Reset, and SaveSharedColFormation
// refuses to save until it is filled.
CORVANE_HOOK_SLOT("DefendManager", fightUnits, DefendManager::fightUnits);
