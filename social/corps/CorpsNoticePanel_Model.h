#pragma once
// The corps notice tab's model: the published notice with its editor, the notice
// lines of the corps record in ascending time order, and the boss raid tip.
// The record's own list is never reordered: the lines are sorted as a copy.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "social/corps/CorpsNoticeItem.h"
#include "ui/shell/UIModel.h"

class Corps;
class CorpsNoticePanel;

class CorpsNoticePanel_Model : public Corvane::UI::UIModel {
 public:
  explicit CorpsNoticePanel_Model(CorpsNoticePanel& view);

  plat::bind::Property<std::string> PublishMsgProperty;
  plat::bind::Property<bool> CanEditProperty{false};
  plat::bind::Property<bool> IsSendingPublishProperty{false};
  plat::bind::Property<std::string> CorpsTipsProperty;
  plat::bind::ObservableList<CorpsNoticeItem> NoticeList;

  // The player's corps record; null without one.
  static Corps* CorpsData();

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  // Published notice, edit right and one line per notice of the record, in
  // ascending time (stable); a record without notices empties the lines.
  void RefreshNoticeList();
  void RefreshNotice();
  // Removes the closed line; nothing when it is not shown here.
  void RemoveCoprNotice(const std::shared_ptr<CorpsManager::NoticeItem>& removed);
  void NoticeListAdd(const std::shared_ptr<NoticeData>& line);

  void ShowSurePanel() { IsSendingPublishProperty.set(true); }
  // Sends the editor's text as the corps notice; an empty text sends nothing.
  void SendPublicNotice();
  void CancelSendPublish() { IsSendingPublishProperty.set(false); }
  void GotoBoss();

  // "In_CorpsPanel_Corps_Tips" with the boss name, the counts and the time left;
  // a broken format keeps the last tip and logs.
  void ShowBossTip(const std::string& bossName, std::int32_t alive, std::int32_t total, std::int32_t secondsLeft);
  void ShowNoBossTip();

 private:
  CorpsNoticePanel& m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};
