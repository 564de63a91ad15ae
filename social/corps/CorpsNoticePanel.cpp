/*
 * Runs the show and hide cycle of the notice tab and a boss tip that is redrawn each second. Awake
 * finds the child components and makes the model; until then showing and hiding do nothing. The
 * boss list reply reaches the model, which calls StartRefreshBossTips here, and the routine in
 * turn writes its tips into the model. The routine picks its boss and timer once at its start, so
 * a newer boss list takes effect through a restart.
 */
#include "social/corps/CorpsNoticePanel.h"

#include <cmath>

#include "battle/raid/CorpsBossManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/corps/CorpsManager.h"

namespace {

constexpr const char* kBossTips = "RefreshBossTips";

// The boss under attack, or none.
std::shared_ptr<CorpsBoss> BossUnderAttack(const CorpsBossManager& raid) {
  // The lookup gives a pointer to the stored entry, null for an unknown id; the entry is copied
  // out so the caller shares ownership.
  const std::shared_ptr<CorpsBoss>* found = raid.m_CorpsBossDic.find(raid.m_CurAtkBossSid);
  return found ? *found : nullptr;
}

// Whole seconds left, 0 for a time that is not a number.
std::int32_t WholeSecondsLeft(TimeEvent& timer) {
  const float left = timer.RemainTime();
  // Written as a negation so that NaN, which fails every comparison, also ends up as 0.
  if (!(left > 0.0f)) return 0;
  // Converting a float beyond the integer range is undefined, so large values stop at the maximum.
  // Fractions are cut: 59.9 gives 59.
  return left >= 2147483647.0f ? 2147483647 : static_cast<std::int32_t>(left);
}

}  // namespace

void CorpsNoticePanel::Awake() {
  plat::GameObject& root = gameObject();
  noticeTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "NoticeList/NoticeList/NoticeGrid"));
  noticeScroll = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "NoticeList/NoticeList"));
  publicLabel = plat::Ref<plat::ui::Label>(plat::FindChildComponent<plat::ui::Label>(root, "Announcement/PublishNoticePanel/bg/Edit"));
  model = std::make_shared<CorpsNoticePanel_Model>(*this);
  initContext(model);
}

void CorpsNoticePanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!model || !CanShow()) return;
  ++shows;
  // Listeners go in before the requests below, so no reply can arrive unheard.
  model->AddListener();
  CorpsManager::SendSystemNoticeRefresh();
  if (plat::ui::PlayTween* tween = noticeTween.get()) tween->Play(true);
  CorpsBossManager::GetBossList();
}

void CorpsNoticePanel::HideMySelf() {
  if (!model || !CanHide()) return;
  ++hides;
  model->RemoveListener();
  // Otherwise the routine would go on writing tips for a hidden tab.
  StopRoutine(kBossTips);
}

void CorpsNoticePanel::ManulClear() {
  ++clears;
  if (model) model->NoticeList.clear();
}

void CorpsNoticePanel::StartRefreshBossTips() {
  StopRoutine(kBossTips);
  StartRoutine(kBossTips, RefreshBossTips());
}

std::string CorpsNoticePanel::publicText() const {
  const plat::ui::Label* label = publicLabel.get();
  return label ? label->text : std::string();
}

plat::Routine CorpsNoticePanel::RefreshBossTips() {
  const CorpsBossManager* raid = CorpsBossManager::Find();
  // Timer and boss are held as shared pointers, so they stay valid across the waits even if the
  // manager lets go of them.
  const std::shared_ptr<TimeEvent> timer = raid ? raid->m_BossTimeEvent : nullptr;
  const std::shared_ptr<CorpsBoss> boss = raid ? BossUnderAttack(*raid) : nullptr;
  std::int32_t alive = 0;
  std::int32_t dead = 0;
  std::int32_t total = 0;
  while (boss && timer && !timer->isOver()) {
    co_await plat::WaitForSeconds{1.0f};
    if (total <= 0) {
      std::int32_t all = 0;
      // The manager is looked up again because it may have gone during the wait.
      if (const CorpsBossManager* now = CorpsBossManager::Find()) now->GetEnemyCount(alive, dead, all);
      total = boss->MonsterCount();
    }
    model->ShowBossTip(boss->name, alive, total, WholeSecondsLeft(*timer));
  }
  // Reached at once without a boss or a running timer, otherwise after the loop has seen the timer
  // end.
  model->ShowNoBossTip();
}
