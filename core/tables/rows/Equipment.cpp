// The equipment row's level chain, texts, checks and attribute maps.
#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ItemServices.h"
#include "core/tables/rows/Items.h"
#include "platform/ui/Localization.h"

namespace {

std::shared_ptr<const SampleFactory> equipTables() { return SampleFactoryComponent::RowTables(); }

// The entry of a kind and key, or none.
const float* entryOf(const Equipment::AttributeMap& map, std::int32_t kind, std::int32_t key) {
  // The result points into the map, so it holds only while that map lives unchanged. Null stands
  // for a missing kind as well as a missing key.
  const Equipment::EntryMap* entries = map.find(kind);
  if (!entries) return nullptr;
  const auto it = entries->find(key);
  return it == entries->end() ? nullptr : &it->second;
}

}  // namespace

// Ties a text to its file, row and field for error messages. Code after a fail call indexes the
// values just checked, so it relies on fail not returning.
ConfigTextSource Equipment::source(std::string_view field) const { return {"sample.equipment.xml", sid, field}; }

const std::vector<std::int32_t>& Equipment::PosList() const {
  if (posList_.value.empty()) posList_.value = config_texts::Ints(pos, source("pos"));
  return posList_.value;
}

// A null lookup is not remembered, so a call made before the tables are loaded is repeated later.
// nextSid 0 means there is no next level.
std::shared_ptr<const Equipment> Equipment::m_nextEquip() const {
  if (nextSid == 0) return nullptr;
  if (!nextEquip_.value) {
    auto tables = equipTables();
    nextEquip_.value = tables ? tables->equipmentSample.get(nextSid) : nullptr;
  }
  return nextEquip_.value;
}

std::shared_ptr<const Equipment> Equipment::m_maxEquip() const {
  // maxSid is wider than a row id, so the range is checked before the cast; otherwise 65537 would
  // turn into row 1.
  if (maxSid == 0 || maxSid < INT16_MIN || maxSid > INT16_MAX) return nullptr;
  if (!maxEquip_.value) {
    auto tables = equipTables();
    maxEquip_.value = tables ? tables->equipmentSample.getInstance(static_cast<std::int16_t>(maxSid)) : nullptr;
  }
  return maxEquip_.value;
}

// The figure stands on the next level's row, not on this one; at the top level it is 0.
std::int32_t Equipment::GetExp() const {
  auto next = m_nextEquip();
  return next ? next->exp : 0;
}

std::string Equipment::ShowName() const {
  // Copied into a string of its own before the translated text, a temporary, goes away.
  return std::string(config_texts::BeforeComma(plat::ui::Localization::Get(name)));
}

std::string Equipment::ShowIcon() const { return std::string(config_texts::BeforeComma(path)); }

bool Equipment::CheckNeedMaterail(std::string_view needs) const {
  const auto& holds = itemServices().holdsProps;
  for (const auto& [material, count] : config_texts::Needs(needs, source("needs"))) {
    // Without the hook nothing counts as held, so the first listed material already fails the
    // check.
    if (!holds || !holds(material, count)) return false;
  }
  return true;
}

// Crystal is checked first, and a shortage ends the check before the materials are looked at.
// Needing 500 with 320 held offers the player the missing 180. Without the playerCrystal hook the
// held amount counts as 0.
bool Equipment::CheckNeeds() const {
  const auto& crystal = itemServices().playerCrystal;
  const std::int32_t held = crystal ? crystal() : 0;
  if (held < needCrystal) {
    if (const auto& offer = itemServices().popCoinBuyRes) offer(needCrystal - held, 0);
    return false;
  }
  return CheckNeedMaterail(needGoods);
}

// The cost of an upgrade is written on the next level's row, so that row does the checking.
bool Equipment::CheckUpgrade() const {
  auto next = m_nextEquip();
  return next && next->CheckNeeds();
}

std::array<float, 3> Equipment::SubStringArmorAddValue() const {
  const std::vector<float> values = config_texts::Floats(armorAddValue, source("armorAddValue"));
  // Values past the third are ignored, but fewer than three is an error in the row.
  if (values.size() < 3) source("armorAddValue").fail("fewer than three values");
  return {values[0], values[1], values[2]};
}

std::array<std::string, 3> Equipment::SubstringTips() const {
  const std::string text = plat::ui::Localization::Get(tips2);
  const auto pieces = config_texts::Pieces(text, source("tips2"));
  if (pieces.size() < 3) source("tips2").fail("fewer than three pieces");
  return {std::string(pieces[0]), std::string(pieces[1]), std::string(pieces[2])};
}

// Looks at the first need only and relies on Needs giving at least one pair. The text is parsed
// before the tables are asked, so malformed text is noticed even without tables.
std::shared_ptr<const Props> Equipment::GetMaterial(std::string_view needs) const {
  const auto pairs = config_texts::Needs(needs, source("needs"));
  auto tables = equipTables();
  return tables ? tables->propsSample.get(pairs.front().first) : nullptr;
}

std::int32_t Equipment::GetMaterialNum(std::string_view needs) const {
  return config_texts::Needs(needs, source("needs")).front().second;
}

std::vector<std::int32_t> Equipment::GetReturnMaterialNum(std::string_view needs) const {
  std::vector<std::int32_t> counts;
  for (const auto& pair : config_texts::Needs(needs, source("needs"))) counts.push_back(pair.second);
  return counts;
}

std::vector<std::shared_ptr<const Props>> Equipment::GetReturnMaterials(std::string_view needs) const {
  const auto pairs = config_texts::Needs(needs, source("needs"));
  auto tables = equipTables();
  std::vector<std::shared_ptr<const Props>> rows;
  // A material without a row still adds a null, so the positions match those of
  // GetReturnMaterialNum for the same text.
  for (const auto& pair : pairs) rows.push_back(tables ? tables->propsSample.get(pair.first) : nullptr);
  return rows;
}

std::int32_t Equipment::GetReturnCrystal() const {
  const auto values = config_texts::Ints(returnCrystal, source("returnCrystal"));
  if (values.size() != 1) source("returnCrystal").fail("not one number");
  return values.front();
}

std::vector<std::int32_t> Equipment::GetAddType() const { return config_texts::Ints(addTypeStr, source("addTypeStr")); }

// Pairs each kind with the group at the same position and stores its first two numbers under keys
// 1 and 2. Kinds 3 and 4 with groups holding 5, 10 and 2, 4 give kind 3 {1: 5, 2: 10} and kind 4
// {1: 2, 2: 4}.
Equipment::AttributeMap Equipment::SplitaddValueStr() const {
  const std::vector<std::int32_t> kinds = GetAddType();
  const ConfigTextSource from = source("addValueStr");
  if (addValueStr.empty()) from.fail("empty text");
  std::vector<std::string_view> groups;
  std::string_view rest = addValueStr;
  while (true) {
    const std::size_t semicolon = rest.find(';');
    // When no semicolon is left, npos makes substr take all the rest, so the last group is stored
    // before the loop ends. A trailing semicolon yields an empty last group.
    groups.push_back(rest.substr(0, semicolon));
    if (semicolon == std::string_view::npos) break;
    rest.remove_prefix(semicolon + 1);
  }
  AttributeMap map;
  // Stops at the shorter list: a kind without a group gets no entry, and a group without a kind is
  // not parsed.
  for (std::size_t n = 0; n < kinds.size() && n < groups.size(); ++n) {
    const std::vector<float> values = config_texts::Floats(groups[n], from);
    if (values.size() < 2) from.fail(fmt::format("group \"{}\" has fewer than two numbers", groups[n]));
    if (!map.insert(kinds[n], EntryMap{{1, values[0]}, {2, values[1]}})) {
      source("addTypeStr").fail(fmt::format("kind {} listed twice", kinds[n]));
    }
  }
  // A kind listed twice among those beyond the groups is malformed too.
  for (std::size_t n = groups.size(); n < kinds.size(); ++n) {
    // Compares with every earlier kind, including those that had a group: kinds 3, 4, 3 with two
    // groups fail at the third.
    for (std::size_t m = 0; m < n; ++m) {
      if (kinds[m] == kinds[n]) source("addTypeStr").fail(fmt::format("kind {} listed twice", kinds[n]));
    }
  }
  return map;
}

// The top level decides which attributes count: only its values above zero are kept, and a kind
// left with none is dropped.
Equipment::AttributeMap Equipment::GetMaxAddValueDic() const {
  auto top = m_maxEquip();
  if (!top) source("maxSid").fail(fmt::format("no top row {}", maxSid));
  AttributeMap positive;
  for (const auto& [kind, entries] : top->SplitaddValueStr()) {
    EntryMap kept;
    for (const auto& [key, value] : entries) {
      if (value > 0) kept.emplace(key, value);
    }
    if (!kept.empty()) positive.insert(kind, std::move(kept));
  }
  return positive;
}

// Walks the top level's attributes and takes this row's value for each, even when that is still 0.
// If the top has 50 and 0 for a kind and this row 5 and 0, only the 5 is kept. An attribute this
// row lacks is an error in its text.
Equipment::AttributeMap Equipment::GetNowAddValueDic() const {
  const AttributeMap mine = SplitaddValueStr();
  AttributeMap now;
  for (const auto& [kind, entries] : GetMaxAddValueDic()) {
    EntryMap values;
    for (const auto& entry : entries) {
      const float* value = entryOf(mine, kind, entry.first);
      if (!value) source("addValueStr").fail(fmt::format("no value of kind {} key {}", kind, entry.first));
      values.emplace(entry.first, *value);
    }
    now.insert(kind, std::move(values));
  }
  return now;
}

std::shared_ptr<Props> Equipment::GetUpNeed() const {
  auto next = m_nextEquip();
  if (!next) return nullptr;
  // Only the first need is reported, and errors name the next level's row, whose text this is.
  const auto first = config_texts::Needs(next->needGoods, next->source("needGoods")).front();
  auto tables = equipTables();
  auto copy = tables ? tables->propsSample.getInstance(first.first) : nullptr;
  // The needed amount is written into the object, which is why it comes from getInstance and not
  // from get, whose rows are const.
  if (copy) copy->number(first.second);
  return copy;
}

// No value means there is no next level, while an empty map means that nothing rises. An attribute
// going from 5 to 8 is listed as 3; equal or falling ones are left out.
std::optional<Equipment::AttributeMap> Equipment::GetUPAddAttribute() const {
  auto next = m_nextEquip();
  if (!next) return std::nullopt;
  const AttributeMap nextNow = next->GetNowAddValueDic();
  AttributeMap rises;
  for (const auto& [kind, entries] : GetNowAddValueDic()) {
    EntryMap kept;
    for (const auto& [key, value] : entries) {
      const float* later = entryOf(nextNow, kind, key);
      if (later && *later - value > 0) kept.emplace(key, *later - value);
    }
    if (!kept.empty()) rises.insert(kind, std::move(kept));
  }
  return rises;
}

std::optional<Equipment::EntryMap> Equipment::GetAddValueByType(std::int32_t kind) const {
  const AttributeMap now = GetNowAddValueDic();
  const EntryMap* entries = now.find(kind);
  if (!entries) return std::nullopt;
  // Returned as a copy, because the map it sits in ends with this call. That map is rebuilt from
  // the texts each time, so for several kinds take GetNowAddValueDic once.
  return *entries;
}
