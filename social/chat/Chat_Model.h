#pragma once
// The chat panel's model (panel Chat, 48): the world, corps and room lists filled
// from the chat manager's events, the system messages and notices, the strip's
// latest message, the window's open and closed states, the channel tabs, the
// input line with its three channels and the world sub-channel. Its listeners
// live until the panel is destroyed. Main thread only.
//
// Pushed lines reach their list once a frame (the view's LateUpdate applies them), or
// sooner when anything reads or changes the lists through the model: however many
// come before, each list then shows what it would after each push in turn (the last
// 50, newest first), and lines that would have left the list by then are never
// made.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "fleet/formation/FormatManager.h"
#include "net/ByteBuffer.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "social/chat/ChatEntry.h"
#include "social/chat/ChatManager.h"
#include "social/chat/ChatMsg.h"
#include "social/chat/ChatPushQueue.h"
#include "social/chat/FleetListItem.h"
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
  // The share card's ships, one per shared ship, and the player's six fleet slots.
  plat::bind::ObservableList<WeaponItem> ShipList;
  plat::bind::ObservableList<FleetListItem> SelfFleet;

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
  // The share card: the sharer's head, name and rank sprites, level ("LV-" added
  // by PlayerLevelText), corps and the shared formation index.
  plat::bind::Property<bool> ShowShare{false};
  plat::bind::Property<bool> ShowSave{false};
  plat::bind::Property<std::string> PlayerIcon;
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> PlayerRank;
  plat::bind::Property<std::string> PlayerLevel;
  plat::bind::Property<std::string> PlayerCorp;
  plat::bind::Property<std::int32_t> Index{0};
  // The fleet of the card opened last; it stays after the card closes.
  std::optional<ShareMsg> shareMsg;
  void PlayerLevelText(std::int32_t level);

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
  // A pushed line of the channel, first in its list once the pushes are applied.
  void Push(const ChatMessageDic& line, std::int32_t channel);
  // The pushed lines waiting, each into its list; the strip shows the last one.
  void ApplyPushes();
  std::size_t waitingPushes() const;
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

  // The share card of the fleet linked under the line's last touch (RefreshShare);
  // a payload that is not a shared fleet changes nothing.
  void ShowShareShip(const std::shared_ptr<ChatMsg>& line);
  // The colony layout linked under the line's last touch, shown in the battle scene,
  // then the battle panel ("isShare") behind a fade (RefreshColoShare). Nothing for a
  // payload that is not a layout, without a battle scene, or when the scene refuses it.
  void ShowShareColo(const std::shared_ptr<ChatMsg>& line);
  // The go-to line for the map cell in the input, on the war's channel (SLG_SHARE_POS).
  void SharePos(std::int32_t x, std::int32_t y);
  // Shows six fresh slot rows, or hides them.
  void SaveFleet();
  void CloseSave();
  // Closes the card and empties its ships; shareMsg stays.
  void ShareBack();
  // The selected slot changed: saves shareMsg into it, asking first when the slot's
  // fleet holds formations; the slot list hides unless the question is open.
  void SaveFleetToSelf();
  // The confirmed save into the selected slot.
  void Send();

  void AddListeners();
  // Every bus listener removed (the panel is destroyed).
  void RemoveListeners();
  std::size_t listenerCount() const { return subscriptions_.size(); }

 private:
  void sendGlobalChat();
  void restoreChannelLabel();
  plat::bind::ObservableList<ChatMsg>& listOf(std::int32_t channel);
  std::int32_t worldLinePrice() const;
  void saveShareInto(std::int32_t slot);
  ChatPushQueue& waitingOf(std::int32_t channel);
  void applyPushes(std::int32_t channel);
  void showLastText(const std::string& rawText);

  // Pushed lines not yet in their lists, oldest first, by channel (world, corps, room).
  std::array<ChatPushQueue, 3> waiting_;
  // Storage for the next lines of a channel whose waiting lines go into their list.
  ChatPushQueue spare_;
  // The channel of the last push while it waits: the strip's text is its newest line.
  std::optional<std::int32_t> lastPushChannel_;

  std::vector<Messenger::Subscription> subscriptions_;
  std::vector<plat::bind::Subscription> propertyLinks_;
  plat::bind::Subscription slotChosen_;
};
