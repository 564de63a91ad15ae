#pragma once
// The applicant pop-up's model: one applicant line (CorpsNoticeItem of kind 5)
// per entry of the corps' apply list, shown only to a member who may check
// applications, and kept in step with the check and reject events.
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "social/corps/CorpsNoticeItem.h"
#include "ui/shell/UIModel.h"

class Corps;
class POP_ApplyList;

class POP_ApplyList_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_ApplyList_Model(plat::Ref<POP_ApplyList> view);
  ~POP_ApplyList_Model() override;

  plat::Ref<POP_ApplyList> m_view;
  plat::bind::ObservableList<CorpsNoticeItem> ApplyNoticeList;
  // The player's corps, or none.
  static const Corps* CorpsData();

  // The three listeners: the apply list, a check reply and a reject push.
  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  bool listening() const { return !listeners_.empty(); }

  // Empties the lines, then one line per applicant when the player may check
  // applications; nothing without a corps.
  void RefreshApplyList();
  // Removes the first line whose applicant has exactly that user id.
  void removeApplyButton(const std::string& userId);
  void Close();

 private:
  std::vector<Messenger::Subscription> listeners_;
};
