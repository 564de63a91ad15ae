/*
 * Drives the invite tab: the left list follows FriendManager's invite list, and the right table is
 * rebuilt from whichever people arrived last. The buttons send requests through FriendManager and
 * leave its lists alone; the answers come back as game events, which Attach subscribes to and
 * whose handlers refresh rows, count and red dot. The model holds the two locks, while the panel
 * runs the frame routine that shows the change lock's caption. That routine ends by itself once
 * the lock is over or the model is gone.
 */
#include "social/friends/FriendInvitePanel.h"

#include <optional>
#include <utility>

#include "core/boot/ProcessServices.h"
#include "core/timer/TimerClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "social/ComponentAt.h"
#include "social/friends/Friend_View.h"
#include "ui/shell/UITopManager.h"

FriendInvitePanel_Model::FriendInvitePanel_Model(FriendInvitePanel& view)
    : FriendPanelModel(view.gameObject(), view.FriendInviteInfoItem, FriendManager::GetInviteList()),
      m_View(&view),
      m_TextInput(ComponentAt<plat::ui::TextInput>(view.gameObject(), "RightPanel/Search/NameTxt")),
      m_RightScrollView(ComponentAt<plat::ui::ScrollView>(view.gameObject(), "RightPanel/ScrollView")),
      m_RightTable(FriendPanelObject(view.gameObject(), "RightPanel/ScrollView/Content")) {
  registerProperty("InviteCount", InviteCountProperty);
  registerProperty("IsShowSearchResult", IsShowSearchResultProperty);
  registerProperty("ChangeBtnText", ChangeBtnTextProperty);
  registerCommand("OnBtnSearch", [this] { OnBtnSearch(); });
  registerCommand("OnBtnChangeRecommendFriend", [this] { OnBtnChangeRecommendFriend(); });
  registerCommand("OnBtnAllAgree", [this] { OnBtnAllAgree(); });
  registerCommand("OnBtnAllReject", [this] { OnBtnAllReject(); });
  registerCommand("OnBtnAllSendInvite", [this] { OnBtnAllSendInvite(); });
}

bool FriendInvitePanel_Model::canSearchFriends() const { return locks_.canSearch(timerNow()); }
bool FriendInvitePanel_Model::canChange() const { return locks_.canChange(timerNow()); }

void FriendInvitePanel_Model::InviteCount(std::int32_t count) {
  InviteCountProperty.set(count);
  // The dot belongs to the screen, not to this model; when no screen is found only the count
  // changes.
  if (Friend_View* screen = Friend_View::Find()) screen->SetIsShowTabInviteRedDot(count > 0);
}

void FriendInvitePanel_Model::IsShowSearchResult(bool shown) {
  IsShowSearchResultProperty.set(shown);
  if (!shown) ChangeBtnTextProperty.set(localizedText("changeAnother"));
}

void FriendInvitePanel_Model::Attach() {
  // Attach may run again without a Detach; ending the earlier subscriptions first keeps an event
  // from being handled twice.
  stopListening();
  listen<std::string>(EGameEvent::E_Push_Add_Invite, "invite added", [this](const std::string&) {
    RefreshList();
    countInvites();
  });
  listen<std::string>(EGameEvent::E_Agree_Invite, "invite agreed", [this](const std::string&) {
    // A single answered invitation passes 1; the batch handlers below pass the number of entries
    // FriendManager took out of its list.
    RefreshList(1);
    countInvites();
  });
  listen<std::string>(EGameEvent::E_Reject_Invite, "invite rejected", [this](const std::string&) {
    RefreshList(1);
    countInvites();
  });
  listen<std::int32_t, std::int32_t>(EGameEvent::E_Batch_Agree_Invite, "invites agreed",
                                     [this](std::int32_t accepted, std::int32_t total) {
                                       RefreshList(accepted);
                                       countInvites();
                                       // The total counts all entries of the reply, so a smaller
                                       // first number means that some invitations were not
                                       // accepted.
                                       if (accepted < total) Corvane::UI::UITopManager::popWarning("Friend_quicklypass_01");
                                     });
  listen<std::int32_t, std::int32_t>(EGameEvent::E_Batch_Reject_Invite, "invites rejected",
                                     [this](std::int32_t rejected, std::int32_t) {
                                       RefreshList(rejected);
                                       countInvites();
                                     });
  listen<FriendManager::PersonPtr>(EGameEvent::E_Find_Friend, "player found", [this](const FriendManager::PersonPtr& p) {
    if (!p) return;
    IsShowSearchResultProperty.set(true);
    AddFriendSearchInfoItem({p});
  });
  listen<FriendManager::PeopleList>(EGameEvent::E_Find_Recommend_Friend, "recommended",
                                    [this](const FriendManager::PeopleList& people) {
                                      // Also puts the button's own caption back; while the change
                                      // lock runs, the countdown routine writes over it again on
                                      // its next pass from second 1 on.
                                      IsShowSearchResult(false);
                                      AddFriendSearchInfoItem(people);
                                    });
  if (plat::ui::TextInput* input = m_TextInput.get()) input->setValue("");
  AttachList();
  // Events sent while the tab was detached were not heard, so the count and the recommendations
  // are taken afresh from FriendManager.
  countInvites();
  IsShowSearchResult(false);
  AddFriendSearchInfoItem(FriendManager::GetRecommendList());
}

void FriendInvitePanel_Model::Detach() {
  stopListening();
  DetachList();
}

void FriendInvitePanel_Model::AddFriendSearchInfoItem(const FriendManager::PeopleList& people) {
  plat::GameObject* table = m_RightTable.get();
  if (!table) return;
  std::vector<plat::GameObject*> old;
  // The children are gathered before any is destroyed, because immediate destruction inside this
  // loop would shift the indexes it walks.
  for (std::size_t i = 0; i < table->childCount(); ++i) old.push_back(table->GetChild(i));
  for (plat::GameObject* row : old) plat::DestroyImmediate(*row);
  if (plat::ui::ScrollView* view = m_RightScrollView.get()) view->ResetPosition();
  std::vector<std::shared_ptr<FriendSearchItemInfoModel>> rows;
  rows.reserve(people.size());
  for (const FriendManager::PersonPtr& person : people) {
    // Null entries are skipped, so there can be fewer rows than people.
    if (person) rows.push_back(std::make_shared<FriendSearchItemInfoModel>(*person));
  }
  // Kept beside the rows because OnBtnAllSendInvite walks this list; it is replaced even when the
  // row template is missing.
  m_SearchFriendList = std::move(rows);
  const plat::GameObject* rowTemplate = m_View ? m_View->FriendSearchInfoItem.get() : nullptr;
  if (!rowTemplate) return;
  for (const auto& model : m_SearchFriendList) {
    plat::GameObject& row = plat::Engine::current().Instantiate(*rowTemplate, table);
    FriendSearchItemInfoView* view = row.GetComponent<FriendSearchItemInfoView>();
    if (!view) view = &row.AddComponent<FriendSearchItemInfoView>();
    // The row's own context first: shown before it, its bindings would look in the panel's.
    view->SetContext(model);
    row.SetActive(true);
    if (auto* widget = row.GetComponent<plat::ui::Widget>()) {
      // Ties the left edge to the table at 0.0 and the right edge at 1.0, so that the row spans
      // the table's width.
      widget->leftAnchor = {plat::Ref<plat::GameObject>(*table), 0.0f, 0};
      widget->rightAnchor = {plat::Ref<plat::GameObject>(*table), 1.0f, 0};
      widget->UpdateAnchors();
    }
  }
  if (auto* layout = table->GetComponent<plat::ui::Table>()) {
    layout->hideInactive = false;
    layout->Reposition();
  }
}

void FriendInvitePanel_Model::OnBtnSearch() {
  // The throttle starts on the press, before the text is looked at, so an empty search uses it up
  // as well: a press at 20.0 holds off the next one until 25.0.
  if (!locks_.TrySearch(timerNow())) {
    Corvane::UI::UITopManager::popWarning(localizedText("Do_Not_Operate_Frequently"), {}, true);
    return;
  }
  OnSearchFriend();
}

void FriendInvitePanel_Model::OnSearchFriend() {
  const std::string text = m_TextInput ? m_TextInput->value() : std::string();
  if (text.empty()) {
    Corvane::UI::UITopManager::popWarning("Friend_cannotsend_03");
    return;
  }
  // The flag goes up before the reply; the table keeps its present rows until E_Find_Friend
  // rebuilds it.
  IsShowSearchResultProperty.set(true);
  FriendManager::SEND_CLIENT_LOGIC_FIND_FRIEND(text);
}

void FriendInvitePanel_Model::OnBtnChangeRecommendFriend() {
  if (!locks_.TryChange(timerNow())) return;
  // The routine ends as soon as it finds the lock open, so TryChange has to start the lock first.
  if (FriendInvitePanel* panel = m_View.get()) panel->StartChangeCountdown();
  FriendManager::SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND();
}

bool FriendInvitePanel_Model::UpdateChangeCaption() {
  const float now = timerNow();
  if (locks_.canChange(now)) {
    ChangeBtnTextProperty.set(localizedText("changeAnother"));
    return false;
  }
  // In the lock's first second there is no caption: the property is left alone, but the answer is
  // still true so that the routine goes on.
  if (std::optional<std::string> caption = locks_.ChangeCaption(now)) ChangeBtnTextProperty.set(*caption);
  return true;
}

std::vector<std::string> FriendInvitePanel_Model::inviteIds() const {
  std::vector<std::string> ids;
  for (const FriendManager::PersonPtr& person : FriendManager::GetInviteList()) ids.push_back(person->UserId);
  return ids;
}

void FriendInvitePanel_Model::OnBtnAllAgree() {
  // Goes by the count last published to the property, so the button agrees with the number on
  // screen.
  if (InviteCount() < 1) return;
  // Only a list already full stops the request. With 99 of 100 friends and five invitations, all
  // five ids are sent and the reply gives a result for each.
  if (FriendManager::IsReachFriendNumMax()) {
    Corvane::UI::UITopManager::popWarning("Friend_full");
    return;
  }
  FriendManager::SEND_CLIENT_LOGIC_BATCH_AGREE_INVITE(inviteIds());
}

void FriendInvitePanel_Model::OnBtnAllReject() {
  if (InviteCount() < 1) return;
  FriendManager::SEND_CLIENT_LOGIC_BATCH_REJECT_INVITE(inviteIds());
}

void FriendInvitePanel_Model::OnBtnAllSendInvite() {
  if (FriendManager::IsReachFriendNumMax()) {
    Corvane::UI::UITopManager::popWarning("Friend_full");
    return;
  }
  // Only the rows that offer the invite: not the player himself, not a friend, not one
  // invited already.
  std::vector<std::string> ids;
  for (const auto& row : m_SearchFriendList) {
    if (!row->IsShowBtnSendInvite()) continue;
    ids.push_back(row->userId);
    // Marked before any reply comes, so that a second press does not pick the same row again.
    row->MarkInvited();
  }
  if (!ids.empty()) FriendManager::SEND_CLIENT_LOGIC_BATCH_SEND_INVITE(ids);
}

void FriendInvitePanel::Awake() {
  plat::GameObject& root = gameObject();
  FriendInviteInfoItem = FriendPanelObject(root, "Templates/FriendInviteInfoItem");
  FriendSearchInfoItem = FriendPanelObject(root, "Templates/FriendSearchInfoItem");
  // The model's constructor reads FriendInviteInfoItem from this panel, so the template must be
  // looked up before it.
  makeModel(*this);
}

void FriendInvitePanel::Init() {
  if (!attach()) return;
  // The lock lives in the model and outlasts a closed tab. Pressed at 10.0 and reopened at 13.2,
  // the countdown goes on at "3s".
  if (!m_Model->canChange()) StartChangeCountdown();
}

void FriendInvitePanel::OnSearchFriend() {
  if (m_Model) m_Model->OnSearchFriend();
}

void FriendInvitePanel::StartChangeCountdown() {
  // Stopping the earlier routine by name keeps two countdowns from running side by side.
  StopRoutine("ChangeCountdown");
  StartRoutine("ChangeCountdown", ChangeCountdown());
}

plat::Routine FriendInvitePanel::ChangeCountdown() {
  for (;;) {
    co_await plat::NextFrame{};
    // The model is tested on each pass, since it may have gone between two frames.
    if (!m_Model || !m_Model->UpdateChangeCaption()) co_return;
  }
}
