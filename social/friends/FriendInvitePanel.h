#pragma once
// The invite tab of the friends screen: the invitations on the left (agree or reject
// each, or all at once), a name search and the result table on the right (the
// recommendations, or the one player found), each result row inviting its player. A
// search is throttled to one per 5 s; the change command fetches new recommendations
// and locks itself for 6 s, its caption counting "5s" … "1s". Both locks run on end
// times, so closing the screen midway cannot leave one on. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/friends/FriendInviteLocks.h"
#include "social/friends/FriendPanelModel.h"
#include "social/friends/FriendSearchItemInfo.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class ScrollView;
class TextInput;
}  // namespace plat::ui

class FriendInvitePanel;

class FriendInvitePanel_Model : public FriendPanelModel {
 public:
  explicit FriendInvitePanel_Model(FriendInvitePanel& view);

  plat::bind::Property<std::int32_t> InviteCountProperty{0};
  plat::bind::Property<bool> IsShowSearchResultProperty{false};
  plat::bind::Property<std::string> ChangeBtnTextProperty;

  std::int32_t InviteCount() const { return InviteCountProperty.get(); }
  // Also lights the invite tab's dot while above 0.
  void InviteCount(std::int32_t count);
  // False also restores the change button's own caption.
  void IsShowSearchResult(bool shown);

  void Attach();
  void Detach();

  // Commands.
  void OnBtnSearch();
  void OnBtnChangeRecommendFriend();
  void OnBtnAllAgree();
  void OnBtnAllReject();
  void OnBtnAllSendInvite();

  // The search without the throttle.
  void OnSearchFriend();
  // Fills the result table with one row per person, in order.
  void AddFriendSearchInfoItem(const FriendManager::PeopleList& people);
  // Shows the change lock's caption of now; false once the lock is over.
  bool UpdateChangeCaption();

  const std::vector<std::shared_ptr<FriendSearchItemInfoModel>>& searchRows() const { return m_SearchFriendList; }
  plat::ui::TextInput* textInput() const { return m_TextInput.get(); }
  bool canSearchFriends() const;
  bool canChange() const;

 private:
  void countInvites() { InviteCount(static_cast<std::int32_t>(FriendManager::GetInviteList().size())); }
  std::vector<std::string> inviteIds() const;

  plat::Ref<FriendInvitePanel> m_View;
  plat::Ref<plat::ui::TextInput> m_TextInput;
  plat::Ref<plat::ui::ScrollView> m_RightScrollView;
  plat::Ref<plat::GameObject> m_RightTable;
  std::vector<std::shared_ptr<FriendSearchItemInfoModel>> m_SearchFriendList;
  FriendInviteLocks locks_;
};

class FriendInvitePanel : public FriendSubPanel<FriendInvitePanel_Model> {
 public:
  FriendInvitePanel() = default;
  FriendInvitePanel(const FriendInvitePanel& other) : FriendSubPanel(other) {}

  void Awake() override;

  // Attaches the model; a change lock still running shows its countdown again.
  void Init();
  void OnSearchFriend();
  void StartChangeCountdown();
  // Follows the change lock's caption frame by frame until the lock is over.
  plat::Routine ChangeCountdown();

  plat::Ref<plat::GameObject> FriendInviteInfoItem;
  plat::Ref<plat::GameObject> FriendSearchInfoItem;
};
