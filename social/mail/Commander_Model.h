#pragma once
// The mailbox window's model (panel Commander, 42): the open tab, the personal and
// system mail lists with the selected mail's content and attachments, the new
// flags, and the battle report rows of tabs 2 and 4 with their share countdowns.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/mail/MailAward.h"
#include "social/mail/MailBanner.h"
#include "social/mail/ReportBanner.h"
#include "ui/shell/UIModel.h"

class Commander_View;

class Commander_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_MISSION = 1;
  static constexpr std::int32_t TAB_REPORT = 2;
  static constexpr std::int32_t TAB_MAIL = 3;
  static constexpr std::int32_t TAB_RANKREPORT = 4;

  explicit Commander_Model(plat::Ref<Commander_View> view);

  plat::Ref<Commander_View> m_View;
  bool inFromRank = false;

  // The open tab, 0 when none. Setting it shows or hides the mission view on
  // entering or leaving tab 1; tab 2 announces E_OnOpenBattleReport and clears the
  // new-report flags.
  std::int32_t OptionIndex() const { return optionIndex_.get(); }
  void OptionIndex(std::int32_t tab);

  plat::bind::Property<std::int32_t> MailType{3};
  plat::bind::Property<bool> HasMails{false};
  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::string> Content;
  plat::bind::Property<std::string> Sender;
  plat::bind::Property<std::string> SendTime;
  plat::bind::Property<bool> CanReply{false};
  plat::bind::Property<bool> CanReceive{false};
  plat::bind::Property<bool> Received{false};
  plat::bind::Property<bool> MailNew{false};
  plat::bind::Property<bool> PersonMailNew{false};
  plat::bind::Property<bool> SystemMailNew{false};
  plat::bind::Property<bool> ReportNew{false};
  plat::bind::Property<std::string> PlayerID;
  plat::bind::ObservableList<MailBanner> Mails;
  plat::bind::ObservableList<MailAward> AwardList;
  plat::bind::ObservableList<ReportBanner> Reports;

  std::shared_ptr<MailBanner> LastSelMail() const { return lastSelMail_; }
  // The previous row unselected, the new one selected.
  void LastSelMail(std::shared_ptr<MailBanner> row);

  // Whether the tab changed; the open tab again changes nothing.
  bool Option(std::int32_t tab);
  void OptionCertain(std::int32_t tab);
  void OptionReport();
  void OptionMail();
  void OptionRankReport();
  void SelPersonMail();
  void SelSystemMail();

  void RefreshMail();
  void ReadMail(const Mail& mail);
  void RefreshAwardList(const Mail& mail);
  void refreshNewMailState();
  void RefreshNewReportState();
  void RefreshAllNew();
  void ClearChache();

  void Delete();
  void ReceiveMailAwad();
  void ShowMailPamel();
  void Report();
  void OneBtnRead();
  void OneBtnReceive();
  void OneBtnDelete();

  // Report side.
  void refreshReports(std::uint8_t kind);
  // (Re)starts the row's share countdown on the window; at most one per row.
  void RefreshReportsTime(const std::shared_ptr<ReportBanner>& row);
  void StopReportsTime(ReportBanner& row);
  void ReportShareRSP(std::int64_t uid);
  void ReportChange(std::int64_t uid, bool canRevenge);
  void refreshReportRevange(std::int64_t uid, bool canRevenge);
  // Refills the open report tab's kind: tab 2 kind 1, tab 4 kind 14.
  void ReportAdd();

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  void onReadMail(const std::shared_ptr<MailBanner>& row);
  void onReceiveMail(const std::shared_ptr<Mail>& mail);
  void onOneBtnReceive(const std::vector<std::int32_t>& uids);
  void onOneBtnDelete();
  void onOneBtnRead();
  void readFirstRow();
  // Empties the content fields and the selection: the shown list is empty.
  void clearContent();
  void oneButton(void (*send)(std::int32_t type));

  plat::bind::Property<std::int32_t> optionIndex_{0};
  std::shared_ptr<MailBanner> lastSelMail_;
  std::vector<Messenger::Subscription> subscriptions_;
};
