/*
 * Turns a row's costs and the player's current stock into the bound texts and flags of the
 * equipment pop-ups, and starts a make. RefreshNeedList compares crystal, material and station
 * level and leaves its verdict in Upgradable, which MakeRow relies on before it checks the full
 * needs and passes the row id to the warehouse service. The lines are a snapshot, so a change in
 * the player's stock shows after the next refresh.
 */
#include "base/items/popups/EquipNeedsModel.h"

#include <fmt/format.h>

#include "base/items/EquipStorageManager.h"
#include "base/speedup/HourglassList.h"
#include "core/contents/GameContents.h"
#include "core/tables/rows/ItemServices.h"
#include "core/tools/NumberTexts.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using plat::ui::Localization;

constexpr std::string_view kShort = "{0}: [C74242]{1:N0}[-]/{2}";
constexpr std::string_view kEnough = "{0}: [DCDCDC]{1:N0}[-]/{2}";

std::string abbreviated(std::int64_t n) { return NumberTexts::GetNumberAbbreviation(n); }

void logBadText(const ConfigTextError& e) { plat::log::warning(e.what()); }

}  // namespace

std::int32_t PlayerCrystalNow() { return Player::player ? Player::player->Crystal() : 0; }

std::int32_t PlayerBestStationLevel() { return Player::player ? Player::player->GetMaxColonizeStationLevel() : 0; }

// Without a UI manager the previous panel counts as None, so the pop-up closes.
bool KeepsEquipPopupOpenOnSwitch() {
  using Corvane::UI::UiTag;
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  const UiTag prev = ui ? ui->prevTag : UiTag::None;
  return prev == UiTag::Store || prev == UiTag::Expedition_View || prev == UiTag::EquipStorage;
}

EquipNeedsModel::EquipNeedsModel() {
  registerProperty("DescribeName", DescribeNameProperty);
  registerProperty("RewardIcon", RewardIconProperty);
  registerProperty("Exp", ExpProperty);
  registerProperty("CrystalIsOk", CrystalIsOkProperty);
  registerProperty("CrystalValue", CrystalValueProperty);
  registerProperty("CrystalCoinCost", CrystalCoinCostProperty);
  registerProperty("NeedMaterial", NeedMaterialProperty);
  registerProperty("MaterialIsOk", MaterialIsOkProperty);
  registerProperty("MaterialValue", MaterialValueProperty);
  registerProperty("LevelIsOk", LevelIsOkProperty);
  registerProperty("ColonizeShipLevel", ColonizeShipLevelProperty);
  registerProperty("Upgradable", UpgradableProperty);
}

void EquipNeedsModel::RefreshNeedList(const Equipment& needs) {
  const std::int32_t crystal = PlayerCrystalNow();
  const bool crystalOk = crystal >= needs.needCrystal;
  CrystalIsOkProperty.set(crystalOk);
  CrystalValueProperty.set(plat::text::Format(crystalOk ? kEnough : kShort, Localization::Get("NeedCrystal"),
                                              abbreviated(crystal), abbreviated(needs.needCrystal)));
  // The price covers the missing part alone: holding 320 of 500 asks the cost of 180. With enough
  // crystal the property keeps its last value, so read it together with CrystalIsOk.
  if (!crystalOk) CrystalCoinCostProperty.set(GameContents::getResCost(needs.needCrystal - crystal));
  refreshMaterial(needs);
  const bool levelOk = PlayerBestStationLevel() >= needs.needShipLevel;
  LevelIsOkProperty.set(levelOk);
  if (!levelOk) {
    std::string text = Localization::Get("Limite_ColonizishipLevel");
    const std::string level = std::to_string(needs.needShipLevel);
    // The search resumes behind the inserted level, so text already put in is not scanned again
    // and the loop ends.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + level.size())) {
      text.replace(at, 3, level);
    }
    ColonizeShipLevelProperty.set(text);
  }
  // Reads the flag refreshMaterial sets, so that call has to come before this line.
  UpgradableProperty.set(levelOk && MaterialIsOkProperty.get() && crystalOk);
}

void EquipNeedsModel::refreshMaterial(const Equipment& needs) {
  try {
    std::shared_ptr<const Props> material = needs.GetMaterial(needs.needGoods);
    if (!material) return;
    const std::int32_t need = needs.GetMaterialNum(needs.needGoods);
    const std::int32_t held = Player::player ? Player::player->GetPropNum(material->sid) : 0;
    // Holding none is never enough, even for a need of 0: held 0 and need 0 pass the first test
    // and fail the second.
    const bool ok = held >= need && held > 0;
    NeedMaterialProperty.set(material->path);
    MaterialIsOkProperty.set(ok);
    MaterialValueProperty.set(plat::text::Format(ok ? kEnough : kShort, Localization::Get(material->name), held, need));
  } catch (const ConfigTextError& e) {
    logBadText(e);
  }
}

void EquipNeedsModel::RefreshReward(const Equipment& row, std::string_view expSeparator) {
  RewardIconProperty.set(fmt::format("IC_Property_{}", row.type));
  ExpProperty.set(fmt::format("{}{}{}", Localization::Get("EXP"), expSeparator, row.GetExp()));
}

std::string EquipNeedsModel::HeadlineValue(const Equipment& row) {
  // The larger of the two fields picks the format; equal values, such as 0 and 0, go to the
  // percent form.
  if (row.addValue > row.percent) return plat::text::toText(row.addValue);
  return plat::text::Format("{0:P1}", row.percent);
}

std::string EquipNeedsModel::DefenceText(const Equipment& row) {
  // The values are walked from last to first: 0.5, 0.25, 0.125 start as "12.5%" and end as
  // "12.5%/+25%/+50%".
  const auto values = row.SubStringArmorAddValue();
  std::string text = plat::text::Format("{0}%", values[2] * 100.0f);
  for (int i = 1; i >= 0; --i) text = plat::text::Format("{0}/+{1}%", text, values[i] * 100.0f);
  return text;
}

void EquipNeedsModel::RefreshUnLockList(const Equipment& row) {
  RefreshReward(row, ":+");
  DescribeNameProperty.set(DescribeLine(row));
}

// An armour row whose values do not parse yields an empty string, which RefreshUnLockList then
// shows.
std::string EquipNeedsModel::DescribeLine(const Equipment& row) {
  try {
    if (static_cast<EquipAtrType>(row.type) == EquipAtrType::Armor_Add) return plat::text::Format("{0}: {1}", Localization::Get("DefenseAttributes"), DefenceText(row));
  } catch (const ConfigTextError& e) {
    logBadText(e);
    return {};
  }
  return plat::text::Format("{0}: +{1}", Localization::Get(row.tips2), HeadlineValue(row));
}

bool EquipNeedsModel::MakePending() {
  EquipStorageManager* storage = EquipStorageManager::Find();
  return storage && storage->InProduce();
}

bool EquipNeedsModel::MakeRow(const Equipment& row, const plat::Ref<plat::GameObject>& button) {
  // Upgradable holds the result of the last RefreshNeedList and is not worked out from the row
  // passed here, so the needs must have been refreshed for this same row.
  if (!Upgradable() || MakePending()) return false;
  try {
    if (!row.CheckNeeds()) return false;
  } catch (const ConfigTextError& e) {
    logBadText(e);
    return false;
  }
  EquipStorageManager* storage = EquipStorageManager::Find();
  // The effect plays after the service has accepted the request, so a refused send gives no sign
  // of success at the button.
  if (!storage || !storage->SendMakeEquip(row.sid)) return false;
  PlayFinishNowEffect(button);
  return true;
}

void EquipNeedsModel::OfferCrystal(const Equipment& needs) {
  // The offer is a hook that may be unset, in which case nothing opens.
  if (itemServices().popCoinBuyRes) itemServices().popCoinBuyRes(needs.needCrystal - PlayerCrystalNow(), 0);
}

bool EquipNeedsModel::ShowMaterialWays(const Equipment& needs) {
  try {
    std::shared_ptr<const Props> material = needs.GetMaterial(needs.needGoods);
    if (!material) return false;
    Corvane::UI::UITopManager::ShowWays({std::int32_t{1}, material->sid});
    return true;
  } catch (const ConfigTextError& e) {
    logBadText(e);
    return false;
  }
}
