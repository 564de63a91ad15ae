// The blueprint tooltip: a JSON description from the server read without
// throwing, within a size and depth cap; numbers out of their range count as absent.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Display.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Localization.h"
#include "ui/services/tooltip/POP_ToolTip_Model.h"

namespace {

// Both caps are tested before the parser runs, so they bound its work as well as its result.
constexpr std::size_t kMaxDescriptionBytes = 4096;
constexpr int kMaxDepth = 8;
constexpr std::string_view kNeutral = "dcdcdc";
constexpr std::string_view kUnknown = "??";

// Nesting deeper than the cap, counted outside strings.
bool tooDeep(std::string_view text) {
  // The scan only counts brackets and does not check that they match; malformed text is left for
  // the parser to reject.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in \" does not end the string and brackets after
      // it are still taken as text.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Eight nested levels pass; the ninth opening bracket ends the scan.
      if (++depth > kMaxDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

std::optional<nlohmann::json> parseDescription(std::string_view text) {
  if (text.empty() || text.size() > kMaxDescriptionBytes || tooDeep(text)) return std::nullopt;
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
  // turns into nullopt. A valid array or bare number is refused there too, since the caller looks
  // values up by key.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

// The text form of a key's value; none when absent.
std::optional<std::string> textOf(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end()) return std::nullopt;
  // A string is returned without quotes, which dump would add. Other kinds take their JSON form,
  // so the number 5 and the string "5" both read as 5.
  if (it->is_string()) return it->get<std::string>();
  // The replace handler substitutes invalid UTF-8 inside nested strings; the default handler would
  // throw.
  return it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A whole number outside the range of T: the key counts as absent.
template <class T>
bool outOfRange(const std::optional<std::string>& text) {
  // For an int8 key, "300" parses as 64 bits but not as 8, so it is out of range. "abc" parses as
  // neither and is not reported, so the caller keeps it as plain text.
  return text && plat::text::TryParse<std::int64_t>(*text) && !plat::text::TryParse<T>(*text);
}

std::shared_ptr<TipBMPItem> tipRow(std::string_view icon, std::string label, std::string_view colour, std::int32_t clear) {
  auto row = std::make_shared<TipBMPItem>();
  row->PropertyIcon(std::string(icon));
  row->PropertyLable(std::move(label));
  row->PropertyLableColor(std::string(colour));
  row->IsClear(clear);
  return row;
}

// The skill's effect: the weapon row's buffsids read as one effect row id.
std::shared_ptr<const BattleEffect> skillEffect(std::string_view weaponText) {
  const auto weaponSid = plat::text::TryParse<std::int16_t>(weaponText);
  auto tables = SampleFactoryComponent::RowTables();
  // A failure at any step gives null, and RefreshBMP then shows the unknown mark for both the icon
  // and the name of the skill.
  if (!weaponSid || !tables) return nullptr;
  auto weapon = tables->weaponSample.get(*weaponSid);
  if (!weapon) return nullptr;
  const auto effectSid = plat::text::TryParse<std::int16_t>(weapon->buffsids);
  return effectSid ? tables->battleEffectSample.get(*effectSid) : nullptr;
}

}  // namespace

std::string BlueMapManager::GetProperty(std::string_view text) {
  return text.empty() ? std::string(kUnknown) : std::string(text);
}

std::string BlueMapManager::GetColor(std::string_view levelText) {
  const auto level = plat::text::TryParse<std::int32_t>(levelText);
  // Text that is no number and a level without a grade colour both end in the neutral colour.
  const std::string_view colour = level ? BlueprintGradeColor(*level) : std::string_view();
  return std::string(colour.empty() ? kNeutral : colour);
}

std::shared_ptr<TipBMPItem> BlueMapManager::GetPropertys(std::int16_t key, const Ship* ship, std::string label,
                                                         std::string_view levelText) {
  isclear = 1;
  auto tables = SampleFactoryComponent::RowTables();
  // The colour row is keyed by the sid less the levels above the first: sid 1005 at level 5 looks
  // up 1001. Ships of one run of consecutive sids therefore share a row.
  auto colours = ship && tables ? tables->propertycolor.getInstance(static_cast<std::int16_t>(ship->sid - ship->level + 1))
                                : nullptr;
  const auto level = plat::text::TryParse<std::int32_t>(levelText);
  const auto value = plat::text::TryParse<float>(label);
  // Without a ship, a colour row, a numeric level or a numeric value there is nothing to grade, so
  // the text is shown as it came, with no icon.
  if (!colours || !level || !value) return tipRow("", std::move(label), kNeutral, 1);
  // Drops an empty fraction, so "12.0" is shown as 12 while "12.5" stays. The upper bound keeps
  // the cast within the range of int64.
  if (std::trunc(*value) == *value && std::abs(*value) < 1e15f) label = plat::text::ToText(static_cast<std::int64_t>(*value));
  std::string icon;
  const std::string* ranges = nullptr;
  // The key picks the icon and the range column together; an unlisted key returns a neutral row
  // before ranges is read, as it is still null there.
  switch (key) {
    case 11:
      icon = ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(ship->GetWeaponShowType()));
      ranges = &colours->atkRange;
      break;
    case 12:
      icon = ResourceDefine::GetDefendAttributeIcon(ship->armorType);
      ranges = &colours->lifeRange;
      break;
    case 13: icon = "IC_ZG_speed"; ranges = &colours->speedRange; break;
    case 14: icon = "IC_ZG_veer"; ranges = &colours->attackSpeed; break;
    case 15: icon = "IC_ZG_range"; ranges = &colours->attackDistanceRange; break;
    case 16: icon = "IC_attackspeed_01"; ranges = &colours->attackSpeed; break;
    default: return tipRow("", std::move(label), kNeutral, 1);
  }
  std::string colour(kNeutral);
  const auto pieces = plat::text::Split(*ranges, U';');
  // Ranges start at level 2: level 2 reads piece 0 and level 4 reads piece 2. Lower levels clamp
  // to the first piece and higher ones to the last. The clamp needs Split to give at least one
  // piece.
  const std::int64_t index = std::clamp<std::int64_t>(std::int64_t{*level} - 2, 0, std::int64_t(pieces.size()) - 1);
  // Only the part before the comma counts: a piece "100,200" gives the bound 100.
  const auto low = plat::text::TryParse<float>(plat::text::Split(pieces[static_cast<std::size_t>(index)], U',').front());
  // The grade colour is earned by reaching the lower bound; level 1 stays neutral whatever its
  // value.
  if (*level >= 2 && low && *value >= CeilAtScale(*low, 10.0f)) colour = GetColor(levelText);
  return tipRow(icon, std::move(label), colour, 1);
}

void BlueMapManager::RefreshBMP(std::string_view description, BlueprintTipData& out) {
  // Only the rows are cleared. The other fields of out keep what the caller put there when their
  // key is absent, and a description that does not parse leaves an empty list.
  out.items.clear();
  const auto doc = parseDescription(description);
  if (!doc) return;
  if (auto name = textOf(*doc, "name")) out.name = *name;
  std::shared_ptr<Ship> ship;
  auto st = textOf(*doc, "st");
  if (outOfRange<std::int8_t>(st)) st.reset();
  if (st) {
    // The raw text stands in as the icon until the shipyard yields a ship of that type.
    out.shipIcon = *st;
    const auto type = plat::text::TryParse<std::int8_t>(*st);
    const ShipFactoryManager* yard = ShipFactoryManager::Find();
    ship = type && yard ? yard->GetShipInShipFactoryByType(*type) : nullptr;
    if (ship) out.shipIcon = ship->storedBuildIconPath();
  }
  if (auto lv = textOf(*doc, "lv")) out.level = *lv;
  // Level 5 has a skill and level 4 has not. The test reads out.level, so without "lv" the
  // caller's earlier level decides.
  out.hasSkill = plat::text::TryParse<std::int32_t>(out.level).value_or(0) > 4;
  if (auto rsLv = textOf(*doc, "rsLv")) out.researchLevel = *rsLv;
  auto ef = textOf(*doc, "ef");
  if (outOfRange<std::int16_t>(ef)) ef.reset();
  if (ef) {
    if (auto effect = skillEffect(*ef)) {
      out.skillIcon = effect->icon;
      out.skillName = plat::ui::Localization::Get(effect->name);
    } else {
      out.skillIcon = out.skillName = std::string(kUnknown);
    }
  }
  // There are three rows whatever the length of "attr": "11_50|12_80" fills two slots and leaves
  // the third to the unknown row, and a fourth piece is ignored.
  std::array<std::string, 3> slots;
  const auto pieces = plat::text::Split(textOf(*doc, "attr").value_or(""), U'|');
  for (std::size_t i = 0; i < slots.size() && i < pieces.size(); ++i) slots[i] = pieces[i];
  for (const std::string& slot : slots) {
    if (slot.empty()) {
      isclear = 0;
      out.items.push_back(tipRow(kUnknown, std::string(kUnknown), kNeutral, 0));
      continue;
    }
    // A slot "11_50" splits into key 11 and value 50; a slot with no underscore has an empty
    // value, shown as the unknown mark.
    const auto parts = plat::text::Split(slot, U'_');
    const std::string keyText = parts.front();
    const std::string valueText = parts.size() > 1 ? parts[1] : std::string();
    const auto key = plat::text::TryParse<std::int16_t>(GetProperty(keyText));
    // An unreadable key still shows its value in the grade colour, but skips GetPropertys because
    // no icon or range can be chosen. The unknown icon appears only when the key itself is the
    // unknown mark.
    if (keyText == kUnknown || !key) {
      isclear = 0;
      out.items.push_back(tipRow(keyText == kUnknown ? kUnknown : "", GetProperty(valueText), GetColor(out.level), 0));
      continue;
    }
    out.items.push_back(GetPropertys(*key, ship.get(), GetProperty(valueText), out.level));
  }
}
