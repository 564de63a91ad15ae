/*
 * Keeps the two tech lists and the upgrade detail in step with the corps record. Messenger events
 * arrive through the subscriptions made by AddListener and end in a refresh of single items, of
 * both lists or of the detail. A click on an item's upgrade comes back as E_ShowTechUpPanel, which
 * opens the detail and sets curCorpsTech, the tech that Upgrade then sends. Items are matched by
 * tech type, because the corps may replace the record behind a type.
 */
#include "social/corps/CorpsTechPanel_Model.h"

#include <set>

#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "core/tools/NumberTexts.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsTechPanel.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

// A cost line: red when the stock is short of it, light grey otherwise.
constexpr const char* kShortLine = "{0}: [C74242]{1:N0}[-]/{2}";
constexpr const char* kCoveredLine = "{0}: [DCDCDC]{1:N0}[-]/{2}";

// Escaped because the label is set into a line that carries colour markup, where brackets in the
// text could be read as tags.
std::string CostLabel(const char* key) { return plat::ui::EscapeMarkup(plat::ui::Localization::Get(key)); }

void PlayForward(const plat::Ref<plat::ui::PlayTween>& tween) {
  if (plat::ui::PlayTween* t = tween.get()) t->Play(true);
}

}  // namespace

CorpsTechPanel_Model::CorpsTechPanel_Model(CorpsTechPanel& view) : m_view(view) {
  TechList.setAutoSelect(false);
  SLGTechList.setAutoSelect(false);
  registerCollection("TechList", TechList);
  registerCollection("SLGTechList", SLGTechList);
  registerProperty("TechTab", TechTabProperty);
  registerProperty("IsShowDetail_UP", IsShowDetail_UPProperty);
  registerProperty("TechDescribe", TechDescribeProperty);
  registerProperty("CoinValue", CoinValueProperty);
  registerProperty("CoinIsOk", CoinIsOkProperty);
  registerProperty("MineralValue", MineralValueProperty);
  registerProperty("MineralIsOk", MineralIsOkProperty);
  registerProperty("CanLevelUp", CanLevelUpProperty);
  registerProperty("InUpgrading", InUpgradingProperty);
  registerCommand("PersonTechClick", [this] { PersonTechClick(); });
  registerCommand("SLGTechClick", [this] { SLGTechClick(); });
  registerCommand("CloseDetailPanel", [this] { CloseDetailPanel(); });
  registerCommand("Upgrade", [this] { Upgrade(); });
}

void CorpsTechPanel_Model::AddListener() {
  using E = EGameEvent;
  using TechPtr = std::shared_ptr<CorpsTech>;
  // Dropping the old subscriptions first keeps a repeated call from handling each event twice.
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_CORPS_TECH_UPGRAGE_RSP, Listener<TechPtr>(this, "upgrade", [this](const TechPtr& t) { onTechUpgraded(t); }));
  // A pushed tech update takes the same path as the reply to an upgrade, so both renew the item
  // and close the detail.
  on(E::E_CORPS_REFRESH_CORPSTECH, Listener<TechPtr>(this, "push", [this](const TechPtr& t) { onTechUpgraded(t); }));
  on(E::E_CORPS_TECH_CHANGE_RSP, Listener<TechPtr, std::string, std::int32_t>(
                                     this, "change", [this](const TechPtr& t, const std::string&, const std::int32_t&) {
                                       onTechChanged(t);
                                     }));
  on(E::E_ShowTechUpPanel, Listener<TechPtr>(this, "detail", [this](const TechPtr& t) {
       // The detail opens even for a null tech; RefreshDetailpanel then leaves the earlier texts
       // in place.
       IsShowDetail_UPProperty.set(true);
       RefreshDetailpanel(t);
     }));
  on(E::E_GET_TECHLASTTIME, Listener<>(this, "times", [this] { RefreshTech(); }));
  on(E::E_CORPS_BUY_MASTER_POS, Listener<>(this, "master", [this] { RefreshTech(); }));
  on(E::E_CORPS_BUYBUFF_RSP, Listener<std::int32_t>(this, "bought", [this](const std::int32_t& id) { onBuffBought(id); }));
  on(E::E_SCIENCEBUFF_OVERTIME,
     Listener<std::int16_t>(this, "over", [this](const std::int16_t& sid) { onBuffOver(sid); }));
}

void CorpsTechPanel_Model::PersonTechClick() {
  TechTabProperty.set(TECH_PERSON);
  PlayForward(m_view.personTween);
}

void CorpsTechPanel_Model::SLGTechClick() {
  TechTabProperty.set(TECH_SLG);
  PlayForward(m_view.mapTween);
}

void CorpsTechPanel_Model::Upgrade() {
  // Checks the stock at the moment of the click, since it may have changed after CanLevelUp was
  // set.
  if (!curCorpsTech || !CorpsManager::CheckStockEnough(curCorpsTech->levelUpStone, curCorpsTech->levelUpNeedCoin)) return;
  CorpsManager::UpgradeTechAction(curCorpsTech->type);
  UIEffectManager::ShowFinishNowAt(m_view.upgradeButton.get());
}

void CorpsTechPanel_Model::RefreshTech() {
  const Corps* corps = CorpsManager::myCorp.get();
  if (!corps) return;
  // Types that already have an item. If the corps holds types 1, 2 and 3 and the lists show 1 and
  // 2, those two are refreshed in place and only 3 is appended.
  std::set<std::uint8_t> handled;
  for (auto* list : {&SLGTechList, &TechList}) {
    for (const auto& item : list->items()) {
      if (!item->m_tech) continue;
      const std::uint8_t type = item->m_tech->type;
      const std::shared_ptr<CorpsTech>* held = corps->techMap.find(type);
      // An item whose type the corps does not hold stays in its list unchanged.
      if (!held || !*held) continue;
      item->refresh(*held);
      handled.insert(type);
    }
  }
  // After ManulClear no type is handled, so this loop builds both lists from nothing.
  for (const auto& [type, tech] : corps->techMap) {
    if (!tech || handled.count(type)) continue;
    auto item = std::make_shared<CorpsTechButton>(tech);
    (CorpsTechButton::IsMapKind(tech->kind) ? SLGTechList : TechList).add(std::move(item));
  }
}

void CorpsTechPanel_Model::RefreshDetailpanel(const std::shared_ptr<CorpsTech>& tech) {
  if (!tech) return;
  const Corps* corps = CorpsManager::myCorp.get();
  // Without a corps the stock counts as 0, so a cost above 0 is shown as short.
  const std::int32_t coin = corps ? corps->StockCoin : 0;
  const std::int32_t mineral = corps ? corps->StockMineral : 0;
  curCorpsTech = tech;
  TechDescribeProperty.set(plat::ui::Localization::Get(tech->des));
  // A stock equal to the cost covers it. With 1500 coins against a cost of 2000 the coin line
  // turns red and CanLevelUp is false, however much mineral there is.
  const bool coinOk = coin >= tech->levelUpNeedCoin;
  const bool mineralOk = mineral >= tech->levelUpStone;
  CanLevelUpProperty.set(coinOk && mineralOk);
  CoinValueProperty.set(plat::text::Format(coinOk ? kCoveredLine : kShortLine, CostLabel("Corps_coin"), coin,
                                           tech->levelUpNeedCoin));
  CoinIsOkProperty.set(coinOk);
  MineralValueProperty.set(plat::text::Format(mineralOk ? kCoveredLine : kShortLine, CostLabel("Mineral"),
                                              NumberTexts::GetNumberAbbreviation(mineral),
                                              NumberTexts::GetNumberAbbreviation(tech->levelUpStone)));
  MineralIsOkProperty.set(mineralOk);
}

std::shared_ptr<CorpsTechButton> CorpsTechPanel_Model::findTechButtonByKind(std::int8_t kind, std::uint8_t type) const {
  // Looks through one list only, so the kind must be right for the type to be found.
  const auto& list = CorpsTechButton::IsMapKind(kind) ? SLGTechList : TechList;
  for (const auto& item : list.items()) {
    if (item->m_tech && item->m_tech->type == type) return item;
  }
  return nullptr;
}

void CorpsTechPanel_Model::ManulClear() {
  SLGTechList.clear();
  TechList.clear();
}

void CorpsTechPanel_Model::onTechUpgraded(const std::shared_ptr<CorpsTech>& tech) {
  if (!tech) return;
  for (auto* list : {&SLGTechList, &TechList}) {
    for (const auto& item : list->items()) {
      // Both type and kind must match, unlike in RefreshTech, which goes by type alone.
      if (!item->m_tech || item->m_tech->type != tech->type || item->m_tech->kind != tech->kind) continue;
      // Must come before the refresh only in looks, but plays only while the panel is shown.
      if (UIState()) UIEffectManager::ShowTemporaryEffectAt(kTechUpEffect, item->itemObject.get());
      item->refresh(tech);
    }
  }
  RefreshDetailpanel(tech);
  CloseDetailPanel();
  // The items now hold the new record, whose buff time may be missing, so the times are asked for
  // again; the answer runs RefreshTech.
  CorpsManager::GetTechLastedTime();
}

void CorpsTechPanel_Model::onTechChanged(const std::shared_ptr<CorpsTech>& tech) {
  if (!tech) return;
  // Renews the item alone; an open detail keeps its texts and its tech.
  if (const auto item = findTechButtonByKind(tech->kind, tech->type)) item->refresh(tech);
}

void CorpsTechPanel_Model::onBuffBought(std::int32_t buffSid) {
  for (const auto& item : TechList.items()) {
    // The id names the buff, not the tech, so it is compared with targetSid. The buff starts with
    // its full buffTime, and the search ends at the first match.
    if (item->m_tech && item->m_tech->targetSid == buffSid) return item->ChangeBought(item->m_tech->buffTime);
  }
}

void CorpsTechPanel_Model::onBuffOver(std::int16_t techSid) {
  for (const auto& item : TechList.items()) {
    // An end reported for a level the item has since left matches no m_sid and changes nothing.
    if (item->m_sid == techSid) return item->BuffOver();
  }
}
