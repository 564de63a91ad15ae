/*
 * Fills the cells that show ship equipment: material needs, attribute values, and a piece of
 * equipment beside its next level. ShipEquipButton takes cost, materials and level lock from the
 * piece that m_nextEquip returns, and without one it shows the maximum. Its Refresh sets
 * everything, OnMetalChange redoes the cost alone, and Upgrade checks the needs again before it
 * sends. The player may be absent, in which case metal, item counts and the command centre level
 * read as 0.
 */
#include "base/shipyard/screen/ShipEquipCells.h"

#include <cmath>
#include <exception>

#include "base/items/EquipManager.h"
#include "base/shipyard/screen/ShipyardTexts.h"
#include "core/ResourceDefine.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "core/tools/NumberTexts.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UITopManager.h"

namespace {

std::string ShortFloat(float value) { return plat::text::Format("{0}", value); }

std::int32_t PlayerMetal() { return Player::player ? Player::player->Metal() : 0; }

// The first material of a needs text; none for an empty text or one the table cannot read (logged).
std::shared_ptr<const Props> MaterialOf(const Equipment& e, const std::string& needs) {
  if (needs.empty()) return nullptr;
  try {
    return e.GetMaterial(needs);
  } catch (const std::exception& error) {
    plat::log::warning(std::string("ship equipment needs: ") + error.what());
    return nullptr;
  }
}

// Type 16 is a percentage whatever its number type; for other types, number type 1 is a plain
// number and the rest are percentages.
bool ShownAsPercent(std::int32_t type, std::int32_t numberType) { return type == 16 || numberType != 1; }

}  // namespace

// Gives 0 when the player, the building map or the command centre is absent, so a limit above 0
// then counts as not reached.
std::int32_t CommandCentreLevel() {
  if (!Player::player || !Player::player->Buildings()) return 0;
  const auto& map = *Player::player->Buildings();
  auto it = map.find(Player::BLD_COMMAND_CENTER);
  return it != map.end() && it->second ? it->second->level : 0;
}

// ---- SEMaterialButton ----

void SEMaterialButton::registerAll() {
  registerProperty("MaterialIcon", MaterialIconProperty);
  registerProperty("MaterialName", MaterialNameProperty);
  registerProperty("MaterialNeed", MaterialNeedProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("HasItem", HasItemProperty);
}

SEMaterialButton::SEMaterialButton() { registerAll(); }

SEMaterialButton::SEMaterialButton(const std::string& icon, const std::string& name, const std::string& needText,
                                   bool hasItem, const std::string& quality) {
  registerAll();
  Refresh(icon, name, needText, hasItem, quality);
}

SEMaterialButton::SEMaterialButton(const std::string& icon, std::int64_t required, std::int64_t owned) {
  registerAll();
  Refresh(icon, required, owned);
}

void SEMaterialButton::Refresh(const std::string& icon, const std::string& name, const std::string& needText,
                               bool hasItem, const std::string& quality) {
  MaterialIconProperty.set(icon);
  MaterialNameProperty.set(name);
  MaterialNeedProperty.set(needText);
  HasItemProperty.set(hasItem);
  QualityProperty.set(quality);
}

// Leaves name, quality and HasItem as they were. The colour is chosen from the full numbers, not
// the shortened texts: 200 held of 500 gives C74242, 500 of 500 gives DCDCDC.
void SEMaterialButton::Refresh(const std::string& icon, std::int64_t required, std::int64_t owned) {
  MaterialIconProperty.set(icon);
  const std::string need = NumberTexts::GetNumberAbbreviation(required);
  const std::string held = NumberTexts::GetNumberAbbreviation(owned);
  MaterialNeedProperty.set((owned < required ? "[C74242]" : "[DCDCDC]") + need + "[-]/" + held);
}

// ---- ShipAttributeItem ----

void ShipAttributeItem::registerAll() {
  registerProperty("Title", TitleProperty);
  registerProperty("NowValue", NowValueProperty);
  registerProperty("MaxValue", MaxValueProperty);
  registerProperty("Percent", PercentProperty);
}

ShipAttributeItem::ShipAttributeItem(std::int32_t type, float value, std::int32_t numberType) {
  registerAll();
  Refresh(type, value, numberType);
}

ShipAttributeItem::ShipAttributeItem(std::int32_t type, float value, float maximum, std::int32_t numberType) {
  registerAll();
  Refresh(type, value, maximum, numberType);
}

// The short form: title and value share NowValue, and the other properties are not touched.
// Percentages are stored as fractions, so 0.25 is shown as 25.
void ShipAttributeItem::Refresh(std::int32_t type, float value, std::int32_t numberType) {
  const std::string title = ShipyardText("Ship_AddValue_" + std::to_string(type));
  NowValueProperty.set(ShownAsPercent(type, numberType) ? title + " +" + ShortFloat(value * 100.0f) + "%"
                                                        : title + " +" + ShortFloat(value));
}

void ShipAttributeItem::Refresh(std::int32_t type, float value, float maximum, std::int32_t numberType) {
  TitleProperty.set(ShipyardText("Ship_AddValue_" + std::to_string(type)));
  // A maximum of 0 gives 0 instead of a division by zero. Otherwise the ratio is not clamped: 30
  // of 120 gives 0.25, and a value above the maximum gives more than 1.
  PercentProperty.set(maximum != 0.0f ? value / maximum : 0.0f);
  if (ShownAsPercent(type, numberType)) {
    NowValueProperty.set(ShortFloat(value * 100.0f) + "%");
    MaxValueProperty.set(ShortFloat(maximum * 100.0f) + "%");
  } else {
    NowValueProperty.set(ShortFloat(value));
    MaxValueProperty.set(ShortFloat(maximum));
  }
}

// ---- ShipEquipButton ----

ShipEquipButton::ShipEquipButton(std::shared_ptr<Equipment> equipment, std::shared_ptr<Ship> holder,
                                 UpgradeCallback callback)
    : upgradeCallback(std::move(callback)) {
  // These properties are registered only through this table, so a new one needs its own entry.
  // Registration comes before the Refresh that sets the first values.
  for (auto [name, property] : {std::pair<const char*, plat::bind::PropertyBase*>{"Level", &LevelProperty},
                                {"Icon", &IconProperty},
                                {"Quality", &QualityProperty},
                                {"EquipName", &EquipNameProperty},
                                {"AtrIcon", &AtrIconProperty},
                                {"AtrValue", &AtrValueProperty},
                                {"AtrAdd", &AtrAddProperty},
                                {"Cost", &CostProperty},
                                {"Tip", &TipProperty},
                                {"UpgradeColor", &UpgradeColorProperty},
                                {"Percent", &PercentProperty},
                                {"IsMax", &IsMaxProperty},
                                {"NotOpen", &NotOpenProperty},
                                {"ShowGetMaterial", &ShowGetMaterialProperty}}) {
    registerProperty(name, *property);
  }
  registerCollection("MaterialList", MaterialList);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("GetMaterial", [this] { GetMaterial(); });
  Refresh(std::move(equipment), std::move(holder));
}

void ShipEquipButton::Refresh(std::shared_ptr<Equipment> equipment, std::shared_ptr<Ship> holder) {
  m_equip = std::move(equipment);
  m_holder = std::move(holder);
  // Without a piece the cell keeps what it showed, but m_equip is already null, so its commands
  // and OnMetalChange do nothing from here on.
  if (!m_equip) return;
  const Equipment& e = *m_equip;
  // Cleared on each refresh with a piece, because the cell may have shown one at its maximum
  // before.
  IsMaxProperty.set(false);
  LevelProperty.set("LV-" + std::to_string(e.level));
  IconProperty.set(e.path);
  QualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(e.quality).value_or("")));
  AtrIconProperty.set(GetAtrIcon(e.type));
  AtrValueProperty.set("+" + ShortFloat(e.addValue));
  EquipNameProperty.set(e.ShowName());
  const std::int32_t l = e.level;
  // Progress within a block of ten levels: 7 gives 0.7, 23 gives 0.3, and 20 gives a full 1
  // instead of 0. Level 0 stays at 0.
  PercentProperty.set(l >= 1 && l % 10 == 0 ? 1.0f : std::round(static_cast<float>(l % 10)) / 10.0f);
  // The one material cell is made on the first refresh and refilled later; the at(0) below relies
  // on it.
  if (MaterialList.empty()) MaterialList.add(std::make_shared<SEMaterialButton>());
  const std::shared_ptr<const Equipment> next = e.m_nextEquip();
  if (!next) {
    IsMaxProperty.set(true);
    return;
  }
  // A next piece that adds no positive value shows its percent instead.
  AtrAddProperty.set(next->addValue > 0.0f ? "+" + ShortFloat(next->addValue)
                                           : "+" + plat::text::Format("{0:P}", next->percent));
  OnMetalChange(PlayerMetal());
  if (std::shared_ptr<const Props> material = MaterialOf(e, next->needGoods)) {
    const std::int32_t needed = e.GetMaterialNum(next->needGoods);
    const std::int32_t held = Player::player ? Player::player->GetPropNum(material->sid) : 0;
    // Holding exactly the need is enough. With 5 held of 20 the text is "X20/5", coloured as a
    // whole; with 20 held the colour covers only the need.
    const bool lacking = held < needed;
    const std::string need = plat::text::Format("{0:N0}", needed);
    const std::string text = lacking ? "[C74242]X" + need + "/" + std::to_string(held) + "[-]"
                                     : "[DCDCDC]X" + need + "[-]/" + std::to_string(held);
    ShowGetMaterialProperty.set(lacking);
    UpgradeColorProperty.set(lacking ? "#383838" : "#2f7938");
    MaterialList.at(0)->Refresh(material->path, ShipyardText(material->name), text, true,
                                std::string(ResourceDefine::GetEquipQulityCololr(material->quality).value_or("")));
  }
  // A level equal to the limit is open. The tip is written only while closed, so an old text can
  // remain and counts only together with NotOpen.
  const bool open = CommandCentreLevel() >= next->mainBuildLevelLimit;
  NotOpenProperty.set(!open);
  if (!open) TipProperty.set(ShipyardArgText("need_commandCenter_level", next->mainBuildLevelLimit));
}

// The amount passed in is ignored and the player's metal is read afresh. With 300 held, a need of
// 300 is shown plain and one of 301 goes through GetRedWords.
void ShipEquipButton::OnMetalChange(std::int32_t) {
  const std::shared_ptr<const Equipment> next = m_equip ? m_equip->m_nextEquip() : nullptr;
  if (!next) return;
  CostProperty.set(PlayerMetal() < next->needMetal ? ResourceDefine::GetRedWords(next->needMetal)
                                                   : std::to_string(next->needMetal));
}

// Types 11 and 12 take their icon from the holder's weapon or armour, so Refresh has to set
// m_holder before it calls this. Without a holder they end in the empty path, as unknown types do.
std::string ShipEquipButton::GetAtrIcon(std::int32_t type) const {
  if (type == 11 && m_holder) {
    return std::string(ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(m_holder->GetWeaponShowType())));
  }
  if (type == 12 && m_holder) return std::string(ResourceDefine::GetDefendAttributeIcon(m_holder->armorType));
  if (type == 13) return "IC_ZG_speed";
  return {};
}

void ShipEquipButton::Upgrade() {
  if (!m_equip || !m_holder) return;
  const std::shared_ptr<const Equipment> next = m_equip->m_nextEquip();
  if (!next) return;
  bool can = false, materialsHeld = false;
  try {
    // The material check runs only when CheckUpgrade refuses, to tell a lack of materials from
    // other causes. Both calls can meet a needs text that throws; then nothing is sent and no page
    // opens.
    can = m_equip->CheckUpgrade();
    materialsHeld = can || m_equip->CheckNeedMaterail(next->needGoods);
  } catch (const std::exception& error) {
    plat::log::warning(std::string("ship equipment upgrade needs: ") + error.what());
    return;
  }
  if (can) {
    // The callback runs before the request goes out. shared_from_this needs the cell to be owned
    // by a shared_ptr.
    if (upgradeCallback) upgradeCallback(shared_from_this());
    // The ship type travels as one byte, so only 0 to 255 arrive unchanged.
    EquipManager::SendEquipmentUp(static_cast<std::uint8_t>(m_holder->type), m_equip->uniqueType);
    PlayUpgradeEffects(*next);
    return;
  }
  // The ways page opens only when materials are lacking and the crystal suffices; a player short
  // of crystal gets no page.
  const bool crystalHeld = Player::player && Player::player->Crystal() >= next->needCrystal;
  if (!materialsHeld && crystalHeld) GetMaterial();
}

// Called right after the request is sent, without waiting for a reply; m_equip is still the old
// piece, which the quality test below compares with the next one.
void ShipEquipButton::PlayUpgradeEffects(const Equipment& next) {
  plat::GameObject* cell = itemObject.get();
  if (!cell || !cell->activeInHierarchy()) return;
  // A zero vector means the position has not been looked up yet; once found it is kept for later
  // upgrades.
  if (pos == plat::Vector3{}) {
    if (const plat::GameObject* equip = cell->FindChild("Equip")) pos = equip->transform().position();
  }
  UIEffectManager* effects = UIEffectManager::Instance();
  // A step to another quality plays neither effect.
  if (!effects || next.quality != m_equip->quality) return;
  effects->ShowTemporaryEffect("Eff_shipEquip_LV_up", pos);
  if (const plat::GameObject* value = cell->FindChild("NotMax/Next/value")) {
    plat::Vector3 at = value->transform().position();
    // Shifts a copy of the position, so the effect moves and the label stays.
    at.x += 0.2f;
    effects->ShowTemporaryEffect("Eff_Equip_Up-Access", at);
  }
}

// Opens the ways page for the first material of the next level's needs; with no next level or no
// readable material, nothing opens.
void ShipEquipButton::GetMaterial() {
  const std::shared_ptr<const Equipment> next = m_equip ? m_equip->m_nextEquip() : nullptr;
  if (!next) return;
  if (std::shared_ptr<const Props> material = MaterialOf(*m_equip, next->needGoods)) {
    Corvane::UI::UITopManager::ShowWays({std::int32_t{1}, static_cast<std::int16_t>(material->sid)});
  }
}
