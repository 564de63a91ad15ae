#pragma once
// The shared defence layout record: a colonize station's placed ships, guard
// satellites, refineries and turrets as one JSON text that a player sends to a
// chat channel, and that other clients read back to look at the layout.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fleet/ShareRecordText.h"
#include "platform/refl/Fields.h"

struct ShipUnit {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::int32_t uid = 0;
  std::int16_t sid = 0;
  // The ship row's equipLevel, as it stands.
  std::uint8_t shipLevel = 0;
  std::uint8_t modelLevel = 0;
  static const plat::refl::Fields<ShipUnit>& fields();
};

struct GuardUnit {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  static const plat::refl::Fields<GuardUnit>& fields();
};

struct BuildUnit {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::int16_t sid = 0;
  static const plat::refl::Fields<BuildUnit>& fields();
};

struct TurretUnit {
  std::int32_t uid = 0;
  std::int8_t index = 0;
  std::int16_t sid = 0;
  static const plat::refl::Fields<TurretUnit>& fields();
};

struct ShareColoMsg {
  // 0 defend, 1 attack.
  std::int32_t shipState = 0;
  std::int16_t skinSid = 0;
  std::int16_t coloSid = 0;
  std::string playerName;
  std::string corpsName;
  std::int16_t rank = 0;
  std::vector<ShipUnit> shipUnits;
  std::vector<GuardUnit> guardUnits;
  std::vector<BuildUnit> buildUnits;
  std::vector<TurretUnit> turretUnits;
  static const plat::refl::Fields<ShareColoMsg>& fields();

  // Limits of a record read from another player.
  static constexpr std::size_t kMaxUnits = 64;
  static constexpr float kMaxCoordinate = 1000.0f;
  static constexpr std::int8_t kMaxTurretSlot = 32;
  static constexpr std::size_t kMaxTextBytes = share_text::kMaxTextBytes;

  // Compact JSON, keys in declared order. "<", ">", "[" and "]" inside texts are
  // written as \u003C, \u003E, \u005B and \u005D, so chat's bracket mapping
  // cannot reach into a name (share_text::Write).
  std::string ToJson() const;

  // Which row ids the configuration tables know; each answers true for a known row.
  struct RowCheck {
    std::function<bool(std::int16_t)> colonize, ship, guard, refine, turret;
  };
  // Reads a record shared by another player. None, with the reason in `error`,
  // for text that is not such a record (share_text::Parse), an unknown row, a position that is not
  // finite or lies beyond kMaxCoordinate, a list longer than kMaxUnits, or a
  // turret slot outside 0 .. kMaxTurretSlot - 1. Never throws.
  static std::optional<ShareColoMsg> Read(std::string_view text, const RowCheck& rows, std::string* error = nullptr);
};
