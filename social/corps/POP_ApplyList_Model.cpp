/*
 * Turns the corps' apply list into lines and keeps them current through messages. A refresh event
 * rebuilds all lines, while a check reply or a reject push takes out a single one. Close goes
 * through the view, whose Exit drops the listeners and destroys the pop-up.
 */
#include "social/corps/POP_ApplyList_Model.h"

#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "platform/ui/ScrollView.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/POP_ApplyList.h"

POP_ApplyList_Model::POP_ApplyList_Model(plat::Ref<POP_ApplyList> view) : m_view(std::move(view)) {
  registerCollection("ApplyNoticeList", ApplyNoticeList);
  ApplyNoticeList.setAutoSelect(false);
  registerCommand("Close", [this] { Close(); });
}

POP_ApplyList_Model::~POP_ApplyList_Model() { RemoveListener(); }

const Corps* POP_ApplyList_Model::CorpsData() { return CorpsManager::myCorp.get(); }

void POP_ApplyList_Model::AddListener() {
  using S = std::string;
  // Showing twice would otherwise handle each event twice.
  RemoveListener();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_CORPS_APPLY_REFRESH,
                                                 Listener<>(this, "applicants", [this] { RefreshApplyList(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_CORPS_CHECK_RSP,
      Listener<S, bool>(this, "check", [this](const S& userId, const bool&) { removeApplyButton(userId); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_CORPS_PUSH_REJECT, Listener<S>(this, "reject", [this](const S& userId) { removeApplyButton(userId); })));
}

// Without a corps the old lines stay. They are emptied before the right to check is tested, so a
// member who has lost that right ends with an empty list.
void POP_ApplyList_Model::RefreshApplyList() {
  const Corps* corps = CorpsData();
  if (!corps) return;
  POP_ApplyList* view = m_view.get();
  if (plat::ui::ScrollView* scroll = view ? view->noticeScroll.get() : nullptr) scroll->ResetPosition();
  ApplyNoticeList.clear();
  const std::shared_ptr<CorpsMember> mine = Player::player ? corps->getMember(Player::player->UserId()) : nullptr;
  if (!mine || !mine->canCheckApply()) return;
  for (const std::shared_ptr<CorpsMember>& applicant : corps->applyList) {
    if (!applicant) continue;
    auto line = std::make_shared<CorpsNoticeItem>();
    ApplyNoticeList.add(line);
    line->Refresh(CorpsNoticeItem::NOTICE_APPLY, 0, std::string(), applicant);
  }
}

void POP_ApplyList_Model::removeApplyButton(const std::string& userId) {
  for (std::size_t i = 0; i < ApplyNoticeList.size(); ++i) {
    const std::shared_ptr<CorpsNoticeItem> line = ApplyNoticeList.at(i);
    if (line && line->member && line->member->userId == userId) {
      // Removal shifts the later lines down, so the loop ends here instead of going on with a
      // stale index; an unknown id changes nothing.
      ApplyNoticeList.removeAt(i);
      return;
    }
  }
}

void POP_ApplyList_Model::Close() {
  if (POP_ApplyList* view = m_view.get()) view->Exit();
}
