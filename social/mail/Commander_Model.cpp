/*
 * Drives the mailbox window: tab switches, mail selection and content, mail actions and the new
 * flags. A tab command goes through Option, and only a real change of tab refills its list;
 * choosing a mail kind rebuilds the rows and reads the first one. Single and bulk actions send
 * requests, and the replies come back through the listeners set up by AddListener. The single-mail
 * actions work on lastSelMail_, so the selection has to follow the content shown.
 */
#include "social/mail/Commander_Model.h"

#include <algorithm>
#include <utility>

#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "social/mail/CommanderMissionTab.h"
#include "social/mail/Commander_View.h"
#include "social/matching/ListRefresh.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

CommonRequests MailRequests() { return CommonRequests(GameRequestSender()); }

}  // namespace

Commander_Model::Commander_Model(plat::Ref<Commander_View> view) : m_View(std::move(view)) {
  registerProperty("OptionIndex", optionIndex_);
  registerProperty("MailType", MailType);
  registerProperty("HasMails", HasMails);
  registerProperty("Title", Title);
  registerProperty("Content", Content);
  registerProperty("Sender", Sender);
  registerProperty("SendTime", SendTime);
  registerProperty("CanReply", CanReply);
  registerProperty("CanReceive", CanReceive);
  registerProperty("Received", Received);
  registerProperty("MailNew", MailNew);
  registerProperty("PersonMailNew", PersonMailNew);
  registerProperty("SystemMailNew", SystemMailNew);
  registerProperty("ReportNew", ReportNew);
  registerProperty("PlayerID", PlayerID);
  registerCollection("Mails", Mails);
  registerCollection("AwardList", AwardList);
  registerCollection("Reports", Reports);
  AwardList.setAutoSelect(true);
  Reports.setAutoSelect(true);
  registerCommand("OptionReport", [this] { OptionReport(); });
  registerCommand("OptionMail", [this] { OptionMail(); });
  registerCommand("OptionRankReport", [this] { OptionRankReport(); });
  registerCommand("SelPersonMail", [this] { SelPersonMail(); });
  registerCommand("SelSystemMail", [this] { SelSystemMail(); });
  registerCommand("Delete", [this] { Delete(); });
  registerCommand("ReceiveMailAwad", [this] { ReceiveMailAwad(); });
  registerCommand("ShowMailPamel", [this] { ShowMailPamel(); });
  registerCommand("Report", [this] { Report(); });
  registerCommand("OneBtnRead", [this] { OneBtnRead(); });
  registerCommand("OneBtnReceive", [this] { OneBtnReceive(); });
  registerCommand("OneBtnDelete", [this] { OneBtnDelete(); });
  registerCommand("CopyEmail", [this] {
    if (Commander_View* view = m_View.get()) view->CopyEmail();
  });
  // Read once at construction: without a player at that moment PlayerID stays empty.
  if (Player::player) PlayerID.set(Player::player->UserId());
  RefreshAllNew();
}

// The old tab is read before it is overwritten, so the mission view hears of a change once: going
// from 1 to 3 calls MissionHide, from 3 to 1 MissionShow, and from 1 to 1 neither.
void Commander_Model::OptionIndex(std::int32_t tab) {
  const std::int32_t old = optionIndex_.get();
  CommanderMissionTab* missions = m_View ? m_View->missionView.get() : nullptr;
  if (missions && old == TAB_MISSION && tab != TAB_MISSION) missions->MissionHide();
  if (missions && tab == TAB_MISSION && old != TAB_MISSION) missions->MissionShow();
  optionIndex_.set(tab);
  // Unlike the mission calls, this runs on every set to tab 2, even if it was already open.
  // Zeroing the player's NewReport as well keeps a later RefreshNewReportState from raising the
  // flag again.
  if (tab == TAB_REPORT) {
    Messenger::Broadcast(EGameEvent::E_OnOpenBattleReport);
    ReportNew.set(false);
    if (Player::player) Player::player->NewReport = 0;
  }
}

bool Commander_Model::Option(std::int32_t tab) {
  if (tab == optionIndex_.get()) return false;
  OptionIndex(tab);
  // Comes after the index is set, since the view's PlayTween reads the tab from the model.
  if (Commander_View* view = m_View.get()) view->PlayTween();
  return true;
}

// Opens a tab by number; a value other than 2, 3 or 4 leaves the tab as it is.
void Commander_Model::OptionCertain(std::int32_t tab) {
  if (tab == TAB_REPORT) OptionReport();
  if (tab == TAB_MAIL) OptionMail();
  if (tab == TAB_RANKREPORT) OptionRankReport();
}

// Option has zeroed NewReport by the time the rows are refilled, so refreshReports, which
// recomputes ReportNew, leaves it false.
void Commander_Model::OptionReport() {
  if (Option(TAB_REPORT)) refreshReports(BattleReport::ReportType_Pvp);
}

void Commander_Model::OptionRankReport() {
  if (Option(TAB_RANKREPORT)) refreshReports(BattleReport::ReportType_NewRank);
}

// Entering the tab starts on personal mail; pressing it again while open keeps the kind that is
// shown.
void Commander_Model::OptionMail() {
  if (Option(TAB_MAIL)) SelPersonMail();
}

void Commander_Model::SelPersonMail() {
  MailType.set(Mail::MailType_Person);
  RefreshMail();
  readFirstRow();
}

void Commander_Model::SelSystemMail() {
  MailType.set(Mail::MailType_System);
  RefreshMail();
  readFirstRow();
}

void Commander_Model::readFirstRow() {
  if (auto first = Mails.at(0)) first->ReadMail();
}

// The old row is unselected before the new one is selected, so passing the same row again leaves
// it selected. Null just drops the selection.
void Commander_Model::LastSelMail(std::shared_ptr<MailBanner> row) {
  if (lastSelMail_) lastSelMail_->BeSelect.set(false);
  lastSelMail_ = std::move(row);
  if (lastSelMail_) lastSelMail_->BeSelect.set(true);
}

// Rebuilds the rows for the kind in MailType, which callers set first. With no mails the rows and
// HasMails are cleared but the content fields are not; onOneBtnDelete calls clearContent for that.
void Commander_Model::RefreshMail() {
  Commander_View* view = m_View.get();
  if (plat::ui::ScrollView* scroll = view ? view->m_EamilListView.get() : nullptr) scroll->ResetPosition();
  const Player::MailList mails =
      Player::player ? Player::player->GetMailsByMailType(MailType.get()) : Player::MailList{};
  if (mails.empty()) {
    Mails.clear();
    HasMails.set(false);
    return;
  }
  HasMails.set(true);
  // Unread mails come first.
  MailNew.set(!mails.front()->isRead);
  RefreshListInPlace(
      Mails, mails, [](const std::shared_ptr<Mail>& mail) { return std::make_shared<MailBanner>(mail); },
      [](MailBanner& row, const std::shared_ptr<Mail>& mail) { row.Refresh(mail); });
}

// The selection moves first, so the content shown and the actions on the selected mail concern the
// same row.
void Commander_Model::onReadMail(const std::shared_ptr<MailBanner>& row) {
  if (!row || !row->m_Mail) return;
  LastSelMail(row);
  ReadMail(*row->m_Mail);
}

void Commander_Model::ReadMail(const Mail& mail) {
  Commander_View* view = m_View.get();
  if (plat::ui::ScrollView* scroll = view ? view->m_EmailContontView.get() : nullptr) scroll->ResetPosition();
  // Another player wrote a personal mail: its texts are escaped before the game's markup sees them.
  const bool personal = mail.displayType == Mail::MailType_Person;
  auto shown = [personal](const std::string& text) { return personal ? plat::ui::EscapeMarkup(text) : text; };
  Title.set(shown(mail.title));
  Content.set(shown(mail.contents));
  Sender.set(shown(mail.sender));
  // Off by default; RefreshAwardList turns it on for a mail with a reward, whether or not that was
  // already taken, and Received tells the two apart.
  CanReceive.set(false);
  CanReply.set(personal);
  if (mail.hasReward) RefreshAwardList(mail);
  SendTime.set(plat::text::Format("{0} {1}（{2}）", Player::getRemainTime(mail.leftTime),
                                  plat::ui::Localization::Get("Before"),
                                  plat::ui::Localization::Get("Mail_Delete_Tips")));
  // Recounted over the whole mailbox, replacing the MailNew value RefreshMail took from the first
  // mail of one kind.
  refreshNewMailState();
  if (view) view->SetEmailContontAnchor(mail.hasReward);
}

void Commander_Model::RefreshAwardList(const Mail& mail) {
  AwardList.clear();
  CanReceive.set(true);
  Received.set(mail.isReceive);
  for (const MailAwards& award : mail.awardList) AwardList.add(std::make_shared<MailAward>(award));
}

// One pass over the player's mails sets the three flags together. A mail that is not personal
// counts as system: a single new system mail gives MailNew and SystemMailNew true, PersonMailNew
// false. Without a player all three are false.
void Commander_Model::refreshNewMailState() {
  bool any = false;
  bool person = false;
  bool system = false;
  if (Player::player) {
    for (const auto& mail : Player::player->Mails()) {
      if (!mail || !mail->IsNew()) continue;
      any = true;
      (mail->displayType == Mail::MailType_Person ? person : system) = true;
    }
  }
  MailNew.set(any);
  PersonMailNew.set(person);
  SystemMailNew.set(system);
}

void Commander_Model::RefreshNewReportState() { ReportNew.set(Player::player && Player::player->NewReport != 0); }

void Commander_Model::RefreshAllNew() {
  refreshNewMailState();
  RefreshNewReportState();
}

// The countdown handles sit on the rows, so they are stopped before the rows go.
void Commander_Model::ClearChache() {
  for (const auto& row : Reports.items()) StopReportsTime(*row);
  Reports.clear();
  Mails.clear();
}

void Commander_Model::clearContent() {
  HasMails.set(false);
  Title.set({});
  Content.set({});
  Sender.set({});
  SendTime.set({});
  CanReply.set(false);
  CanReceive.set(false);
  Received.set(false);
  AwardList.clear();
  LastSelMail(nullptr);
}

// Removes the selected mail locally at once, without waiting for a reply. A mail whose reward is
// still untaken is refused with a warning, and nothing is sent.
void Commander_Model::Delete() {
  const std::shared_ptr<MailBanner> row = lastSelMail_;
  if (!row || !row->m_Mail) return;
  const std::shared_ptr<Mail> mail = row->m_Mail;
  if (row->HasAward.get() && !mail->isReceive) {
    Corvane::UI::UITopManager::popWarning("Email_Delete_Tips");
    return;
  }
  MailRequests().SendDeleteMail(mail->uid);
  if (Player::player) std::erase(Player::player->Mails(), mail);
  Mails.remove(row.get());
  // With no row left to read, the content, the selection and the flags are reset here.
  if (Mails.empty()) {
    clearContent();
    refreshNewMailState();
    return;
  }
  readFirstRow();
}

// Only asks for the reward: the row and Received change in onReceiveMail, when the reply arrives.
void Commander_Model::ReceiveMailAwad() {
  if (!lastSelMail_ || !lastSelMail_->m_Mail) return;
  MissionManager::SendReceiveMailAward(lastSelMail_->m_Mail->uid);
  Commander_View* view = m_View.get();
  UIEffectManager::ShowFinishNowAt(view ? view->receiveBtn.get() : nullptr);
}

void Commander_Model::onReceiveMail(const std::shared_ptr<Mail>& mail) {
  if (!mail) return;
  // The row of the mail the reply names: another mail may be selected by now.
  for (const auto& row : Mails.items()) {
    if (!row->m_Mail || row->m_Mail->uid != mail->uid) continue;
    row->SetReceive();
    // If A's reward is claimed and B is selected when the reply comes, A's row is marked and
    // Received, which describes B, stays as it was.
    if (row != lastSelMail_) return;
    Received.set(true);
    Commander_View* view = m_View.get();
    if (plat::ui::PlayTween* tween = view ? view->receivedTween.get() : nullptr) tween->Play(true);
    return;
  }
}

// Sends a bulk request for the kind shown, or nothing when its list is empty. The parameter is a
// plain function pointer, so the callers' lambdas cannot capture.
void Commander_Model::oneButton(void (*send)(std::int32_t type)) {
  if (!Mails.empty()) send(MailType.get());
}

void Commander_Model::OneBtnRead() {
  oneButton([](std::int32_t type) { MailRequests().SendEmailOneBtnRead(type); });
}

void Commander_Model::OneBtnReceive() {
  oneButton([](std::int32_t type) { MailRequests().SendEmailsOneBtnReceive(type); });
}

void Commander_Model::OneBtnDelete() {
  oneButton([](std::int32_t type) { MailRequests().SendEmailOneBtnDelete(type); });
}

void Commander_Model::onOneBtnRead() {
  for (const auto& row : Mails.items()) row->SetRead();
  refreshNewMailState();
}

void Commander_Model::onOneBtnReceive(const std::vector<std::int32_t>& uids) {
  const UidTally received(uids);
  for (std::size_t i = 0; i < Mails.size(); ++i) Mails.ptrAt(i)->SetReceive(received);
  // Checked after the rows have been updated, so a selected mail taken in this batch shows as
  // received.
  if (lastSelMail_ && lastSelMail_->m_Mail && lastSelMail_->m_Mail->isReceive) Received.set(true);
  refreshNewMailState();
}

// The rows are rebuilt from the player's mails, so those must already lack the deleted ones when
// the event comes.
void Commander_Model::onOneBtnDelete() {
  RefreshMail();
  if (Mails.empty()) {
    clearContent();
    refreshNewMailState();
    return;
  }
  readFirstRow();
}

void Commander_Model::ShowMailPamel() {
  if (!lastSelMail_ || !lastSelMail_->m_Mail) return;
  const Mail& mail = *lastSelMail_->m_Mail;
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) {
    ui->LoadOtherViewNamed("POP_SendEmail", {mail.sender, mail.userId});
  }
}

// Concerns the sender of the selected mail, not the battle report rows. The user id goes first
// here, the reverse of ShowMailPamel.
void Commander_Model::Report() {
  if (!lastSelMail_ || !lastSelMail_->m_Mail) return;
  const Mail& mail = *lastSelMail_->m_Mail;
  PopupOpeners::CreateReportPage({mail.userId, mail.sender});
}

void Commander_Model::AddListener() {
  using E = EGameEvent;
  using I = std::int32_t;
  // Showing the window twice without a hide would otherwise register each listener again and
  // handle each event twice.
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_READMAIL, Listener<std::shared_ptr<MailBanner>>(
                        this, "read", [this](const std::shared_ptr<MailBanner>& row) { onReadMail(row); }));
  on(E::E_RECEIVEMAIL_RSP,
     Listener<std::shared_ptr<Mail>>(this, "receive", [this](const std::shared_ptr<Mail>& mail) { onReceiveMail(mail); }));
  on(E::E_ONE_BTN_RECEIVE_MAILAWARD_RSP,
     Listener<I, std::vector<I>>(this, "receive all",
                                 [this](const I&, const std::vector<I>& uids) { onOneBtnReceive(uids); }));
  on(E::E_ONE_BTN_DELETE_MAIL_RSP, Listener<I>(this, "delete all", [this](const I&) { onOneBtnDelete(); }));
  on(E::E_ONE_BTN_READ_MAIL_RSP, Listener<I>(this, "read all", [this](const I&) { onOneBtnRead(); }));
  on(E::E_ReportAdd, Listener<>(this, "report add", [this] { ReportAdd(); }));
  on(E::E_ReportChange, Listener<std::int64_t, bool>(this, "report change", [this](const std::int64_t& uid, const bool& flag) {
       ReportChange(uid, flag);
     }));
  on(E::E_Report_Share_RSP,
     Listener<std::int64_t>(this, "report share", [this](const std::int64_t& uid) { ReportShareRSP(uid); }));
}
