#pragma once
// The chat tab of the friends screen: the friends on the left with "online/total", the
// selected friend on the right (head, name, corps, the practice-fight flag, the chat
// lines as bubbles) with the send, profile, versus and delete actions. Two frames after
// each opening the first friend is selected. Deleting or blocking the selected friend
// clears the selection and the right panel, so no action reaches the old id.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/friends/FriendMessageView.h"
#include "social/friends/FriendPanelModel.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class TextInput;
}

class FriendChatPanel;

class FriendChatPanel_Model : public FriendPanelModel {
 public:
  explicit FriendChatPanel_Model(FriendChatPanel& view);

  plat::bind::Property<std::string> OnlineNumberTxtProperty;
  plat::bind::Property<std::int32_t> FriendNumberProperty{0};
  plat::bind::Property<bool> IsShowRightPanelProperty{false};
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> NameTxtProperty;
  plat::bind::Property<std::string> CorpsNameTxtProperty;
  plat::bind::Property<bool> CanStudyProperty{false};

  const std::string& selectedFriend() const { return m_SelectFriendUserId; }
  FriendMessageView* messageView() { return messages_.get(); }
  plat::ui::TextInput* textInput() const { return m_TextInput.get(); }

  void Attach();
  void Detach();

  // Commands.
  void SendChatMsg();
  void Shielding();
  void OnBtnViewDetailClicked();
  void OnBtnVersusClicked();
  void OnBtnDeleteClicked();

  void OnFriendSelected(const std::string& userId);
  void OnPushFriendChat(const std::string& userId);
  void OnPushFriendStateChanged(const std::string& userId);

 private:
  void RefreshOnlineText();
  void ShowFriend(const People& person);
  void OnDeleteFriend(const std::string& userId);
  void ClearSelection();
  // The confirmation dialog of the key; on yes the action for the friend selected then.
  void confirmForSelected(const char* key, void (*action)(const std::string& userId));
  void clearInput();
  // The friend selected now, or null.
  FriendManager::PersonPtr selected() const;

  plat::Ref<FriendChatPanel> m_View;
  plat::Ref<plat::ui::TextInput> m_TextInput;
  std::unique_ptr<FriendMessageView> messages_;
  std::string m_SelectFriendUserId;
};

class FriendChatPanel : public FriendSubPanel<FriendChatPanel_Model> {
 public:
  FriendChatPanel() = default;
  FriendChatPanel(const FriendChatPanel& other) : FriendSubPanel(other) {}

  void Awake() override;

  // Attaches the model and starts the first-friend routine anew.
  void Init();
  void SendChatMsg();
  // Selects the first friend at the end of the next frame.
  plat::Routine OpenFirstFriend();

  // Row and bubble templates (children of "Templates").
  plat::Ref<plat::GameObject> FriendInfoItem;
  plat::Ref<plat::GameObject> MyChatRecordItem;
  plat::Ref<plat::GameObject> FriendChatRecordItem;
};
