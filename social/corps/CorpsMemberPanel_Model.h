#pragma once
// The member tab's model: one MemberButton per member of the corps record, in
// the record's member order, kept in step with the corps events while the tab
// is shown. Items are refreshed in place by position; the list survives hiding.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "social/corps/MemberButton.h"
#include "ui/shell/UIModel.h"

class Corps;
class CorpsMemberPanel;

class CorpsMemberPanel_Model : public Corvane::UI::UIModel {
 public:
  explicit CorpsMemberPanel_Model(plat::Ref<CorpsMemberPanel> view);
  ~CorpsMemberPanel_Model() override;

  plat::bind::ObservableList<MemberButton> MemberList;
  plat::Ref<CorpsMemberPanel> m_view;

  // The corps record, or none without a corps.
  static Corps* CorpsData();

  // The ten corps listeners and the record's arrival, added or removed as a pair.
  void AddListener();
  void RemoveListener();
  bool listening() const { return !listeners_.empty(); }

  // Sorts the record, fixes the player's level, refreshes the items by position,
  // appends the missing ones and trims the rest; nothing without a corps.
  void RefreshMemberList();
  // The player's own member record (by user id) takes the player's current level.
  void RefreshPlayerLevel();
  std::shared_ptr<MemberButton> getMember(const std::string& userId) const;
  void removeMemberButton(const std::string& userId);
  // The player's own position changed: the list empties; another's: refreshed.
  void ChangePosition(const std::string& userId, std::int16_t positionSid);

 private:
  void resetScroll();
  void setContribution(const std::string& userId, std::int32_t value);

  std::vector<Messenger::Subscription> listeners_;
};
