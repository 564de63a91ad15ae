/*
 * Turns the raw values of a war report into display text and looks up its station row. The
 * functions keep no state: each call reads the localisation, the current tables or the clock
 * afresh, so a text built earlier does not follow a later language change.
 */
#include "strategy/war/WarReportTexts.h"

#include <chrono>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/core/Engine.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"

namespace war_report {

using plat::ui::Localization;

std::string CellText(std::int32_t x, std::int32_t y) { return plat::text::Format("[{0},{1}]", x, y); }

std::string OpponentName(const std::string& enemyName) {
  if (enemyName == "NPC") return Localization::Get("star_vagrancy");
  if (enemyName == "FORTRESS_NPC") return Localization::Get("FortressArmy");
  if (enemyName == "BORN_NPC") return Localization::Get("Base_Defender");
  return plat::ui::EscapeMarkup(enemyName);
}

std::string ResultText(bool isAtk, bool isWin) {
  return Localization::Get(std::string(isAtk ? "Attack" : "Defense") + (isWin ? "Win" : "Defeat"));
}

std::string FleetName(std::int32_t showId) { return Localization::Get("atk_fleet") + std::to_string(showId); }

std::shared_ptr<const ColonizeStation> StationRow(std::int32_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Null also when no tables are loaded. A sid of 65637 (65536 + 101) looks up row 101.
  return tables ? tables->colonizeStation.get(static_cast<std::int16_t>(sid)) : nullptr;
}

std::string StationIcon(const ColonizeStation& row) { return "moreship_" + row.icon; }

std::int64_t DeviceUnixSeconds() {
  const plat::Engine* engine = plat::Engine::currentOrNull();
  const auto wall = engine ? engine->time().wallNow() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::seconds>(wall.time_since_epoch()).count();
}

bool CanReplayAt(std::int32_t battleTime, std::int64_t now) {
  // The end is exclusive: a battle at 1000 can be replayed up to 605799 and no longer at 605800.
  return now < static_cast<std::int64_t>(battleTime) + kReplaySeconds;
}

}  // namespace war_report
