#pragma once
// What a war report row and the battle report detail show alike: the cell text, the
// opponent's name (the computer opponents' names localised), the outcome's text and
// colour, a numbered fleet's name and the colonize station row of a report's sid.
#include <cstdint>
#include <memory>
#include <string>

class ColonizeStation;

namespace war_report {

inline constexpr const char* kWinColor = "4cf483";
inline constexpr const char* kDefeatColor = "ff4949";
// A replay can be asked for this long after the battle.
inline constexpr std::int64_t kReplaySeconds = 604800;

// "[x,y]".
std::string CellText(std::int32_t x, std::int32_t y);
// The localised name of "NPC", "FORTRESS_NPC" and "BORN_NPC" (exact names only); any
// other name as sent, markup-escaped.
std::string OpponentName(const std::string& enemyName);
// The localised text of "Attack"/"Defense" followed by "Win"/"Defeat".
std::string ResultText(bool isAtk, bool isWin);
inline const char* ResultColor(bool isWin) { return isWin ? kWinColor : kDefeatColor; }
// The localised "atk_fleet" directly followed by the fleet's number.
std::string FleetName(std::int32_t showId);
// The colonize station row named by the low 16 bits of a report's sid, or null.
std::shared_ptr<const ColonizeStation> StationRow(std::int32_t sid);
// "moreship_" followed by the row's icon.
std::string StationIcon(const ColonizeStation& row);
// The device clock in Unix seconds.
std::int64_t DeviceUnixSeconds();
// Whether a battle of that time can still be replayed now (64-bit, so no time overflows).
bool CanReplayAt(std::int32_t battleTime, std::int64_t now);

}  // namespace war_report
