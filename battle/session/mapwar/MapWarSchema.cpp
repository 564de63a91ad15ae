/*
 * Translates the map-war battle messages between protobuf bytes and the session's own records, in
 * both directions. A decoder parses into a local message, builds a complete local record and moves
 * it into the caller's object as its last step, so a failed decode changes nothing there. An
 * encoder copies a record field by field into a message and serializes it. The sized read works on
 * a shared buffer instead and reports bad bytes by throwing, after putting the buffer's position
 * back. No state is kept between calls.
 */
#include "battle/session/mapwar/MapWarSchema.h"

#include <limits>
#include <vector>

#include "net/ByteBuffer.h"
#include "proto/Parse.h"
#include "proto/SlgClient.pb.h"
#include "proto/Status.h"
#include "proto/Write.h"

namespace MapWarSchema {
namespace {

bool parse(std::span<const std::uint8_t> bytes, google::protobuf::Message& message) {
  return Proto::parseBounded(message, bytes.data(), bytes.size());
}

// Row ids of the report's lists are 16-bit; a wider value names no row and is kept as 0.
std::int16_t rowId(std::int32_t sid) {
  // The range is tested at 32 bits, before the cast. 40000 fails the test and gives 0, while a
  // bare cast would turn it into the row id -25536.
  const bool fits = sid >= std::numeric_limits<std::int16_t>::min() && sid <= std::numeric_limits<std::int16_t>::max();
  return fits ? static_cast<std::int16_t>(sid) : std::int16_t{0};
}

// Takes a list of whatever entry type, as long as its entries have sid() and count(). Order and
// duplicates are kept, and an entry whose id does not fit stays in the list with id 0 and its own
// count.
template <class List>
std::vector<SlgBattleReport::Loss> losses(const List& list) {
  std::vector<SlgBattleReport::Loss> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const auto& entry : list) out.push_back({rowId(entry.sid()), entry.count()});
  return out;
}

SlgBattleReport reportOf(const Proto::SlgBattleReport& r) {
  SlgBattleReport out;
  out.is_win = r.is_win();
  out.is_atk = r.is_atk();
  out.x = r.x();
  out.y = r.y();
  out.atk_user_name = r.atk_user_name();
  out.def_user_name = r.def_user_name();
  out.enemy_name = r.enemy_name();
  out.star = r.star();
  out.get_award = losses(r.get_award());
  out.contribution = r.contribution();
  out.mineral = r.mineral();
  out.energy = r.energy();
  out.upgrade_point = r.upgrade_point();
  out.atk_ship_loss = losses(r.atk_ship_loss());
  out.def_ship_loss = losses(r.def_ship_loss());
  out.atk_fort_loss = losses(r.atk_fort_loss());
  out.atk_star_loss = losses(r.atk_star_loss());
  return out;
}

// Appends to the field and does not clear it first, so the callers pass the field of a fresh
// message.
void putShips(const std::vector<ShipBlood>& ships, google::protobuf::RepeatedPtrField<Proto::ShipBlood>& out) {
  for (const ShipBlood& ship : ships) {
    Proto::ShipBlood& s = *out.Add();
    s.set_x(static_cast<float>(ship.x));
    s.set_y(static_cast<float>(ship.y));
    s.set_z(static_cast<float>(ship.z));
    s.set_blood(ship.blood);
    s.set_uid(ship.uid);
  }
}

void putFormations(const std::vector<FormationBlood>& formations,
                   google::protobuf::RepeatedPtrField<Proto::formationBlood>& out) {
  for (const FormationBlood& formation : formations) {
    Proto::formationBlood& f = *out.Add();
    f.set_formation(formation.formation);
    putShips(formation.ship, *f.mutable_ship());
  }
}

void putStation(const ColonizeStationBlood& station, Proto::colonizeStationBlood& out) {
  putShips(station.ship, *out.mutable_ship());
  for (const FortBlood& fort : station.fort) {
    Proto::fortBlood& f = *out.add_fort();
    f.set_index(fort.index);
    f.set_blood(fort.blood);
  }
  for (const GuardBlood& guard : station.guard) {
    Proto::guardBlood& g = *out.add_guard();
    g.set_uid(guard.uid);
    g.set_blood(guard.blood);
  }
}

}  // namespace

std::string encodeRequest(std::int32_t formationType, std::int32_t uid, std::int32_t x, std::int32_t y) {
  Proto::CLIENT_LOGIC_GET_DEF_COLONIZE_OR_FORMATION request;
  request.set_formation_type(formationType);
  request.set_uid(uid);
  request.set_x(x);
  request.set_y(y);
  return Proto::serialize(request);
}

bool decodeReady(std::span<const std::uint8_t> bytes, MapBattleReady& ready) {
  Proto::LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION message;
  if (!parse(bytes, message)) return false;
  // A reply without a status cannot be told apart as accepted or refused, so it counts as
  // undecodable. A refusal that does carry one still returns true: the caller has to look at
  // ready.ok as well as the result.
  const Proto::ResultInfo* status = Proto::statusOf(message);
  if (!status) return false;
  MapBattleReady out;
  out.ok = status->is_success();
  out.err_info = status->err_info();
  out.random_seed = message.random_seed();
  out.atk_fomation_type = message.atk_fomation_type();
  out.def_formation_type = message.def_formation_type();
  out.def_role_name = message.def_role_name();
  out.def_corps_id = message.def_corps_id();
  out.rank_sid = rowId(message.rank_sid());
  for (const Proto::TakeOnAmmo& ammo : message.ammo()) out.ammo.push_back({ammo.index(), ammo.count(), ammo.type()});
  out.mineral = message.mineral();
  out.contribution = message.contribution();
  out.upgrade_point = message.upgrade_point();
  ready = std::move(out);
  return true;
}

bool decodeEnd(std::span<const std::uint8_t> bytes, MapBattleEnd& end) {
  Proto::LOGIC_CLIENT_BATTLE_END_REPORT message;
  if (!parse(bytes, message)) return false;
  MapBattleEnd out;
  // A message that lacks the report still decodes: protobuf then hands out the default instance,
  // and the record gets its default values and empty lists.
  out.battleReport = reportOf(message.battlereport());
  // The cell is filled in only when the message flags a change; otherwise the member keeps its
  // default.
  if (message.grid_attribution_change()) {
    out.grid_Attribution_change = MapBattleEnd::Cell{message.battlereport().x(), message.battlereport().y()};
  }
  end = std::move(out);
  return true;
}

std::string encodeBlood(const SyncShipBlood& report) {
  Proto::CLIENT_LOGIC_SYNC_SHIP_BLOOD message;
  message.set_sync_type(report.sync_type);
  putFormations(report.atk_formation_manager, *message.mutable_atk_formation_manager());
  putFormations(report.def_formation_manager, *message.mutable_def_formation_manager());
  // The mutable accessor marks the field present even if nothing is added to it, so it may be
  // called only for a station the report really has.
  if (report.colonize_station) putStation(*report.colonize_station, *message.mutable_colonize_station());
  if (report.atk_colonize_station) putStation(*report.atk_colonize_station, *message.mutable_atk_colonize_station());
  return Proto::serialize(message);
}

void readSizedMessage(Corvane::Net::ByteBuffer& body, google::protobuf::Message& message) {
  // Remembered before the sized read moves on, so that a failed parse can return to the size as
  // well as the bytes.
  const std::int32_t at = body.position();
  // Declared out here because the part may refer to these bytes; it has to live until the parse
  // and the error text are done.
  std::vector<std::uint8_t> storage;
  const auto part = MapWarBattles::ReadSizedPart(body, storage);
  if (!parse(part, message)) {
    body.setPosition(at);
    throw Corvane::Net::BufferFormatError("malformed " + message.GetTypeName() + " of " +
                                          std::to_string(part.size()) + " bytes");
  }
}

}  // namespace MapWarSchema
