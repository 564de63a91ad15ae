/*
 * Mirrors the corps record's notices into bound properties and reacts to corps events between
 * AddListener and RemoveListener. Most events lead to RefreshNoticeList, which matches the rows to
 * the record, or to RefreshNotice, which updates only the published text. The boss list event goes
 * out to the view, whose routine comes back through ShowBossTip and ShowNoBossTip.
 * IsSendingPublishProperty is raised by ShowSurePanel and lowered by a cancel or by the next
 * notice event.
 */
#include "social/corps/CorpsNoticePanel_Model.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsNoticePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

CorpsNoticePanel_Model::CorpsNoticePanel_Model(CorpsNoticePanel& view) : m_view(view) {
  NoticeList.setAutoSelect(false);
  registerProperty("PublishMsg", PublishMsgProperty);
  registerProperty("CanEdit", CanEditProperty);
  registerProperty("IsSendingPublish", IsSendingPublishProperty);
  registerProperty("CorpsTips", CorpsTipsProperty);
  registerCollection("NoticeList", NoticeList);
  registerCommand("ShowSurePanel", [this] { ShowSurePanel(); });
  registerCommand("SendPublicNotice", [this] { SendPublicNotice(); });
  registerCommand("CancelSendPublish", [this] { CancelSendPublish(); });
  registerCommand("GotoBoss", [this] { GotoBoss(); });
}

Corps* CorpsNoticePanel_Model::CorpsData() { return CorpsManager::myCorp.get(); }

void CorpsNoticePanel_Model::AddListener() {
  using E = EGameEvent;
  // Showing twice without a hide would otherwise handle each event twice.
  subscriptions_.clear();
  // The listeners capture this; their subscriptions are members, so they go when the model goes.
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_CORPS_SYSTEM_NOTICE_REFRESH, Listener<>(this, "list", [this] { RefreshNoticeList(); }));
  on(E::E_CORPS_BUY_MASTER_POS, Listener<>(this, "master", [this] { RefreshNoticeList(); }));
  on(E::E_CORPS_SYS_NOTICE_RSP, Listener<std::shared_ptr<NoticeData>>(
                                    this, "line", [this](const std::shared_ptr<NoticeData>& line) { NoticeListAdd(line); }));
  on(E::E_RemoveCorpNotice, Listener<std::shared_ptr<CorpsManager::NoticeItem>>(
                                this, "remove", [this](const std::shared_ptr<CorpsManager::NoticeItem>& item) {
                                  RemoveCoprNotice(item);
                                }));
  on(E::E_CORPS_NOTICE_RSP, Listener<>(this, "notice", [this] { RefreshNotice(); }));
  on(E::E_CORPS_PUSH_NOTICE, Listener<>(this, "notice push", [this] { RefreshNotice(); }));
  on(E::E_CORPS_BOSS_GET_BOSSLIST_RSP, Listener<>(this, "boss", [this] { m_view.StartRefreshBossTips(); }));
}

void CorpsNoticePanel_Model::RefreshNoticeList() {
  const Corps* corps = CorpsData();
  if (!corps) return;
  // Only the players' own text is escaped; the placeholder for an empty notice comes from the
  // localization table.
  PublishMsgProperty.set(corps->notice.empty() ? plat::ui::Localization::Get("Not_Publish_Notice")
                                               : plat::ui::EscapeMarkup(corps->notice));
  const std::shared_ptr<CorpsMember> me = corps->GetMyMemberData();
  CanEditProperty.set(me && me->canOperation());
  // A copy in ascending time, equal times in the record's order.
  std::vector<std::shared_ptr<NoticeData>> lines;
  for (const auto& line : corps->noticeMsgList) {
    // Null entries are left out because the comparison below dereferences both sides.
    if (line) lines.push_back(line);
  }
  // Times 30, 10, 20 come out as 10, 20, 30.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a->timeInteger < b->timeInteger; });
  while (NoticeList.size() > lines.size()) NoticeList.removeAt(NoticeList.size() - 1);
  while (NoticeList.size() < lines.size()) NoticeList.add(std::make_shared<CorpsNoticeItem>());
  // Rows are reused by position: with five rows and three lines, the last two rows go and the
  // first three are refilled. A row may therefore show another notice after a refresh.
  for (std::size_t i = 0; i < lines.size(); ++i) NoticeList.at(i)->Refresh(lines[i]);
}

void CorpsNoticePanel_Model::RefreshNotice() {
  // Lowered before the record is looked at, so the sending state ends even without a corps; the
  // text is then cleared.
  IsSendingPublishProperty.set(false);
  const Corps* corps = CorpsData();
  PublishMsgProperty.set(corps ? plat::ui::EscapeMarkup(corps->notice) : std::string());
}

void CorpsNoticePanel_Model::RemoveCoprNotice(const std::shared_ptr<CorpsManager::NoticeItem>& removed) {
  if (!removed) return;
  for (std::size_t i = 0; i < NoticeList.size(); ++i) {
    // Compared by identity, not content, so two rows with the same text stay distinct. The loop
    // ends at the match, as removing shifts the later positions.
    if (NoticeList.at(i)->removal() == removed) {
      NoticeList.removeAt(i);
      return;
    }
  }
}

void CorpsNoticePanel_Model::NoticeListAdd(const std::shared_ptr<NoticeData>& line) {
  auto item = std::make_shared<CorpsNoticeItem>();
  item->Refresh(line);
  NoticeList.add(item);
  // With a corps record, the record decides what is shown: the row added above is refilled in time
  // order, or trimmed if the record has fewer lines. Without a corps this returns early and the
  // added row stays.
  RefreshNoticeList();
}

void CorpsNoticePanel_Model::SendPublicNotice() {
  const std::string text = m_view.publicText();
  // Sending does not lower IsSendingPublishProperty; RefreshNotice does so when a notice event
  // arrives.
  if (!text.empty()) CorpsManager::sendNotice(text);
}

void CorpsNoticePanel_Model::GotoBoss() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::BossView, {});
}

void CorpsNoticePanel_Model::ShowBossTip(const std::string& bossName, std::int32_t alive, std::int32_t total,
                                         std::int32_t secondsLeft) {
  using plat::ui::Localization;
  // The format text comes from the localization table, so a bad placeholder shows up only at run
  // time. Caught here, it does not end the routine that calls this each second.
  try {
    CorpsTipsProperty.set(plat::text::Format(Localization::Get("In_CorpsPanel_Corps_Tips"),
                                             plat::ui::EscapeMarkup(Localization::Get(bossName)), alive, total,
                                             Localization::Get("Remain_Time"), Player::getRemainTime(secondsLeft)));
  } catch (const plat::text::FormatError& error) {
    plat::log::warning(fmt::format("corps notice: boss tip format: {}", error.what()));
  }
}

void CorpsNoticePanel_Model::ShowNoBossTip() {
  CorpsTipsProperty.set(plat::ui::Localization::Get("Not_Open_Corps_Battle"));
}
