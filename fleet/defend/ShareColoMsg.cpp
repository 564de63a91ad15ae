/*
 * Pairs the members of the shared layout record with their key names, writes the record as text
 * and decides whether a received one is accepted. Read works in two stages: share_text::ReadRecord
 * turns the text into a record, then validate checks its values against the limits and the
 * caller's row checks. A failure in either stage drops the whole record, so a caller gets a
 * complete layout or none.
 */
#include "fleet/defend/ShareColoMsg.h"

#include <cmath>

#include <fmt/format.h>

#include "fleet/ShareRecordText.h"

// The table is built on the first call and shared by all later ones. The strings are key names of
// the shared text, so renaming one changes the format that other clients read.
const plat::refl::Fields<ShipUnit>& ShipUnit::fields() {
  static const auto f = plat::refl::Fields<ShipUnit>("ShipUnit")
                            .field("x", &ShipUnit::x)
                            .field("y", &ShipUnit::y)
                            .field("z", &ShipUnit::z)
                            .field("uid", &ShipUnit::uid)
                            .field("sid", &ShipUnit::sid)
                            .field("shipLevel", &ShipUnit::shipLevel)
                            .field("modelLevel", &ShipUnit::modelLevel);
  return f;
}

const plat::refl::Fields<GuardUnit>& GuardUnit::fields() {
  static const auto f = plat::refl::Fields<GuardUnit>("GuardUnit")
                            .field("x", &GuardUnit::x)
                            .field("y", &GuardUnit::y)
                            .field("z", &GuardUnit::z)
                            .field("sid", &GuardUnit::sid)
                            .field("uid", &GuardUnit::uid);
  return f;
}

const plat::refl::Fields<BuildUnit>& BuildUnit::fields() {
  static const auto f = plat::refl::Fields<BuildUnit>("BuildUnit")
                            .field("x", &BuildUnit::x)
                            .field("y", &BuildUnit::y)
                            .field("z", &BuildUnit::z)
                            .field("sid", &BuildUnit::sid);
  return f;
}

const plat::refl::Fields<TurretUnit>& TurretUnit::fields() {
  static const auto f = plat::refl::Fields<TurretUnit>("TurretUnit")
                            .field("uid", &TurretUnit::uid)
                            .field("index", &TurretUnit::index)
                            .field("sid", &TurretUnit::sid);
  return f;
}

const plat::refl::Fields<ShareColoMsg>& ShareColoMsg::fields() {
  static const auto f = plat::refl::Fields<ShareColoMsg>("ShareColoMsg")
                            .field("shipState", &ShareColoMsg::shipState)
                            .field("skinSid", &ShareColoMsg::skinSid)
                            .field("coloSid", &ShareColoMsg::coloSid)
                            .field("playerName", &ShareColoMsg::playerName)
                            .field("corpsName", &ShareColoMsg::corpsName)
                            .field("rank", &ShareColoMsg::rank)
                            .field("shipUnits", &ShareColoMsg::shipUnits)
                            .field("guardUnits", &ShareColoMsg::guardUnits)
                            .field("buildUnits", &ShareColoMsg::buildUnits)
                            .field("turretUnits", &ShareColoMsg::turretUnits);
  return f;
}

std::string ShareColoMsg::ToJson() const { return share_text::Write(*this); }

namespace {

bool positionOk(float x, float y, float z) {
  // Comparisons with NaN are false, so the limit alone would let NaN through; isfinite is needed
  // as well. 1000 and -1000 pass, 1000.5 does not.
  for (float v : {x, y, z}) {
    if (!std::isfinite(v) || std::fabs(v) > ShareColoMsg::kMaxCoordinate) return false;
  }
  return true;
}

// A check left empty counts as not knowing the row, so an empty RowCheck refuses even a record
// without units, because of its coloSid.
bool known(const std::function<bool(std::int16_t)>& check, std::int16_t sid) { return check && check(sid); }

// The reason the record is refused, or empty.
std::string validate(const ShareColoMsg& m, const ShareColoMsg::RowCheck& rows) {
  // Checking stops at the first failure, so the reason names one problem only. Names, rank,
  // skinSid, levels and uids are passed on as read.
  if (m.shipState != 0 && m.shipState != 1) return fmt::format("shipState {}", m.shipState);
  if (!known(rows.colonize, m.coloSid)) return fmt::format("unknown colonize ship {}", m.coloSid);
  for (const ShipUnit& u : m.shipUnits) {
    if (!known(rows.ship, u.sid)) return fmt::format("unknown ship {}", u.sid);
    if (!positionOk(u.x, u.y, u.z)) return "ship position out of range";
  }
  for (const GuardUnit& u : m.guardUnits) {
    if (!known(rows.guard, u.sid)) return fmt::format("unknown guard {}", u.sid);
    if (!positionOk(u.x, u.y, u.z)) return "guard position out of range";
  }
  for (const BuildUnit& u : m.buildUnits) {
    if (!known(rows.refine, u.sid)) return fmt::format("unknown refinery {}", u.sid);
    if (!positionOk(u.x, u.y, u.z)) return "refinery position out of range";
  }
  for (const TurretUnit& u : m.turretUnits) {
    if (!known(rows.turret, u.sid)) return fmt::format("unknown turret {}", u.sid);
    // index is signed, so both ends are tested: slots 0 to 31 pass, -1 and 32 do not. Two turrets
    // with the same slot both pass.
    if (u.index < 0 || u.index >= ShareColoMsg::kMaxTurretSlot) return fmt::format("turret slot {}", u.index);
  }
  return {};
}

}  // namespace

std::optional<ShareColoMsg> ShareColoMsg::Read(std::string_view text, const RowCheck& rows, std::string* error) {
  std::string reason;
  std::optional<ShareColoMsg> result = share_text::ReadRecord<ShareColoMsg>(
      text, {"shipUnits", "guardUnits", "buildUnits", "turretUnits"}, kMaxUnits, reason);
  // Runs only on a parsed record, so the reason of a failed read is not overwritten.
  if (result) reason = validate(*result, rows);
  if (!reason.empty()) result.reset();
  // On success the caller's error string is left untouched.
  if (!result && error) *error = reason;
  return result;
}
