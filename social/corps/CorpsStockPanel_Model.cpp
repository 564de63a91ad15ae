/*
 * Turns the corps record and the player's mineral into the tab's bound values, and the player's
 * input into tax and donation requests. A show calls AddListener and then InitDonateTaxSlider;
 * after that, server events refresh the parts they affect. Slider and typed donations both end in
 * MineralDonateCount, which limits them by donateMax. Writing a fraction can make the slider
 * report it back, so isOne marks such writes and the change handlers skip them.
 */
#include "social/corps/CorpsStockPanel_Model.h"

#include <algorithm>
#include <cmath>

#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "core/tools/NumberTexts.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsStockPanel.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

class CorpsTech;

namespace {

using Corvane::UI::UITopManager;

Corps* StockCorps() { return CorpsManager::myCorp.get(); }

std::int32_t PlayerMineral() { return Player::player ? Player::player->Mine() : 0; }

std::string StockAbbreviation(std::int64_t count) { return NumberTexts::GetNumberAbbreviation(count); }

void StockWarning(const char* key) { UITopManager::popWarning(plat::ui::Localization::Get(key), {}, true); }

// The value clamped to the range, NaN as 0, then whole.
std::int32_t ClampedWhole(double value, std::int32_t low, std::int32_t high) {
  if (std::isnan(value)) value = 0.0;
  // Clamping comes before the cast because converting an out-of-range floating value to an integer
  // is undefined. The cast drops the fraction, so 72.9 becomes 72.
  return static_cast<std::int32_t>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

CorpsStockPanel_Model::CorpsStockPanel_Model(CorpsStockPanel& view) : m_view(view) {
  registerProperty("CorpsCoin", CorpsCoinProperty);
  registerProperty("StockMineral", StockMineralProperty);
  registerProperty("StockMineralStr", StockMineralStrProperty);
  registerProperty("MineralPercent", MineralPercentProperty);
  registerProperty("TaxRatio", TaxRatioProperty);
  registerProperty("TaxPercent", TaxPercentProperty);
  registerProperty("CanTax", CanTaxProperty);
  registerProperty("MineralDonateCount", MineralDonateCountProperty);
  registerProperty("ShowMineralDonateCount", ShowMineralDonateCountProperty);
  registerProperty("MineralDonateMax", MineralDonateMaxProperty);
  registerProperty("MineralDonatePercent", MineralDonatePercentProperty);
  registerProperty("CrystalContribute", CrystalContributeProperty);
  registerProperty("MetalMerit", MetalMeritProperty);
  registerProperty("MetalContribute", MetalContributeProperty);
  registerCommand("DonateMineral", [this] { DonateMineral(); });
  registerCommand("SureSendDonate", [this] { SureSendDonate(); });
  registerCommand("CloseDonatePanel", [] {});
}

void CorpsStockPanel_Model::AddListener() {
  using E = EGameEvent;
  // Dropping the old subscriptions first keeps a repeated show from handling each event twice.
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_CORPS_TAX_RSP, Listener<bool>(this, "tax", [this](const bool& ok) { onTaxReply(ok); }));
  on(E::E_CORPS_DONATE_RSP, Listener<std::int32_t>(this, "donate", [this](const std::int32_t&) {
       refreshStock();
       refreshMineralDonate();
     }));
  // The right to set the tax is granted straight from this event, without asking the member record
  // again.
  on(E::E_CORPS_BUY_MASTER_POS, Listener<>(this, "master", [this] { CanTaxProperty.set(true); }));
  on(E::E_CORPS_REFRESH_TAX, Listener<>(this, "tax push", [this] { setTaxFromRecord(); }));
  on(E::E_CORPS_ALLOCATE_MINERAL_RSP,
     Listener<std::int32_t>(this, "allocate", [this](const std::int32_t& mineral) { StockMineral(mineral); }));
  on(E::E_CORPS_TECH_UPGRAGE_RSP, Listener<std::shared_ptr<CorpsTech>>(
                                      this, "tech", [this](const std::shared_ptr<CorpsTech>&) { refreshStock(); }));
  on(E::E_CORPS_REFRESH_RESOURCE,
     Listener<std::uint8_t, std::string>(this, "resource", [this](const std::uint8_t& kind, const std::string&) {
       if (kind == 1) refreshStock();
     }));
}

// isOne stays set for the whole fill. The helpers called here set it too, but restore the value
// they found, so they don't end the guard early. Without a corps or an own member entry the tax
// slider is locked.
void CorpsStockPanel_Model::InitDonateTaxSlider() {
  isOne = true;
  refreshStock();
  const Corps* corps = StockCorps();
  const std::shared_ptr<CorpsMember> me = corps ? corps->GetMyMemberData() : nullptr;
  CanTaxProperty.set(me && me->canModifyTax());
  MineralDonatePercentProperty.set(0.0f);
  setTaxFromRecord();
  refreshMineralDonate();
  isOne = false;
}

void CorpsStockPanel_Model::refreshStock() {
  const Corps* corps = StockCorps();
  if (!corps) return;
  StockMineral(corps->StockMineral);
  CorpsCoinProperty.set(corps->StockCoin);
}

void CorpsStockPanel_Model::setTaxFromRecord() {
  const Corps* corps = StockCorps();
  if (!corps) return;
  TaxRatioProperty.set(corps->taxRatio);
  // The previous flag is restored rather than cleared, because this runs both inside the fill and
  // alone from events. A ratio of 35 puts the slider at 0.35.
  const bool echo = isOne;
  isOne = true;
  TaxPercentProperty.set(static_cast<float>(corps->taxRatio) * 0.01f);
  isOne = echo;
}

void CorpsStockPanel_Model::StockMineral(std::int32_t value) {
  const Corps* corps = StockCorps();
  const std::int32_t cap = corps ? corps->maxStockMineral() : 0;
  StockMineralStrProperty.set(plat::text::Format("{0}/{1}", StockAbbreviation(value), StockAbbreviation(cap)));
  StockMineralProperty.set(value);
  // A cap of 0, also used when there is no corps, would divide by zero. Otherwise 250 of 1000
  // gives 0.25.
  MineralPercentProperty.set(cap == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(cap));
}

// The limit is the smaller of the free room and the player's mineral, and it must exceed
// kMinDonate. With 50000 free and 80000 owned it is 50000; with 10000 free it is 0. The
// subtraction is done in 64 bits so that it cannot overflow.
void CorpsStockPanel_Model::refreshMineralDonate() {
  const Corps* corps = StockCorps();
  const std::int64_t room = corps ? std::int64_t{corps->maxStockMineral()} - corps->StockMineral : 0;
  if (room < 1) {
    donateMax = 0;
  } else {
    donateMax = static_cast<std::int32_t>(std::min<std::int64_t>(room, PlayerMineral()));
    if (donateMax <= kMinDonate) donateMax = 0;
  }
  MineralDonateCount(0.0);
  MineralDonateMaxProperty.set(StockAbbreviation(donateMax));
  // MineralDonateCount(0.0) has raised the count to 10000 if donating is possible and moved the
  // slider to match. This puts the slider back at its start while the count stays.
  setDonatePercent(0.0f);
  if (donateMax == 0) {
    // With a limit of 0 the text tells the causes apart: a player owning more than kMinDonate is
    // held back by the room in the stock, otherwise by their own mineral.
    MineralDonateMaxProperty.set(PlayerMineral() > kMinDonate ? plat::ui::Localization::Get("corps_MetalStorage_is_full")
                                                           : std::string("0"));
  }
}

void CorpsStockPanel_Model::MineralDonateCount(double value) {
  if (std::isnan(value)) value = 0.0;
  // The minimum is applied before the maximum, so a donateMax of 0 wins and gives 0. With
  // donateMax 50000, a value of 3000 becomes 10000 and the slider goes to 0.2.
  value = std::max(value, static_cast<double>(kMinDonate));
  const std::int32_t count = ClampedWhole(std::min(value, static_cast<double>(donateMax)), 0, donateMax);
  ShowMineralDonateCountProperty.set(StockAbbreviation(count));
  MineralDonateCountProperty.set(count);
  setDonatePercent(donateMax < 1 ? 0.0f : static_cast<float>(static_cast<double>(count) / donateMax));
}

void CorpsStockPanel_Model::setDonatePercent(float fraction) {
  const bool echo = isOne;
  isOne = true;
  MineralDonatePercentProperty.set(fraction);
  isOne = echo;
}

std::uint8_t CorpsStockPanel_Model::TaxRatioOf(float fraction) {
  // The percent is cut to a whole number, limited to a byte's range before the narrowing cast,
  // then to 10 to 100. So 0.456 gives 45 and 0.05 gives 10.
  const float percent = fraction * 100.0f;
  const std::int32_t whole = ClampedWhole(percent, 0, 255);
  return std::clamp(static_cast<std::uint8_t>(whole), kMinTax, kMaxTax);
}

// Runs during the drag and changes only the shown values; nothing is sent until OnChangeTaxEnd.
void CorpsStockPanel_Model::OnChangeTax(float value) {
  if (isOne) return;
  TaxPercentProperty.set(value);
  TaxRatioProperty.set(TaxRatioOf(value));
}

void CorpsStockPanel_Model::OnChangeTaxEnd(float value) {
  TaxPercentProperty.set(value);
  const std::uint8_t ratio = TaxRatioOf(value);
  TaxRatioProperty.set(ratio);
  const Corps* corps = StockCorps();
  // The record keeps its old ratio until the reply, so this compares with the last accepted value.
  if (corps && ratio != corps->taxRatio) CorpsManager::SendTaxModify(ratio);
}

void CorpsStockPanel_Model::onTaxReply(bool ok) {
  Corps* corps = StockCorps();
  if (!corps) return;
  if (ok) {
    // The reply carries only success or failure, so the accepted ratio is taken from the shown
    // property. On failure the record still has the old ratio, and number and slider return to it.
    corps->taxRatio = TaxRatioProperty.get();
    Messenger::Broadcast(EGameEvent::E_CORPS_TAX_SUCCESS);
  } else {
    setTaxFromRecord();
  }
}

void CorpsStockPanel_Model::MineralSliderDonateChange(float value) {
  if (isOne || !StockCorps()) return;
  if (donateMax < 1) {
    // Nothing can be given, so the slider is pushed back to 0.
    setDonatePercent(0.0f);
    MineralDonateCount(0.0);
    return;
  }
  const float fraction = std::isnan(value) ? 0.0f : value;
  MineralDonatePercentProperty.set(fraction);
  // The count sets the final fraction, so the slider can move from where it was dragged: 0.1 of
  // 50000 is 5000, raised to 10000, which is 0.2.
  MineralDonateCount(static_cast<double>(fraction) * donateMax);
}

void CorpsStockPanel_Model::OnMineralDonateChange(bool selected, const std::string& typed) {
  if (selected) {
    // Only the text is emptied for typing; the numeric count stays until the focus is lost.
    ShowMineralDonateCountProperty.set(std::string());
    return;
  }
  std::int32_t count = 0;
  // Text that is not a valid number counts as 0, which MineralDonateCount then raises to the
  // minimum when donating is possible.
  if (plat::text::TryParse(typed, count) != plat::text::ParseStatus::Ok) count = 0;
  MineralDonateCount(count);
}

void CorpsStockPanel_Model::DonateMineral() {
  const Corps* corps = StockCorps();
  const std::int32_t own = PlayerMineral();
  const std::int32_t count = MineralDonateCountProperty.get();
  // The first check that matches chooses the warning, so a stock above its cap is reported before
  // the player's own shortage.
  if (donateMax < 1 && corps && corps->StockMineral > corps->maxStockMineral()) return StockWarning("Corps_MineralStorage_is_full");
  if (donateMax < 1 && own < kMinDonate) return StockWarning("not_enough_mineral");
  if (count <= 0) return StockWarning("Donate_Warning");
  // The count was limited when it was set, but the player's mineral may have dropped since, so it
  // is compared again with what they own now.
  if (count > own) return StockWarning("not_enough_mineral");
  std::string text = plat::ui::Localization::Get("Sure_Send_Donate");
  try {
    text = plat::text::Format(text, ShowMineralDonateCountProperty.get());
  } catch (const plat::text::FormatError&) {
    // The text without the count still asks.
  }
  // The dialog may outlive the tab.
  const plat::Ref<CorpsStockPanel> tab(m_view);
  UITopManager::popDialog(
      text, {},
      [tab] {
        if (CorpsStockPanel* view = tab.get(); view && view->model) view->model->SureSendDonate();
      },
      true);
}

void CorpsStockPanel_Model::SureSendDonate() {
  // The count is read from the property here, not handed over by the dialog. Stock and limit are
  // redrawn when the donation reply arrives.
  CorpsManager::SendDonate(MineralDonateCountProperty.get());
  SoundKit::playSound("SE_button_finish");
}
