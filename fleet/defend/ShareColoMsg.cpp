#include "fleet/defend/ShareColoMsg.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/refl/JsonForm.h"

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

std::string EscapeShareBrackets(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  bool escaped = false;
  for (char c : json) {
    if (!inString) {
      inString = c == '"';
      out += c;
      continue;
    }
    if (escaped) {
      escaped = false;
      out += c;
      continue;
    }
    switch (c) {
      case '\\': escaped = true; out += c; break;
      case '"': inString = false; out += c; break;
      case '<': out += "\\u003C"; break;
      case '>': out += "\\u003E"; break;
      case '[': out += "\\u005B"; break;
      case ']': out += "\\u005D"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ShareColoMsg::ToJson() const {
  return EscapeShareBrackets(plat::refl::json::dumpLine(plat::refl::json::toJson(*this)));
}

namespace {

using plat::refl::json::Json;

bool positionOk(float x, float y, float z) {
  for (float v : {x, y, z}) {
    if (!std::isfinite(v) || std::fabs(v) > ShareColoMsg::kMaxCoordinate) return false;
  }
  return true;
}

bool known(const std::function<bool(std::int16_t)>& check, std::int16_t sid) { return check && check(sid); }

// The reason the record is refused, or empty.
std::string validate(const ShareColoMsg& m, const ShareColoMsg::RowCheck& rows) {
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
    if (u.index < 0 || u.index >= ShareColoMsg::kMaxTurretSlot) return fmt::format("turret slot {}", u.index);
  }
  return {};
}

// List lengths are checked on the parsed text, before any list is filled.
std::string checkLists(const Json& json) {
  if (!json.is_object()) return "not a JSON object";
  for (const char* key : {"shipUnits", "guardUnits", "buildUnits", "turretUnits"}) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    if (!it->is_array()) return fmt::format("{} is not a list", key);
    if (it->size() > ShareColoMsg::kMaxUnits) return fmt::format("{} holds {} entries", key, it->size());
  }
  return {};
}

}  // namespace

std::optional<ShareColoMsg> ShareColoMsg::Read(std::string_view text, const RowCheck& rows, std::string* error) {
  std::string reason;
  std::optional<ShareColoMsg> result;
  if (text.size() > kMaxTextBytes) {
    reason = "record too long";
  } else {
    try {
      const Json json = Json::parse(text.begin(), text.end());
      reason = checkLists(json);
      if (reason.empty()) {
        ShareColoMsg m;
        plat::refl::json::fromJson(json, m);
        reason = validate(m, rows);
        if (reason.empty()) result = std::move(m);
      }
    } catch (const std::exception& e) {
      reason = e.what();
    }
  }
  if (!result && error) *error = reason;
  return result;
}
