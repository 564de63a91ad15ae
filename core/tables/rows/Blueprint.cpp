// The blueprint rows: derived values, catalogue look-ups and research sums.
#include <array>
#include <string>

#include <fmt/format.h>

#include "core/ColorTexts.h"
#include "core/KestrionDebug.h"
#include "core/tables/RowFields.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Weapon.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Localization.h"

namespace {

// Goes through RowTables, so rows can look each other up while a load is still running. Null means
// sid 0, no tables or an unknown id, and callers have to handle it.
std::shared_ptr<const Blueprint> catalogueRow(std::int32_t sid) {
  if (sid == 0) return nullptr;
  auto tables = SampleFactoryComponent::RowTables();
  return tables ? tables->blueMapsSample.get(sid) : nullptr;
}

void addInto(Blueprint::Bonus& sum, const BlueprintResearch::Bonus& add) {
  sum[0] += add[0];
  sum[1] += add[1];
}

}  // namespace

std::string_view BlueprintGradeColor(std::int32_t grade) {
  // Position gives the colour: grade 1 takes the first entry and grade 8 the last. Other grades, 0
  // included, give an empty view.
  static constexpr std::array<std::string_view, 8> kByGrade = {
      ColorTexts::Blueprint_property_White,  ColorTexts::Blueprint_property_Green,  ColorTexts::Blueprint_property_Blue,
      ColorTexts::Blueprint_property_Purple, ColorTexts::Blueprint_property_Yellow, ColorTexts::Blueprint_property_Oragne,
      ColorTexts::Blueprint_property_Red,    ColorTexts::Blueprint_property_Gold};
  if (grade < 1 || grade > static_cast<std::int32_t>(kByGrade.size())) return {};
  return kByGrade[static_cast<std::size_t>(grade - 1)];
}

// Goes through AssignCopy rather than the copy constructor so that the attribute maps of the copy
// start empty.
std::shared_ptr<Sample> Blueprint::Clone() const {
  auto copy = std::make_shared<Blueprint>();
  copy->AssignCopy(*this);
  return copy;
}

void Blueprint::WarnOutOfRange(const char* what, std::int64_t value) const {
  KestrionDebug::LogWarning(fmt::format("blueprint {} (row {}): {} {} is out of range", uid, sid, what, value));
}

void Blueprint::AssignCopy(const Blueprint& row) {
  // Without this test, assigning a blueprint to itself would clear its own attribute maps below.
  if (this == &row) return;
  // Field by field: the row's attribute maps are never copied (a copy starts with
  // them empty), and this blueprint's keep their storage.
  Row<Blueprint>::operator=(row);
  // The base assignment above does not cover Blueprint's own members. One missing from this list
  // would keep its old value, so a new field needs a line here.
  level = row.level;
  shipType = row.shipType;
  needLevel = row.needLevel;
  affordable = row.affordable;
  costValue = row.costValue;
  sellValue = row.sellValue;
  attackDistanceRange = row.attackDistanceRange;
  attack = row.attack;
  life = row.life;
  speed = row.speed;
  attackSpeed = row.attackSpeed;
  attrNumber = row.attrNumber;
  weaponEffects = row.weaponEffects;
  researchLevel = row.researchLevel;
  uid = row.uid;
  isEquiped = row.isEquiped;
  isSelect = row.isSelect;
  isNew = row.isNew;
  weaponSid = row.weaponSid;
  propertyNum = row.propertyNum;
  type = row.type;
  Selled = row.Selled;
  CanSell = row.CanSell;
  canSingleSell = row.canSingleSell;
  allProperty.clear();
  property.clear();
  skills = row.skills;
}

// Fills type from the catalogue row's shipType, not from its type. If the row is missing, type and
// level keep their values but InitData still runs; with sid 0 nothing changes.
void Blueprint::GetTypeAndLevel() {
  if (sid == 0) return;
  if (auto row = catalogueRow(sid)) {
    type = row->shipType;
    level = row->level;
  }
  InitData();
}

// Clears the selection and sold marks, then reads both prices again from the catalogue. A price
// keeps its old value when the row is not found.
void Blueprint::InitData() {
  isSelect = false;
  Selled = false;
  GetSellValue();
  GetCostValue();
}

void Blueprint::GetSellValue() {
  if (auto row = catalogueRow(sid)) sellValue = row->sellValue;
}

void Blueprint::GetCostValue() {
  if (auto row = catalogueRow(sid)) costValue = row->costValue;
}

void Blueprint::GetPropertyAndSkill() {
  if (sid == 0) return;
  allProperty.clear();
  // These five keys are set to 0 before the row is looked up, so they are present even when the
  // catalogue has no such row.
  for (std::int16_t key : {15, 13, 11, 12, 16}) allProperty.insert_or_assign(key, 0.0f);
  skills.clear();
  auto row = catalogueRow(sid);
  if (!row) return;
  const auto pieces = plat::text::Split(row->weaponEffects, U',');
  // A first piece that reads as 0 means no skills, whatever follows: "0,12" gives none. Calling
  // front() relies on Split returning at least one piece, even for an empty text.
  if (plat::text::TryParse<std::int32_t>(pieces.front()) == 0) return;
  for (const std::string& piece : pieces) {
    // Pieces that do not parse are skipped, and the others keep their order.
    if (auto id = plat::text::TryParse<std::int32_t>(piece)) skills.push_back(*id);
  }
}

std::string Blueprint::GetBPIcon() {
  // Level 0 is taken as not yet filled in, so the catalogue is read first. That also resets the
  // selection and sold marks through InitData, which is why this getter is not const.
  if (level == 0) GetTypeAndLevel();
  return "SK_scienceBG_0" + std::to_string(RealLevel());
}

std::string Blueprint::GetColor() const { return std::string(BlueprintGradeColor(RealLevel())); }

// Follows weaponSid to the weapon row, then that row's buffsids to the effect row. The text is
// read as one 16-bit id, and a break anywhere in the chain gives null.
std::shared_ptr<const BattleEffect> Blueprint::GetBattleEffect() const {
  if (weaponSid == 0) return nullptr;
  auto tables = SampleFactoryComponent::RowTables();
  if (!tables) return nullptr;
  auto weapon = tables->weaponSample.get(weaponSid);
  if (!weapon || weapon->buffsids.empty()) return nullptr;
  const auto id = plat::text::TryParse<std::int16_t>(weapon->buffsids);
  return id ? tables->battleEffectSample.get(*id) : nullptr;
}

std::string Blueprint::GetSkillIcon() const {
  // The blueprint's own sid must be in the catalogue as well, although the effect is found through
  // weaponSid alone.
  const auto effect = catalogueRow(sid) ? GetBattleEffect() : nullptr;
  return effect ? effect->icon : std::string();
}

std::string Blueprint::GetSkillName() const {
  const auto effect = catalogueRow(sid) ? GetBattleEffect() : nullptr;
  // The effect's name is a localization key, not the text to show.
  return effect ? plat::ui::Localization::Get(effect->name) : std::string();
}

float Blueprint::GetResearchAttributeAdd() const {
  float multiplier = 1.0f;
  if (!IsGold()) return multiplier;
  // The additions are summed onto 1, not compounded: rows with 0.1 and 0.2 give 1.3. Blueprints
  // that are not gold stay at 1.
  for (const auto& row : BlueprintResearchUpTo(shipType, researchLevel)) multiplier += row->addBlueprint;
  return multiplier;
}

Blueprint::Bonus Blueprint::GetReseachAddArray(EquipAtrType attribute) const {
  Bonus sum{0.0f, 0.0f};
  // Level 0 means no research, so the table is not scanned and rows stored with level 0 add
  // nothing here.
  if (researchLevel == 0) return sum;
  for (const auto& row : BlueprintResearchUpTo(shipType, researchLevel)) addInto(sum, row->GetReseachAddArray(attribute));
  return sum;
}

// Looks at the levels already passed as well as the current one, so a skill unlocked at level 3
// stays unlocked at level 5.
bool Blueprint::ResearchUnlocksSkill() const {
  for (const auto& row : BlueprintResearchUpTo(shipType, researchLevel)) {
    if (row->unLockSkill) return true;
  }
  return false;
}

std::shared_ptr<const BlueprintResearch> Blueprint::GetCurBlueprintResearch() const {
  const auto rows = BlueprintResearchUpTo(shipType, researchLevel);
  // Searches from the back, so the last row in table order wins if two share the level. Lower
  // levels do not stand in for a missing one: the result is then null.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if ((*it)->researchLevel == researchLevel) return *it;
  }
  return nullptr;
}

std::int32_t Blueprint::GetResetResearchUCost() const {
  const auto row = GetCurBlueprintResearch();
  return row ? row->resetCostCoin : 0;
}

void BlueprintBoxInfo::SetValue(const std::vector<std::int32_t>& values) {
  // A list that is too short changes nothing, so the fields are not left half updated; surplus
  // values are ignored.
  if (values.size() < kFieldCount) return;
  // The order here is the order of the incoming values: values[0] goes to seniouBoxFreeBuyTime and
  // values[2] to seniorLV. Reordering the pointers would silently mix up the fields.
  std::int32_t* fields[kFieldCount] = {&seniouBoxFreeBuyTime, &seniouNum, &seniorLV,         &commonNum, &commonLV,
                                       &freeBoxTime,          &propsNum,  &propsLV,          &redMapExtractNum,
                                       &redMapNeedSum};
  for (std::size_t i = 0; i < kFieldCount; ++i) *fields[i] = values[i];
}

BlueprintResearch::Bonus BlueprintResearch::GetReseachAddArray(EquipAtrType attribute) const {
  // The texts are parsed on the first request, and the result is kept for later calls. An
  // attribute the row does not name gives two zeros.
  if (!addDic_) InitAddDic();
  const Bonus* stored = addDic_->find(static_cast<std::int32_t>(attribute));
  return stored ? *stored : Bonus{0.0f, 0.0f};
}

void BlueprintResearch::InitAddDic() const {
  // Created before the early returns, so the caller can dereference it even when there is nothing
  // to parse, and a bad row is logged once rather than on each request.
  addDic_.emplace();
  if (addValueStr.empty()) return;
  const auto keys = plat::text::Split(addTypeStr, U',');
  const auto groups = plat::text::Split(addValueStr, U';');
  // Keys and groups pair up by position. Types "1,3" with values "5,0.1;7" give 1 the pair 5 and
  // 0.1, and 3 the pair 7 and 0. Unequal counts leave the row without bonuses.
  if (keys.size() != groups.size()) {
    KestrionDebug::LogError(fmt::format("蓝图专研属性加成配置出错 sid{},addValueStr :{},addTypeStr{}", sid, addValueStr, addTypeStr));
    return;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto values = plat::text::Split(groups[i], U',');
    Bonus bonus{0.0f, 0.0f};
    for (std::size_t k = 0; k < bonus.size() && k < values.size(); ++k) {
      bonus[k] = plat::text::TryParse<float>(values[k]).value_or(0.0f);
    }
    // A key that does not parse is stored under 0, and a repeated key keeps its last group.
    addDic_->insert_or_assign(plat::text::TryParse<std::int32_t>(keys[i]).value_or(0), bonus);
  }
}

// Returns the matching rows in table order, not sorted by level, and scans the whole table on each
// call. The level is inclusive; without tables the list is empty.
std::vector<std::shared_ptr<const BlueprintResearch>> BlueprintResearchUpTo(std::int32_t shipType, std::int32_t level) {
  std::vector<std::shared_ptr<const BlueprintResearch>> rows;
  auto tables = SampleFactoryComponent::RowTables();
  if (!tables) return rows;
  const auto& table = tables->blueprintResearchSample;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    auto row = table.Item(i);
    if (row->shipType == shipType && row->researchLevel <= level) rows.push_back(row);
  }
  return rows;
}

const plat::refl::Fields<Blueprint>& Blueprint::fields() {
  // The xml option gives the attribute name where it differs from the member, so attack is read
  // from "atkRange". Members not listed here, such as uid, isNew and researchLevel, are not filled
  // from the table.
  static const plat::refl::Fields<Blueprint> f = RowFields<Blueprint>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("level", &Blueprint::level)
                                                      .field("shipType", &Blueprint::shipType)
                                                      .field("needLevel", &Blueprint::needLevel)
                                                      .field("affordable", &Blueprint::affordable)
                                                      .field("costValue", &Blueprint::costValue)
                                                      .field("sellValue", &Blueprint::sellValue)
                                                      .field("attackDistanceRange", &Blueprint::attackDistanceRange)
                                                      .field("attack", &Blueprint::attack, {.xml = "atkRange"})
                                                      .field("life", &Blueprint::life, {.xml = "lifeRange"})
                                                      .field("speed", &Blueprint::speed, {.xml = "speedRange"})
                                                      .field("attackSpeed", &Blueprint::attackSpeed)
                                                      .field("attrNumber", &Blueprint::attrNumber)
                                                      .field("weaponEffects", &Blueprint::weaponEffects, {.xml = "weaponEffectSids"});
  return f;
}

const plat::refl::Fields<BlueprintResearch>& BlueprintResearch::fields() {
  // addTypeStr and addValueStr are loaded as plain text; InitAddDic splits them later, so a
  // mismatch between them shows up at first use and not during the load.
  static const plat::refl::Fields<BlueprintResearch> f =
      plat::refl::Fields<BlueprintResearch>(std::string(kClassName))
          .base<Sample>()
          .field("tips", &BlueprintResearch::tips)
          .field("researchLevel", &BlueprintResearch::researchLevel)
          .field("shipType", &BlueprintResearch::shipType)
          .field("addTypeStr", &BlueprintResearch::addTypeStr)
          .field("addValueStr", &BlueprintResearch::addValueStr)
          .field("addBlueprint", &BlueprintResearch::addBlueprint)
          .field("unLockSkill", &BlueprintResearch::unLockSkill, {.xml = "skill"})
          .field("costValue", &BlueprintResearch::costValue)
          .field("returnValue", &BlueprintResearch::returnValue)
          .field("resetCostCoin", &BlueprintResearch::resetCostCoin);
  return f;
}

const plat::refl::Fields<BlueprintBox>& BlueprintBox::fields() {
  // Built on the first call; later calls return the same object.
  static const plat::refl::Fields<BlueprintBox> f = plat::refl::Fields<BlueprintBox>(std::string(kClassName))
                                                         .base<Sample>()
                                                         .field("type", &BlueprintBox::type)
                                                         .field("costType", &BlueprintBox::costType)
                                                         .field("materialValue", &BlueprintBox::materialValue)
                                                         .field("uValue", &BlueprintBox::uValue)
                                                         .field("extractCount", &BlueprintBox::extractCount)
                                                         .field("path", &BlueprintBox::path);
  return f;
}
