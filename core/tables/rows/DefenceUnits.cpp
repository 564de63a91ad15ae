// Turret and guard-satellite rows: next levels, buffed times, upgrade gains, skills.
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Localization.h"

namespace {

// Turrets and guard satellites share the production buff type.
constexpr std::int32_t kDefenceBuffType = 20;

// Three significant digits, as the exponent form with two decimals reads back.
float threeDigits(float value) {
  // For example 1234.6 becomes "1.23E+03" and reads back as 1230, and 0.5678 becomes 0.568.
  const std::string text = fmt::format("{:.2E}", value);
  return std::strtof(text.c_str(), nullptr);
}

}  // namespace

// ---- Fort ----

std::shared_ptr<const Fort> Fort::NextFort() const {
  // The flag, not the pointer, tells whether the lookup was made, so a top level with nextSid 0
  // keeps its null without asking the tables again.
  if (!nextFortLooked_) {
    nextFortLooked_ = true;
    auto tables = SampleFactoryComponent::RowTables();
    nextFort_ = tables && nextSid != 0 ? tables->fortSample.get(nextSid) : nullptr;
  }
  return nextFort_;
}

std::shared_ptr<const Ship> Fort::NextLevel() const { return NextFort(); }

std::int32_t Fort::BuildTime() const { return BuffedSeconds(buildTime, kDefenceBuffType); }

std::int32_t Fort::GetLevelUpTime() const {
  auto next = NextFort();
  // Uses the next row's raw buildTime; going through its BuildTime() would apply the buff twice.
  // At the top level the answer is 0.
  return next ? BuffedSeconds(next->buildTime, kDefenceBuffType) : 0;
}

std::int32_t Fort::GetLevelUpCrystal() const {
  auto next = NextFort();
  return next ? next->needCrystal : 0;
}

std::vector<Ship::UpgradeLine> Fort::ShipUpgradeRewards() {
  std::vector<UpgradeLine> lines = Ship::ShipUpgradeRewards();
  auto next = NextFort();
  // The line is added only when the range grows: from 10 to 12.5 gives 2.5, while an equal or
  // shorter range adds nothing.
  if (next && next->range - range > 0.0f) {
    UpgradeLine line;
    line.icon = "IC_ZG_range";
    line.name = plat::ui::Localization::Get("BlueprintPropertyAtkDis") + ":";
    // Rounding also removes float noise from the subtraction: 12.1 - 10 comes out near 2.1000004
    // and is shown as 2.1.
    line.rangeOffset = threeDigits(next->range - range);
    lines.push_back(std::move(line));
  }
  return lines;
}

// ---- GuardSatellite ----

std::shared_ptr<GuardSatellite> GuardSatellite::NextGuard() const {
  if (!nextGuardLooked_) {
    auto tables = SampleFactoryComponent::RowTables();
    // Returns before the flag is set, so a call made while no tables are loaded is tried again
    // later.
    if (!tables) return nullptr;
    nextGuardLooked_ = true;
    nextGuard_ = nextSid != 0 ? tables->guardSatelliteSample.getInstance(nextSid) : nullptr;
  }
  return nextGuard_;
}

std::int32_t GuardSatellite::BuildTime() const { return BuffedSeconds(buildTime, kDefenceBuffType); }

std::int32_t GuardSatellite::GetLevelUpTime() const {
  auto next = NextGuard();
  return next ? BuffedSeconds(next->buildTime, kDefenceBuffType) : 0;
}

// A row without effect sids of its own falls back to battleBuff(). Otherwise the list is parsed
// once and then served from skills_; if no sid resolved, it stays empty and the next call parses
// again.
const std::vector<std::shared_ptr<BattleEffect>>& GuardSatellite::BattleEffects() {
  if (effectSids.empty()) return battleBuff();
  if (!skills_->empty()) return *skills_;
  return GetBattleEffects();
}

// Appends to skills_ without clearing it, so call it only while the list is empty, as
// BattleEffects does.
const std::vector<std::shared_ptr<BattleEffect>>& GuardSatellite::GetBattleEffects() {
  auto tables = SampleFactoryComponent::RowTables();
  for (const std::string& piece : plat::text::Split(effectSids, U',')) {
    const auto id = plat::text::TryParse<std::int16_t>(piece);
    auto effect = id && tables ? tables->battleEffectSample.getInstance(*id) : nullptr;
    // Covers a piece that is not a number, missing tables and an unknown sid alike. The bad piece
    // is logged and the others are kept.
    if (!effect) {
      KestrionDebug::LogError("Error BattleEffect sid:" + piece);
      continue;
    }
    skills_->push_back(std::move(effect));
  }
  return *skills_;
}
