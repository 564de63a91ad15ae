/*
 * Maps small numbers such as qualities, positions, type values and row ids to effect, icon and
 * colour names, label markup or localised text. The lookups are mainly switches over fixed values;
 * the rank icon reads the current sample tables instead, and the music path asks for the display
 * language code. An unknown value gives a fallback name, an empty text or nullopt, depending on
 * the lookup, while a malformed list of heads throws.
 */
#include "core/ResourceDefine.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "platform/text/Trim.h"

namespace {

// Decimal with optional sign and surrounding blanks, as ids are written by hand.
int32_t parseDecimal(std::string_view piece) {
  while (!piece.empty() && plat::text::IsAsciiBlank(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && plat::text::IsAsciiBlank(piece.back())) piece.remove_suffix(1);
  // std::from_chars takes a minus sign but refuses a plus, so a leading plus is dropped first:
  // "+7" gives 7.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // std::from_chars stops at the first character it cannot use, so the end check is what refuses
  // "12x", where value already holds 12. A number beyond 32 bits sets error, and a piece of blanks
  // alone is empty by now.
  if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size())
    throw std::invalid_argument(fmt::format("not a 32-bit decimal integer: \"{}\"", piece));
  return value;
}

}  // namespace

std::optional<std::vector<int32_t>> ResourceDefine::GetHeads(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<int32_t> heads;
  // The exit comes after the push, so the last piece, which has no comma behind it, is parsed too:
  // "3, 12" gives 3 and 12.
  for (std::size_t at = 0;;) {
    const std::size_t comma = text.find(',', at);
    heads.push_back(parseDecimal(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at)));
    if (comma == std::string_view::npos) break;
    // After a trailing comma this equals the text's length, which find and substr both accept; the
    // next piece is then empty and parseDecimal throws.
    at = comma + 1;
  }
  return heads;
}

std::string ResourceDefine::GetHeadWithIndex(int32_t index) {
  // Made once: rows of heads are set by the thousand.
  static const std::array<std::string, 14> heads = [] {
    std::array<std::string, 14> names;
    // Element 0 stays empty so that index and number match; the range check below turns 0 into 1,
    // so the empty name is not returned.
    for (int i = 1; i < 14; ++i) names[static_cast<std::size_t>(i)] = fmt::format("Head_{}", i);
    return names;
  }();
  return heads[static_cast<std::size_t>(index >= 1 && index <= 13 ? index : 1)];
}

std::optional<std::string_view> ResourceDefine::GetEquipQulityCololr(int32_t quality) {
  switch (quality) {
    case 1: return "b3b3b3";
    case 2: return "00a0e9";
    case 3: return "a348cf";
    case 4: return "f57a25";
    default: return std::nullopt;
  }
}

// Keyed by the quality being reached, not the current one, so 1 has no effect: 2 stands for the
// step from 1 to 2.
std::string_view ResourceDefine::GetShipEquipQualityEffect(int32_t nextQuality) {
  switch (nextQuality) {
    case 2: return "UI_Eff_ship_w_b";
    case 3: return "UI_Eff_ship_b_p";
    case 4: return "UI_Eff_ship_p_o";
    default: return {};
  }
}

// Keyed by the item's own quality, so 1 has an entry here, unlike in the upgrade lookups.
std::string_view ResourceDefine::GetWearEquipEffect(int32_t quality) {
  switch (quality) {
    case 1: return "UI_Eff_Equip_white";
    case 2: return "UI_Eff_Equip_blue";
    case 3: return "UI_Eff_Equip_purple";
    case 4: return "UI_Eff_Equip_orange";
    default: return {};
  }
}

std::string ResourceDefine::GetNextQualityEffect(int32_t nextQuality, int32_t pos) {
  std::string_view prefix;
  switch (nextQuality) {
    case 2: prefix = "Eff_white-blue_"; break;
    case 3: prefix = "Eff_blue-purple_"; break;
    case 4: prefix = "Eff_purple-orange_"; break;
    // Leaves before a name is built, so a position never appears without its prefix.
    default: return {};
  }
  // Positions 5 and up are the right-hand sockets, numbered again from 1.
  const int64_t shown = pos < 5 ? pos : static_cast<int64_t>(pos) - 4;
  // Quality 3 at position 6 gives "Eff_blue-purple_2"; position 4 keeps its 4.
  return fmt::format("{}{}", prefix, shown);
}

std::string ResourceDefine::GetRedWords(std::string_view text) { return fmt::format("[dc3d3d]{}[-]", text); }
std::string ResourceDefine::GetRedWords(int32_t number) { return fmt::format("[dc3d3d]{}[-]", number); }

std::string ResourceDefine::GetColonizeShipIcon(int32_t index) { return fmt::format("{}{}", Path_Colonize_Icon, index); }

std::string ResourceDefine::GetCorpsIcons(int32_t index) {
  return fmt::format("Corps_Head_{}", index >= 1 && index <= 10 ? index : 1);
}

std::string_view ResourceDefine::GetEquipAtrName(uint8_t type) {
  switch (type) {
    case 1: return "Turret_blood";
    case 2: return "Colonial_ship_life";
    case 3: return "Refine_Building_collecting_speed";
    case 4: return "Turret_attack";
    case 5: return "CPU_capacity";
    case 6: return "colonize_ship_hangar_extended";
    default: return {};
  }
}

// fmt prints a uint8_t as a number, not a character, so type 3 appends "3". The type is not
// checked here, whereas GetEquipAtrName knows only 1 to 6.
std::string ResourceDefine::GetEquipAtrIcon(uint8_t type) { return fmt::format("{}{}", Path_IC_Property_, type); }

std::string_view ResourceDefine::GetDefendAttributeIcon(int32_t shipDefendType) {
  switch (static_cast<ShipDefendType>(shipDefendType)) {
    case ShipDefendType::SHIELD: return "IC_ZG_shield";
    case ShipDefendType::ARMOR: return "IC_ZG_armor";
    case ShipDefendType::STRUCTURE: return "IC_ZG_structure";
    default: return {};
  }
}

std::string_view ResourceDefine::GetAttackAttributeIcon(int32_t shipWeaponType) {
  switch (shipWeaponType) {
    case 0: return "IC_ZG_cannon";
    case 1: return "IC_ZG_laser";
    case 2: return "IC_ZG_missile";
    default: return {};
  }
}

// Shares the laser and missile icons with GetAttackAttributeIcon, but 0 has a different icon and 3
// exists only here, so the two switches are not interchangeable.
std::string_view ResourceDefine::GetAmmoAttributeIcon(int32_t ammoWeaponType) {
  switch (ammoWeaponType) {
    case 0: return "IC_SLGadd_01";
    case 1: return "IC_ZG_laser";
    case 2: return "IC_ZG_missile";
    case 3: return "IC_Skill_static";
    default: return {};
  }
}

std::string ResourceDefine::GetRankIconWithSid(int16_t sid) {
  // Null tables and a missing row both fall through to the default icon. The shared pointer keeps
  // the row alive while its icon name is copied out.
  if (const SampleFactory* tables = SampleFactoryComponent::CurrentTables()) {
    if (std::shared_ptr<const MilitaryRank> row = tables->miltaryRank.get(sid)) return row->rankIcon;
  }
  return std::string(Path_DefIcon_Honor);
}

// Returns text already looked up, where GetEquipAtrName returns only the key.
std::string ResourceDefine::GetDefendAttributeName(int32_t shipDefendType) {
  switch (static_cast<ShipDefendType>(shipDefendType)) {
    case ShipDefendType::SHIELD: return localizedText("Shipyard_energy");
    case ShipDefendType::ARMOR: return localizedText("Shipyard_armor");
    case ShipDefendType::STRUCTURE: return localizedText("Shipyard_structure");
    default: return {};
  }
}

std::string ResourceDefine::GetAttackAttributeName(int32_t shipWeaponType) {
  switch (shipWeaponType) {
    case 0: return localizedText("CannonAttack");
    case 1: return localizedText("LaserAttack");
    case 2: return localizedText("MissileAtack");
    default: return {};
  }
}

std::string ResourceDefine::GetPath_Sound_audioBGM() {
  std::string code = displayLanguageCode();
  if (code == "CN") return std::string(Path_Sound_audioBGM);
  return fmt::format("{}_{}", Path_Sound_audioBGM, code);
}
