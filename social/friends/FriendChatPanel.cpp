/*
 * Runs the chat tab: a friend list on the left, and on the right the selected friend's details,
 * messages and input field. Nearly everything turns on m_SelectFriendUserId, which a selection
 * event sets and which deleting that friend or detaching clears. Commands send requests through
 * FriendManager or BattleManager, while game events bring changes back into the bound properties
 * and the message view. The panel's Awake must find the templates before it makes the model, and
 * Init attaches the model before it schedules the opening of the first friend.
 */
#include "social/friends/FriendChatPanel.h"

#include <algorithm>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "social/ComponentAt.h"
#include "social/friends/Friend_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

FriendChatPanel_Model::FriendChatPanel_Model(FriendChatPanel& view)
    : FriendPanelModel(view.gameObject(), view.FriendInfoItem, FriendManager::GetFriendList()),
      m_View(&view),
      m_TextInput(ComponentAt<plat::ui::TextInput>(view.gameObject(), "RightPanel/Down/Input/Field")),
      messages_(std::make_unique<FriendMessageView>(
          view.FriendChatRecordItem, view.MyChatRecordItem,
          ComponentAt<plat::ui::ScrollView>(view.gameObject(), "RightPanel/Mid/ScrollView"),
          FriendPanelObject(view.gameObject(), "RightPanel/Mid/ScrollView/Content"))) {
  registerProperty("OnlineNumberTxt", OnlineNumberTxtProperty);
  registerProperty("FriendNumber", FriendNumberProperty);
  registerProperty("IsShowRightPanel", IsShowRightPanelProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("NameTxt", NameTxtProperty);
  registerProperty("CorpsNameTxt", CorpsNameTxtProperty);
  registerProperty("CanStudy", CanStudyProperty);
  registerCommand("SendChatMsg", [this] { SendChatMsg(); });
  registerCommand("Shielding", [this] { Shielding(); });
  registerCommand("OnBtnViewDetailClicked", [this] { OnBtnViewDetailClicked(); });
  registerCommand("OnBtnVersusClicked", [this] { OnBtnVersusClicked(); });
  registerCommand("OnBtnDeleteClicked", [this] { OnBtnDeleteClicked(); });
  // The field is looked up by path and may be absent, so each use of m_TextInput tests it first.
  if (plat::ui::TextInput* input = m_TextInput.get()) input->characterLimit = 200;
}

// Looks the person up anew on each call instead of keeping a pointer, so a friend who has left the
// list comes back as null. Callers must test the result even when an id is selected.
FriendManager::PersonPtr FriendChatPanel_Model::selected() const {
  return m_SelectFriendUserId.empty() ? nullptr : FriendManager::FindPeopleInFriendList(m_SelectFriendUserId);
}

void FriendChatPanel_Model::clearInput() {
  if (plat::ui::TextInput* input = m_TextInput.get()) input->setValue("");
}

void FriendChatPanel_Model::Attach() {
  stopListening();
  listen<std::string>(EGameEvent::E_SelectFriend, "friend selected",
                      [this](const std::string& id) { OnFriendSelected(id); });
  listen<std::string>(EGameEvent::E_Push_Friend_Chat, "friend chat", [this](const std::string& id) { OnPushFriendChat(id); });
  listen<std::string>(EGameEvent::E_Push_Friend_State_Changed, "friend state",
                      [this](const std::string& id) { OnPushFriendStateChanged(id); });
  listen<std::string>(EGameEvent::E_Push_Add_Friend, "friend added", [this](const std::string& id) {
    if (id.empty()) return;
    RefreshList();
    RefreshOnlineText();
  });
  listen<std::string>(EGameEvent::E_Delete_Friend, "friend deleted", [this](const std::string& id) { OnDeleteFriend(id); });
  listen<>(EGameEvent::E_Rearrange_Friend_List, "friends sorted", [this] {
    RefreshList();
    RefreshOnlineText();
  });
  // The answer may concern a friend who is no longer the selected one; comparing ids keeps it from
  // changing the flag shown for someone else.
  listen<std::string, bool>(EGameEvent::E_Shielding_Rsp, "practice flag", [this](const std::string& id, bool canPK) {
    if (!id.empty() && id == m_SelectFriendUserId) CanStudyProperty.set(canPK);
  });
  RefreshOnlineText();
  IsShowRightPanelProperty.set(false);
  clearInput();
  AttachList(true);
}

void FriendChatPanel_Model::Detach() {
  stopListening();
  // The mark must be taken off while the id is still set, since selected() finds the person
  // through it.
  if (FriendManager::PersonPtr person = selected()) person->IsSelectedProperty.set(false);
  m_SelectFriendUserId.clear();
  IsShowRightPanelProperty.set(false);
  DetachList();
}

void FriendChatPanel_Model::RefreshOnlineText() {
  const auto& friends = FriendManager::GetFriendList();
  const auto online = std::count_if(friends.begin(), friends.end(), [](const FriendManager::PersonPtr& p) {
    return p->onlineState == People::OnlineState::Online;
  });
  // With 2 of 5 friends online this reads "2/5"; with no friends, "0/0".
  OnlineNumberTxtProperty.set(std::to_string(online) + "/" + std::to_string(friends.size()));
  FriendNumberProperty.set(static_cast<std::int32_t>(friends.size()));
}

void FriendChatPanel_Model::ShowFriend(const People& person) {
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(person.headIconIndex));
  NameTxtProperty.set(person.name);
  CorpsNameTxtProperty.set(person.corpsName);
}

void FriendChatPanel_Model::OnFriendSelected(const std::string& userId) {
  // Selecting the current friend again does nothing, so a half-typed message and the loaded
  // history stay as they are.
  if (userId.empty() || userId == m_SelectFriendUserId) return;
  if (FriendManager::PersonPtr old = selected()) old->IsSelectedProperty.set(false);
  FriendManager::PersonPtr person = FriendManager::FindPeopleInFriendList(userId);
  if (!person) {
    IsShowRightPanelProperty.set(false);
    return;
  }
  IsShowRightPanelProperty.set(true);
  m_SelectFriendUserId = userId;
  ShowFriend(*person);
  clearInput();
  CanStudyProperty.set(person->canPK);
  messages_->LoadChatHistory(person->UserId, person->chatRecordList);
}

// Empties the message view as well as the id, so the deleted friend's lines do not remain in it.
void FriendChatPanel_Model::ClearSelection() {
  m_SelectFriendUserId.clear();
  IsShowRightPanelProperty.set(false);
  messages_->LoadChatHistory({}, {});
}

void FriendChatPanel_Model::OnDeleteFriend(const std::string& userId) {
  if (userId.empty()) return;
  if (userId == m_SelectFriendUserId) ClearSelection();
  RefreshList(1);
  RefreshOnlineText();
}

// Takes the text and empties the field before any check, so a refused message does not stay in the
// input. The checks run in order and only the first failure is shown: empty text, a friend no
// longer in the list, a friend not online.
void FriendChatPanel_Model::SendChatMsg() {
  std::string text;
  if (plat::ui::TextInput* input = m_TextInput.get()) text = input->value();
  clearInput();
  if (text.empty()) {
    Corvane::UI::UITopManager::popWarning("Friend_cannotsend_02");
    return;
  }
  FriendManager::PersonPtr person = selected();
  if (!person) {
    Corvane::UI::UITopManager::popWarning("Friend_havecancel");
    return;
  }
  if (person->onlineState != People::OnlineState::Online) {
    Corvane::UI::UITopManager::popWarning("Friend_cannotsend_01");
    return;
  }
  FriendManager::SendChat(person->UserId, text);
}

void FriendChatPanel_Model::OnPushFriendChat(const std::string& userId) {
  if (userId.empty()) return;
  if (userId == m_SelectFriendUserId) {
    if (FriendManager::PersonPtr person = selected(); person && !person->chatRecordList.empty()) {
      // Must be measured before AppendNewest, since the added line changes the content and with it
      // what counts as the bottom.
      const bool atBottom = messages_->IsRightScrollViewReachBottom();
      person->UnreadCount(0);
      messages_->AppendNewest(person->UserId, person->chatRecordList);
      // A newest line whose sender is not the friend is the player's own and always scrolls into
      // view. A line from the friend scrolls only if the view was already at the bottom, so a
      // player reading older messages is not pulled away.
      if (person->chatRecordList.back().userId != person->UserId || atBottom) messages_->RightScrollViewScrollToBottom();
      if (Friend_View* screen = Friend_View::Find()) screen->SetIsShowTabChatRedDot(true);
    }
  }
  // Runs for messages from unselected friends too, so their rows are refreshed even though the
  // open conversation is untouched.
  RefreshList();
}

// Any friend's change can alter the online count, but the details on the right are redrawn only
// for the selected one.
void FriendChatPanel_Model::OnPushFriendStateChanged(const std::string& userId) {
  if (userId.empty()) return;
  RefreshOnlineText();
  if (userId != m_SelectFriendUserId) return;
  if (FriendManager::PersonPtr person = selected()) ShowFriend(*person);
}

// Asks for the opposite of the flag now shown and leaves the property alone; it changes only when
// E_Shielding_Rsp brings the answer for this friend.
void FriendChatPanel_Model::Shielding() {
  if (m_SelectFriendUserId.empty()) return;
  FriendManager::SendShielding(m_SelectFriendUserId, !CanStudyProperty.get());
}

void FriendChatPanel_Model::OnBtnViewDetailClicked() {
  if (!m_SelectFriendUserId.empty()) FriendManager::ShowPeopleDetail(m_SelectFriendUserId);
}

// The dialog can outlast the panel, so its callback holds the model weakly and does nothing once
// the model is gone. `action` is a plain function pointer, so a lambda passed here cannot capture
// anything.
void FriendChatPanel_Model::confirmForSelected(const char* key, void (*action)(const std::string& userId)) {
  if (m_SelectFriendUserId.empty()) return;
  // The id is read at confirmation: a friend deleted or blocked meanwhile gets nothing.
  std::weak_ptr<FriendChatPanel_Model> self = m_View ? m_View->m_Model : nullptr;
  Corvane::UI::UITopManager::popDialog(key, {}, [self, action] {
    auto model = self.lock();
    if (model && !model->m_SelectFriendUserId.empty()) action(model->m_SelectFriendUserId);
  });
}

void FriendChatPanel_Model::OnBtnVersusClicked() {
  confirmForSelected("Friend_PK",
                     [](const std::string& userId) { BattleManager::sendCorpsFight(userId, BattleType::STUDY); });
}

void FriendChatPanel_Model::OnBtnDeleteClicked() {
  confirmForSelected("Friend_Deletepeople", &FriendManager::SEND_CLIENT_LOGIC_DELETE_FRIEND);
}

void FriendChatPanel::Awake() {
  plat::GameObject& root = gameObject();
  FriendInfoItem = FriendPanelObject(root, "Templates/FriendInfoItem");
  MyChatRecordItem = FriendPanelObject(root, "Templates/MyChatRecordItem");
  FriendChatRecordItem = FriendPanelObject(root, "Templates/FriendChatRecordItem");
  makeModel(*this);
}

void FriendChatPanel::Init() {
  if (!attach()) return;
  // Stops a routine still waiting from an earlier Init, so that two do not each select a friend.
  StopRoutine("OpenFirstFriend");
  StartRoutine("OpenFirstFriend", OpenFirstFriend());
}

void FriendChatPanel::SendChatMsg() {
  if (m_Model) m_Model->SendChatMsg();
}

// The friend list is fetched after both waits, so the choice falls on whoever is first by then. An
// empty list selects no one, and the right side stays hidden as Attach left it.
plat::Routine FriendChatPanel::OpenFirstFriend() {
  co_await plat::WaitForEndOfFrame{};
  co_await plat::WaitForEndOfFrame{};
  const auto& friends = FriendManager::GetFriendList();
  if (!friends.empty()) friends.front()->OnSelected();
}
