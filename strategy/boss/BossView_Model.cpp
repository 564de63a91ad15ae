/*
 * Turns the manager's bosses into list rows and shows the details of the selected one. A list
 * response runs RefreshPage, which rebuilds the rows and picks one; the selection callback passes
 * that row to LastBoss, which moves the mark and refreshes details, button and awards. A state
 * push instead updates the affected row in place and refreshes the details only if that row is the
 * one shown. Most commands act on lastBoss_, so they do nothing until a row with data is selected.
 */
#include "strategy/boss/BossView_Model.h"

#include <string>
#include <utility>

#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Items.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "strategy/boss/BossView_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

using Corvane::UI::UiTag;
using plat::ui::Localization;

BossView_Model::BossView_Model(plat::Ref<BossView_View> view) : view_(std::move(view)) {
  registerProperty("Bg", BgProperty);
  registerProperty("ShowRemainTime", ShowRemainTimeProperty);
  registerProperty("RemainTime", RemainTimeProperty);
  registerProperty("BossTips", BossTipsProperty);
  registerProperty("BossName", BossNameProperty);
  registerProperty("FleetCount", FleetCountProperty);
  registerProperty("Contribution", ContributionProperty);
  registerProperty("BestCorps", BestCorpsProperty);
  registerProperty("ChangeCount", ChangeCountProperty);
  registerProperty("AtkBtnText", AtkBtnTextProperty);
  registerProperty("AtkBtnColor", AtkBtnColorProperty);
  registerProperty("ShowInfo", ShowInfoProperty);
  registerCollection("BossList", BossList);
  registerCollection("Awardlist", Awardlist);
  const std::pair<const char*, void (BossView_Model::*)()> commands[] = {
      {"EnterBoss", &BossView_Model::EnterBoss},
      {"Details", &BossView_Model::Details},
      {"ContributionRank", &BossView_Model::ContributionRank},
      {"CorpsRank", &BossView_Model::CorpsRank},
      {"CorpsDetails", &BossView_Model::CorpsDetails},
      {"OnClickBossStore", &BossView_Model::OnClickBossStore}};
  for (const auto& entry : commands) {
    // Copied into a local so that the lambda holds the member pointer itself and not a reference
    // into the loop.
    const auto command = entry.second;
    registerCommand(entry.first, [this, command] { (this->*command)(); });
  }
  // Subscribed once for the model's lifetime, unlike the message listeners, which AddListener and
  // RemoveListener manage.
  selections_.push_back(BossList.onSelectionChanged([this] { OnSelectionChanged(); }));
}

BossView_Model::~BossView_Model() { RemoveListener(); }

// Rows 0 to 3 stay at the top and the last three go to the bottom. With 10 rows the offsets are
// 1/3, 2/3 and 1, so row 4 scrolls to 1/3, row 5 to 2/3, and rows 6 to 9 to 1.
float BossView_Model::ScrollTarget(std::size_t k, std::size_t n, const std::vector<float>& offset) {
  if (k <= 3) return 0.0f;
  if (k + 4 > n) return 1.0f;
  return k - 4 < offset.size() ? offset[k - 4] : 1.0f;
}

void BossView_Model::LastBoss(std::shared_ptr<BossListItem> item) {
  // The old mark is cleared before the new one is set, so passing the same row again leaves it
  // marked.
  if (lastBoss_) lastBoss_->ToggleProperty.set(false);
  lastBoss_ = std::move(item);
  if (lastBoss_) lastBoss_->ToggleProperty.set(true);
  RefreshBossInfo();
}

// The rows must be rebuilt first, because the choice reads their attacking and lock marks.
void BossView_Model::RefreshPage() {
  RebuildBossList();
  SelectBoss();
}

void BossView_Model::RebuildBossList() {
  CorpsBossManager* manager = CorpsBossManager::Find();
  std::size_t count = 0;
  if (manager) {
    for (const auto& [sid, boss] : manager->m_CorpsBossDic) {
      // Existing rows are refilled in place and new ones added only past the end; surplus rows are
      // removed afterwards. Without a manager the count stays 0 and the list is emptied.
      if (auto item = BossList.at(count)) {
        item->Refresh(boss, manager->m_UnLockedMaxLevel);
      } else {
        BossList.add(std::make_shared<BossListItem>(boss, manager->m_UnLockedMaxLevel));
      }
      ++count;
    }
  }
  while (BossList.size() > count) BossList.removeAt(BossList.size() - 1);
  offset.clear();
  // The test on count comes first because the subtraction is unsigned and would wrap below 7 rows.
  // With 9 rows the offsets are 1/2 and 1.
  for (std::size_t i = 0; count > kVisibleRows && i < count - kVisibleRows; ++i) {
    offset.push_back(static_cast<float>(i + 1) / static_cast<float>(count - kVisibleRows));
  }
}

void BossView_Model::SelectBoss() {
  const std::size_t n = BossList.size();
  if (n == 0) {
    // Nothing to select: the information is hidden rather than read past the list.
    LastBoss(nullptr);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto item = BossList.at(i);
    const auto next = BossList.at(i + 1);
    // The first row that meets any condition wins. If rows 0 to 3 are open, row 4 is locked and
    // none is attacking, row 3 is selected; a missing next row makes the last one the fallback.
    if (item->AttackingProperty.get() || !next || next->IsLockProperty.get()) {
      BossList.SelectItem(static_cast<int>(i));
      return;
    }
  }
}

void BossView_Model::OnSelectionChanged() {
  auto selected = BossList.selectedItem();
  // A cleared selection is ignored, so lastBoss_ keeps the former row.
  if (!selected) return;
  LastBoss(selected);
  const int index = BossList.indexOf(selected.get());
  if (BossView_View* view = view_.get()) {
    view->ScrollTo(ScrollTarget(static_cast<std::size_t>(index), BossList.size(), offset));
  }
}

void BossView_Model::RefreshBossInfo() {
  CorpsBossManager* manager = CorpsBossManager::Find();
  const std::shared_ptr<CorpsBoss> boss = lastBoss_ ? lastBoss_->m_Data : nullptr;
  // Both the boss and the manager are needed; without either, the details are hidden and the
  // countdown is stopped.
  ShowInfoProperty.set(boss != nullptr && manager != nullptr);
  if (!boss || !manager) {
    if (BossView_View* view = view_.get()) view->StopRefreshCountdown();
    return;
  }
  BgProperty.set(boss->GetBG());
  // The row's name is already localized and escaped, so it is taken over as it is.
  BossNameProperty.set(lastBoss_->BossNameProperty.get());
  BossTipsProperty.set(plat::ui::EscapeMarkup(Localization::Get(boss->tips)));
  BestCorpsProperty.set(boss->m_BestCorpsName.empty() ? Localization::Get("None")
                                                      : plat::ui::EscapeMarkup(boss->m_BestCorpsName));
  // The live status is kept apart from the boss data; a boss without an entry shows 0 fleets.
  const Proto::CorpsBoss* status = manager->p_CorpsBossDic.find(boss->sid);
  FleetCountProperty.set(status ? status->monster_num() : 0);
  manager->seletBossSid = boss->sid;
  ContributionProperty.set(boss->m_Contribution);
  ChangeCountProperty.set(Localization::Get("Channege_Count") + ":" +
                          std::to_string(manager->m_BossAllChangeCount - manager->m_BossRemainChangeCount) + "/" +
                          std::to_string(manager->m_BossAllChangeCount));
  // While a boss is being fought, only a row marked attacking gets the active colour and the map
  // text. Otherwise the button offers a start, greyed for a locked row.
  if (manager->m_HasBossAtk()) {
    const bool attacking = lastBoss_->AttackingProperty.get();
    AtkBtnColorProperty.set(attacking ? kActiveColor : kInactiveColor);
    AtkBtnTextProperty.set(Localization::Get(attacking ? "Enter_Map" : "Start_Channege"));
  } else {
    AtkBtnTextProperty.set(Localization::Get("Start_Channege"));
    AtkBtnColorProperty.set(lastBoss_->IsLockProperty.get() ? kInactiveColor : kActiveColor);
  }
  if (BossView_View* view = view_.get()) view->StartRefreshCountdown();
  RefreshAwards();
}

// Expects lastBoss_ and its m_Data to be set, which RefreshBossInfo has checked before calling.
void BossView_Model::RefreshAwards() {
  const auto& awards = lastBoss_->m_Data->AwardList();
  for (std::size_t i = 0; i < awards.size(); ++i) {
    if (auto item = Awardlist.at(i)) {
      item->Refresh(*awards[i]);
    } else {
      Awardlist.add(std::make_shared<BossPropItem>(*awards[i]));
    }
  }
  while (Awardlist.size() > awards.size()) Awardlist.removeAt(Awardlist.size() - 1);
}

void BossView_Model::OnBossState(std::int32_t bossSid) {
  CorpsBossManager* manager = CorpsBossManager::Find();
  const std::shared_ptr<CorpsBoss>* boss = manager ? manager->m_CorpsBossDic.find(bossSid) : nullptr;
  // A push for a boss unknown to the manager, or one without a row, changes nothing.
  if (!boss) return;
  std::shared_ptr<BossListItem> found;
  for (const auto& item : BossList.items()) {
    if (item->m_Data && item->m_Data->sid == bossSid) found = item;
  }
  if (!found) return;
  // The earlier mark is cleared before found is refreshed; in the reverse order this loop could
  // wipe the mark just set.
  for (const auto& item : BossList.items()) {
    if (item->AttackingProperty.get()) {
      item->AttackingProperty.set(false);
      break;
    }
  }
  found->Refresh(*boss, manager->m_UnLockedMaxLevel);
  // Setting the same row again brings the details and the button in line with the new state.
  if (found == lastBoss_) LastBoss(found);
}

void BossView_Model::EnterBoss() {
  CorpsBossManager* manager = CorpsBossManager::Find();
  if (!lastBoss_ || !lastBoss_->m_Data || !manager) return;
  using Corvane::UI::UITopManager;
  // The lock is tested first, so a locked boss gives a warning whether or not another is being
  // fought.
  if (lastBoss_->IsLockProperty.get()) {
    UITopManager::popWarning("Corps_Boss_Is_Lock");
    return;
  }
  // With no boss under attack, the button asks to start this one.
  if (!manager->m_HasBossAtk()) {
    CorpsBossManager::ChooseBossBattle(lastBoss_->m_Data->sid);
    return;
  }
  // From here some boss is being fought, and the selected one's state decides: its map is
  // requested if it is the one under attack, while State_None means the fight is elsewhere.
  switch (lastBoss_->m_Data->m_State) {
    case CorpsBoss::State_Atk:
      CorpsBossManager::GetBossMapInfo();
      break;
    case CorpsBoss::State_Die:
      UITopManager::popWarning("Corps_Boss_Is_Dead");
      break;
    case CorpsBoss::State_None:
      UITopManager::popWarning("Corps_Boss_Is_In_Challenge");
      break;
    default:
      break;
  }
}

void BossView_Model::Details() {
  CorpsBossManager* manager = CorpsBossManager::Find();
  if (!lastBoss_ || !lastBoss_->m_Data || !manager) return;
  // Set before the request, so the value is in place when the answer arrives; the map panel's
  // EnemyInfo uses 0.
  manager->lineVis = 1;
  CorpsBossManager::GetBossInfo(lastBoss_->m_Data->sid);
}

void BossView_Model::ContributionRank() {
  if (lastBoss_ && lastBoss_->m_Data) CorpsBossManager::GetPersonContributionRank(lastBoss_->m_Data->sid);
}

void BossView_Model::CorpsRank() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->Enter(UiTag::Rank, {kCorpsBossRankTab});
  }
}

void BossView_Model::CorpsDetails() {
  Corvane::UI::UITopManager::ShowPOP_CommonDialog("Best_Corps_Detail", "The_Strongest_Customs_Clearance");
}

void BossView_Model::OnClickBossStore() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->LoadOtherView<Corvane::UI::UIInterface>(Corvane::UI::UiTagName(UiTag::POP_MatchStore_View), {kBossStore});
  }
}

void BossView_Model::AddListener() {
  // Old subscriptions are dropped first, so a second call does not make each message run its
  // handler twice.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP,
                                                 Listener<>(this, "RefreshPage", [this] { RefreshPage(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS,
      Listener<std::int32_t>(this, "OnBossState", [this](const std::int32_t& sid) { OnBossState(sid); })));
}
