#pragma once
// The chat panel's model (panel Chat, 48): the world, corps and room lists filled
// from the chat manager's events, the system messages and notices, the strip's
// latest message, the window's open and closed states, the channel tabs, the
// input line with its three channels and the world sub-channel. Its listeners
// live until the panel is destroyed. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "social/chat/ChatEntry.h"
#include "social/chat/ChatManager.h"
#include "social/chat/ChatMsg.h"
#include "social/chat/MessageData.h"
#include "social/friends/WeaponItem.h"
#include "ui/shell/UIModel.h"

class Chat_View;

class Chat_Model : public Corvane::UI::UIModel, public std::enable_shared_from_this<Chat_Model> {
 public:
  static constexpr std::int32_t Type_Global = 0;
  static constexpr std::int32_t Type_Corps = 1;
  static constexpr std::int32_t Type_Notice = 2;
  static constexpr std::int32_t Type_Room = 3;
  static constexpr std::size_t kMaxNotices = 3;

  // What the panel asks of the hub above it; an empty entry answers 0.
  struct Hooks {
    // The server's price of a world line (the hub's configuration push).
    std::function<std::int32_t()> worldLinePrice;
  };
  static inline Hooks hooks;

  explicit Chat_Model(plat::Ref<Chat_View> view);

  plat::Ref<Chat_View> view;
  bool ShowLast = true;
  std::string _channelInfo;
  // Ask before the next world line while the server's price is above 0.
  bool isFirstGlobalChat = true;

  plat::bind::ObservableList<ChatMsg> GlobalChatList;
  plat::bind::ObservableList<ChatMsg> ChatList;
  plat::bind::ObservableList<ChatMsg> RoomChatList;
  plat::bind::ObservableList<MessageData> Messages;
  plat::bind::ObservableList<MessageData> Notice;
  plat::bind::ObservableList<WeaponItem> ShipList;
  plat::bind::ObservableList<WeaponItem> FleetList;

  plat::bind::Property<bool> ShowChat{false};
  plat::bind::Property<bool> IsChatShow{false};
  plat::bind::Property<bool> ChatAll{true};
  plat::bind::Property<bool> ShowRollMsg{true};
  plat::bind::Property<std::string> LastMsgProperty;
  plat::bind::Property<std::int32_t> ChatIndex{Type_Global};
  plat::bind::Property<bool> ShowCorpsChannel{false};
  plat::bind::Property<bool> ShowRoomChannel{false};
  plat::bind::Property<std::string> InputMsg;
  plat::bind::Property<bool> CanSend{false};
  plat::bind::Property<std::string> NoticeStr;
  plat::bind::Property<std::int32_t> ChatCost{0};
  plat::bind::Property<bool> HideUI{false};
  plat::bind::Property<bool> ifshow{false};
  plat::bind::Property<bool> ShowChatButton{true};
  plat::bind::Property<bool> IsShowFriendRedDot{false};
  plat::bind::Property<bool> IsShowChannel{false};
  plat::bind::Property<std::string> CurChannelStr;
  // The share card's values (least form: the card comes with the shared links).
  plat::bind::Property<bool> ShowShare{false};
  plat::bind::Property<bool> ShowSave{false};

  // The strip's text: a chat line's raw text, shown with typed markup escaped.
  // While the window is closed the strip shows.
  void LastMsg(const std::string& rawText);
  const std::string& LastMsg() const { return LastMsgProperty.get(); }

  void ChatClick();
  void OpenChat();
  void CloseChat();
  void SwitchToGlobal();
  void SwitchToCorps();
  void SwitchToNotice();
  void SwitchToRoom();
  // Sends the input on the selected channel; the input empties when the server
  // pushes the player's own line back.
  void ChatSend();
  void OnBtnFriendClick();
  void OnInputChange(const std::string& text);

  // Fills the corps (1) or world (0) list from a list reply, in place.
  void ListReply(Corvane::Net::ByteBuffer& buffer, std::int32_t channel);
  // A pushed line of the channel, first in its list.
  void Push(const ChatEntry& entry, std::int32_t channel);
  void PickLatestMessage();
  void ChangeChannelDisplay(const std::optional<ChannelPair>& pair, const std::string& text);
  void ChangedChannel(const std::optional<ChannelPair>& pair, const std::optional<std::string>& failure,
                      const std::string& text);
  // The sub-channel field lost its focus with the text.
  void OnFinish(const std::string& fieldText);
  void AddMessage(const std::string& icon, const std::string& text);
  void AddServerMessage(const std::string& icon, const std::string& text, std::int16_t type,
                        const std::vector<std::string>& texts);
  void RoomStateChanged(std::int32_t state);

  // The shared fleet card, the colony layout view and the map-cell share. Least
  // form: logged until the shared links' screens land.
  void ShowShareShip(const std::shared_ptr<ChatMsg>& line);
  void ShowShareColo(const std::shared_ptr<ChatMsg>& line);
  void SharePos(std::int32_t x, std::int32_t y);
  void SaveFleet();
  void CloseSave();
  void ShareBack();

  void AddListeners();
  // Every bus listener removed (the panel is destroyed).
  void RemoveListeners();
  std::size_t listenerCount() const { return subscriptions_.size(); }

 private:
  void sendGlobalChat();
  void restoreChannelLabel();
  plat::bind::ObservableList<ChatMsg>& listOf(std::int32_t channel);
  std::int32_t worldLinePrice() const;

  std::vector<Messenger::Subscription> subscriptions_;
  std::vector<plat::bind::Subscription> propertyLinks_;
};
