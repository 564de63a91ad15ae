/*
 * Keeps the chat panel's state: the world, corps and room lists, system messages and notices, the
 * window flags, the input line and the world sub-channel. Messenger events come in through
 * AddListeners. A list reply writes over a list's rows in place, while pushed lines wait in one
 * queue per channel until ApplyPushes moves them into the lists, newest at row 0. Methods that
 * replace or clear a chat list call ApplyPushes first, so lines that came before the change do not
 * turn up after it. The view may be absent: the state still changes, and only layout, labels and
 * tweens are skipped.
 */
#include "social/chat/Chat_Model.h"

#include <algorithm>
#include <utility>

#include "core/WiringInventory.h"
#include "core/contents/GameConst.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/host/Sharing.h"
#include "player/map/Slg.h"
#include "social/chat/ChatLineText.h"
#include "social/chat/Chat_View.h"
#include "social/friends/FriendManager.h"
#include "social/matching/MatchingManager.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;

// Without a UIManager the answer is None, so the comparisons with a particular panel below simply
// fail.
UiTag currentPanel() {
  const auto* panels = Corvane::UI::UIManager::Instance();
  return panels ? panels->currentTag : UiTag::None;
}

// The meaning of titleSid depends on the channel: ChatMsg::Refresh reads it as the rank for world
// and room lines, but as the corps position for corps lines, which take their rank from rankSid.
// Outside the corps channel rankSid is unused, hence the 0.
std::shared_ptr<ChatMsg> chatRow(const ChatEntry& e, std::int32_t channel) {
  return std::make_shared<ChatMsg>(channel, e.portrait, e.titleSid, e.userID, e.rolename, e.leftTime, e.msg,
                                   channel == Chat_Model::Type_Corps ? e.rankSid : std::int16_t{0});
}

// Passes the same arguments as chatRow, and must go on doing so: a refilled row has to look just
// like a newly made one.
void refillRow(ChatMsg& row, const ChatEntry& e, std::int32_t channel) {
  row.Refresh(channel, e.portrait, e.titleSid, e.userID, e.rolename, e.leftTime, e.msg,
              channel == Chat_Model::Type_Corps ? e.rankSid : std::int16_t{0});
}

// Whether the line at the position is held only by the list and its row (no one kept
// it as the line it is) and is not the selected one: it may then become another line.
bool refillable(const plat::bind::ObservableList<ChatMsg>& list, std::size_t index) {
  // The selected line is left alone, since refilling it would put another line's content under the
  // selection.
  if (list.selectedIndex() == static_cast<int>(index)) return false;
  const std::shared_ptr<ChatMsg> line = list.at(index);
  if (!line) return false;
  long owners = 2;  // the list and `line`
  if (plat::GameObject* row = line->itemObject.get()) {
    // A row object on screen may hold the line through its DataContext, which is a third expected
    // owner. So a line shown in a row may be refilled at a count of 3 and one without a row at 2;
    // one more shared_ptr, such as a share window keeping the line, makes the counts differ and
    // the answer false.
    const auto* holder = row->GetComponent<plat::ui::DataContext>();
    if (holder && holder->context() == line.get()) ++owners;
  }
  return line.use_count() == owners;
}

// The standard notice for a channel change, used when the server sent no text of its own.
std::string channelChangeNotice(const ChannelPair& pair) {
  return plat::text::Format(plat::ui::Localization::Get("channel_change"), pair.first, pair.second);
}

}  // namespace

// The registered names are what bindings look up, so renaming a member must leave its string as it
// is. Two differ from what one might expect: "ChatList" is the corps list, and "LastMsg" leads to
// LastMsgProperty because LastMsg is a method here.
Chat_Model::Chat_Model(plat::Ref<Chat_View> v) : view(std::move(v)) {
  registerCollection("GlobalChatList", GlobalChatList);
  registerCollection("ChatList", ChatList);
  registerCollection("RoomChatList", RoomChatList);
  registerCollection("Messages", Messages);
  registerCollection("Notice", Notice);
  registerCollection("ShipList", ShipList);
  registerCollection("SelfFleet", SelfFleet);
  registerProperty("ShowChat", ShowChat);
  registerProperty("IsChatShow", IsChatShow);
  registerProperty("ChatAll", ChatAll);
  registerProperty("ShowRollMsg", ShowRollMsg);
  registerProperty("LastMsg", LastMsgProperty);
  registerProperty("ChatIndex", ChatIndex);
  registerProperty("ShowCorpsChannel", ShowCorpsChannel);
  registerProperty("ShowRoomChannel", ShowRoomChannel);
  registerProperty("InputMsg", InputMsg);
  registerProperty("CanSend", CanSend);
  registerProperty("NoticeStr", NoticeStr);
  registerProperty("ChatCost", ChatCost);
  registerProperty("HideUI", HideUI);
  registerProperty("ifshow", ifshow);
  registerProperty("ShowChatButton", ShowChatButton);
  registerProperty("IsShowFriendRedDot", IsShowFriendRedDot);
  registerProperty("IsShowChannel", IsShowChannel);
  registerProperty("CurChannelStr", CurChannelStr);
  registerProperty("ShowShare", ShowShare);
  registerProperty("ShowSave", ShowSave);
  registerProperty("PlayerIcon", PlayerIcon);
  registerProperty("PlayerName", PlayerName);
  registerProperty("PlayerRank", PlayerRank);
  registerProperty("PlayerLevel", PlayerLevel);
  registerProperty("PlayerCorp", PlayerCorp);
  registerProperty("Index", Index);
  registerCommand("ChatClick", [this] { ChatClick(); });
  registerCommand("OpenChat", [this] { OpenChat(); });
  registerCommand("CloseChat", [this] { CloseChat(); });
  registerCommand("SwitchToGlobal", [this] { SwitchToGlobal(); });
  registerCommand("SwitchToCorps", [this] { SwitchToCorps(); });
  registerCommand("SwitchToNotice", [this] { SwitchToNotice(); });
  registerCommand("SwitchToRoom", [this] { SwitchToRoom(); });
  registerCommand("ChatSend", [this] { ChatSend(); });
  registerCommand("OnBtnFriendClick", [this] { OnBtnFriendClick(); });
  registerCommand("SaveFleet", [this] { SaveFleet(); });
  registerCommand("CloseSave", [this] { CloseSave(); });
  registerCommand("ShareBack", [this] { ShareBack(); });
  registerCommand("Send", [this] { Send(); });
  // Choosing a slot in SelfFleet is itself the save action. The handle is kept in a member, as the
  // property links below are, because the callbacks capture plain `this` and belong to this model.
  slotChosen_ = SelfFleet.onSelectionChanged([this] { SaveFleetToSelf(); });
  // Setter effects, whoever sets the value (the input's binding included).
  propertyLinks_.push_back(InputMsg.subscribe([this](const std::string& text) { CanSend.set(!text.empty()); }));
  // The tabs follow these two properties, so code that shows or hides a channel sets the property
  // and leaves SetTab to the link.
  propertyLinks_.push_back(ShowCorpsChannel.subscribe([this](bool shown) {
    if (Chat_View* v = view.get()) v->SetTab(v->tap_corps, shown);
  }));
  propertyLinks_.push_back(ShowRoomChannel.subscribe([this](bool shown) {
    if (Chat_View* v = view.get()) v->SetTab(v->tap_room, shown);
  }));
}

void Chat_Model::LastMsg(const std::string& rawText) {
  // A push waiting would have shown before this text.
  ApplyPushes();
  showLastText(rawText);
  // With the window open the text is still stored, but the rolling line stays as it is.
  if (!ShowChat.get()) ShowRollMsg.set(true);
}

// Escaping happens here, so callers pass raw text (rawMsg or an entry's msg). Passing a row's Msg,
// which is already escaped, would escape it twice.
void Chat_Model::showLastText(const std::string& rawText) {
  LastMsgProperty.set(chat_line::EscapeKeepingLinks(rawText));
}

// With no hook set a world line costs 0, which also means ChatSend asks no question about the
// price.
std::int32_t Chat_Model::worldLinePrice() const { return hooks.worldLinePrice ? hooks.worldLinePrice() : 0; }

// Any channel other than corps and room, Type_Notice included, gets the world list. waitingOf
// sorts channels in the same way, and the two must agree or pushes would go into the wrong list.
plat::bind::ObservableList<ChatMsg>& Chat_Model::listOf(std::int32_t channel) {
  if (channel == Type_Corps) return ChatList;
  if (channel == Type_Room) return RoomChatList;
  return GlobalChatList;
}

// ---- window ----

void Chat_Model::ChatClick() {
  if (IsChatShow.get()) {
    CloseChat();
  } else {
    OpenChat();
  }
}

void Chat_Model::OpenChat() {
  // During a 3v3 match or on its matching panel the window opens on the room channel; elsewhere it
  // opens on the channel chosen last.
  if (Slg::instance().In3V3() || currentPanel() == UiTag::Matching3V3_View) SwitchToRoom();
  IsChatShow.set(true);
  ChatAll.set(false);
  ShowRollMsg.set(false);
  ShowLast = false;
  SoundKit::playSound("SE_chat_open");
  ShowCorpsChannel.set(!CorpsManager::corpsId.empty());
  // Any one of the three is enough: a camp battle, a matching room in some state, or an ended
  // galaxy battle.
  ShowRoomChannel.set(Slg::instance().InCampBattle() ||
                      MatchingManager::m_curRoomState() != Matching3v3StateType::NONE || GalaxyBattleManager::isEnd);
  ShowChat.set(true);
  if (Chat_View* v = view.get()) v->PlayChatTween();
}

void Chat_Model::CloseChat() {
  IsChatShow.set(false);
  ChatAll.set(true);
  ShowRollMsg.set(true);
  ShowLast = true;
  SoundKit::playSound("SE_chat_close");
  ShowChat.set(false);
  if (Chat_View* v = view.get()) v->PlayChatTween();
}

void Chat_Model::SwitchToGlobal() {
  // Waiting lines go in before the channel changes, so the view resets a list that already holds
  // them. The other switches keep the same order.
  ApplyPushes();
  ChatIndex.set(Type_Global);
  if (Chat_View* v = view.get()) v->ResetWorld();
}

void Chat_Model::SwitchToCorps() {
  ApplyPushes();
  ChatIndex.set(Type_Corps);
  if (Chat_View* v = view.get()) v->ResetCorps();
}

void Chat_Model::SwitchToNotice() {
  ApplyPushes();
  ChatIndex.set(Type_Notice);
  if (Chat_View* v = view.get()) {
    v->ResetWorld();
    v->ResetCorps();
  }
}

void Chat_Model::SwitchToRoom() {
  ApplyPushes();
  ChatIndex.set(Type_Room);
  if (Chat_View* v = view.get()) v->ResetRoom();
}

// ---- sending ----

void Chat_Model::ChatSend() {
  // The input is not cleared on sending: Push clears it when the player's own line comes back, so
  // a line that was refused can be sent again.
  const std::string text = InputMsg.get();
  if (text.empty()) return;
  switch (ChatIndex.get()) {
    case Type_Corps:
      ChatManager::SendCorps(text);
      return;
    case Type_Room:
      ChatManager::SendRoomChat(text);
      return;
    case Type_Global:
      break;
    default:
      return;
  }
  // Price and question share this one reading: sendGlobalChat checks the coins against ChatCost,
  // the amount the dialog named.
  ChatCost.set(worldLinePrice());
  if (isFirstGlobalChat && ChatCost.get() > 0) {
    // The dialog can outlive the panel, so it holds the model weakly; confirming after the model
    // is gone does nothing.
    std::weak_ptr<Chat_Model> weak = weak_from_this();
    Corvane::UI::UITopManager::popDialog(
        plat::text::Format(plat::ui::Localization::Get("MainScreen_global_chat"), ChatCost.get()), {},
        [weak] {
          if (auto self = weak.lock()) self->sendGlobalChat();
        },
        true);
    return;
  }
  sendGlobalChat();
}

void Chat_Model::sendGlobalChat() {
  // Cleared before the coin check, so the price question counts as answered even when the coins
  // then fall short.
  isFirstGlobalChat = false;
  // The server takes the coins and reports the new amount; a refused line costs nothing.
  if (!Player::CheckPlayerRes(PlayerResType::Coin, ChatCost.get())) return;
  // Reads the input again rather than the text ChatSend saw, so an edit made while the dialog was
  // open is what gets sent.
  ChatManager::SendGlobalChat(InputMsg.get());
}

void Chat_Model::OnBtnFriendClick() { FriendManager::SendGetFriendManagerList(true); }

void Chat_Model::OnInputChange(const std::string& text) {
  if (text.empty()) {
    CanSend.set(false);
    return;
  }
  CanSend.set(true);
  ShowRollMsg.set(false);
}

// ---- lists ----

void Chat_Model::ListReply(Corvane::Net::ByteBuffer& buffer, std::int32_t channel) {
  // Waiting pushes go in now so that the reply writes over them; left waiting, they would later be
  // put above the newer list.
  ApplyPushes();
  const bool corps = channel == Type_Corps;
  const auto entries = ReadChatEntries(buffer, corps, corps ? "CORPS_CHAT_RSP" : "GLOBAL_CHAT_RSP");
  // An unreadable reply leaves the list's rows as they are.
  if (!entries) return;
  plat::bind::ObservableList<ChatMsg>& list = listOf(channel);
  Chat_View* v = view.get();
  std::size_t k = 0;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const ChatEntry& e = (*entries)[i];
    // Blocked senders take no row: `i` walks the entries and `k` counts the rows in use. With 5
    // rows and a reply of 4 entries, one of them blocked, rows 0 to 2 are refilled and rows 4 and
    // 3 are then removed.
    if (FriendManager::IsBlock(e.userID)) continue;
    if (k < list.size()) {
      refillRow(*list.at(k), e, channel);
    } else {
      list.add(chatRow(e, channel));
      if (corps && v) v->CorpsListLayout(list.size());
    }
    ++k;
    // Done as soon as row 0 holds the newest entry, and skipped when that entry's sender is
    // blocked.
    if (i == 0) PickLatestMessage();
  }
  while (list.size() > k) list.removeAt(list.size() - 1);
  if (!corps && v && v->NoticeShown()) v->ShowNotice(false);
}

void Chat_Model::Push(const ChatMessageDic& line, std::int32_t channel) {
  const UiTag current = currentPanel();
  if (current == UiTag::MainScreen || (channel != Type_Global && current == UiTag::SLG)) {
    SoundKit::playSound("SE_newMsg");
  }
  if (!ShowChat.get()) ShowRollMsg.set(true);
  // Lines that would leave the list before it is next shown are never made.
  const std::size_t kept = std::max(static_cast<std::size_t>(GameConst::CHAT_MAX), listOf(channel).size());
  // The entry comes back with an older line's values still in it, so both branches below must
  // write every field.
  ChatEntry& entry = waitingOf(channel).push(kept);
  // The chat manager's own push gives the entry its map was filled from.
  if (const ChatEntry* announced = ChatManager::AnnouncedEntry(line)) {
    entry = *announced;
  } else {
    FillChatEntryFromDic(line, entry);
  }
  // Read while the entry is still in its queue, because ApplyPushes at the end may take that queue
  // over.
  const bool own = Player::player && entry.userID == Player::player->UserId();
  lastPushChannel_ = channel;
  // The player's own line has come back from the server, so the send worked; emptying the input
  // also turns CanSend off through its link.
  if (own) InputMsg.set("");
  // No frame of the panel comes while it is inactive: the lists fill at once.
  const Chat_View* v = view.get();
  if (!v || !v->isActiveAndEnabled()) ApplyPushes();
}

std::size_t Chat_Model::waitingPushes() const {
  std::size_t count = 0;
  for (const auto& waiting : waiting_) count += waiting.size();
  return count;
}

ChatPushQueue& Chat_Model::waitingOf(std::int32_t channel) {
  if (channel == Type_Corps) return waiting_[1];
  if (channel == Type_Room) return waiting_[2];
  return waiting_[0];
}

void Chat_Model::ApplyPushes() {
  // An unset channel means nothing was pushed since the last call, which makes the many calls to
  // this method cheap. It is reset before any work, so a call made from within this one returns
  // here unless a new push has come in meanwhile.
  if (!lastPushChannel_) return;
  const std::int32_t last = *lastPushChannel_;
  lastPushChannel_.reset();
  // Each queue knows only its own order, so lastPushChannel_ tells which holds the newest line of
  // all. Its text must be read before the loop below empties the queues. LastMsg is not used, as
  // it would call back into this method.
  if (const ChatPushQueue& newest = waitingOf(last); !newest.empty()) showLastText(newest.back().msg);
  for (std::int32_t channel : {Type_Global, Type_Corps, Type_Room}) applyPushes(channel);
}

void Chat_Model::applyPushes(std::int32_t channel) {
  if (waitingOf(channel).empty()) return;
  // A line pushed while these go in waits for the next time, in the storage these
  // leave; theirs is kept for the next burst.
  ChatPushQueue waiting;
  // Two swaps: the local queue first takes the spare storage, then trades it for the waiting
  // lines. The channel is left with an empty queue that has storage ready.
  waiting.swap(spare_);
  waiting.swap(waitingOf(channel));
  // Runs on every way out, an exception included. It is declared after `waiting`, so it is
  // destroyed first and the queue it refers to still exists.
  struct Done {
    ChatPushQueue& applied;
    ChatPushQueue& spare;
    ~Done() {
      applied.clear();
      spare.swap(applied);
    }
  } done{waiting, spare_};
  plat::bind::ObservableList<ChatMsg>& list = listOf(channel);
  Chat_View* v = view.get();
  const auto full = static_cast<std::size_t>(GameConst::CHAT_MAX);
  // A push into a full world list hides the channel notice.
  if (channel == Type_Global && list.size() + waiting.size() > full && v && v->NoticeShown()) v->ShowNotice(false);
  std::size_t next = 0;
  while (next < waiting.size()) {
    const std::size_t size = list.size();
    // With room left, lines go in one at a time, oldest first, each at row 0, so the newest ends
    // on top. The size is read afresh each round because the list may fill up partway through the
    // burst.
    if (size < full) {
      list.insert(0, chatRow(waiting[next++], channel));
    } else {
      // Into a full list each line takes the row the oldest line leaves. The oldest lines
      // nobody else holds are refilled, oldest with the first waiting line, and put first
      // together, as moving each first in turn would leave them (rows and bindings stay);
      // a line held elsewhere leaves as it is and a new line takes its row.
      std::size_t run = 0;
      while (next + run < waiting.size() && run < size && refillable(list, size - 1 - run)) ++run;
      // The oldest line is held elsewhere or selected. Once it is replaced, the next round looks
      // at the new last row, which may be refillable again.
      if (run == 0) {
        list.removeAt(size - 1);
        list.insert(0, chatRow(waiting[next++], channel));
      } else {
        // Example with a limit of 3: rows are a, b, c with c the oldest, and d then e are waiting.
        // Row c becomes d and row b becomes e, giving a, e, d; moving the last two to the front
        // gives e, d, a, the same order as two single inserts.
        for (std::size_t j = 0; j < run; ++j) refillRow(*list.ptrAt(size - 1 - j), waiting[next + j], channel);
        list.moveRange(size - run, run, 0);
        next += run;
      }
    }
    // The resting points change with the row count as each push would change them (a
    // run into a full list keeps the count).
    if (!v) continue;
    if (channel == Type_Corps) {
      v->CorpsListLayout(list.size());
    } else if (channel == Type_Room) {
      v->RoomListPivot();
    }
  }
  if (!v) return;
  if (channel == Type_Global) {
    v->RepositionWorld();
  } else if (channel == Type_Corps) {
    v->RepositionCorps();
  } else {
    v->RoomListToBottom();
  }
}

// Chooses between the newest world line and the newest corps line; room lines are not considered.
void Chat_Model::PickLatestMessage() {
  ApplyPushes();
  const auto world = GlobalChatList.at(0);
  const auto corps = ChatList.at(0);
  if (world && corps) {
    // m_leftTime is the line's age, so the smaller one is newer: world at 30 and corps at 12 shows
    // the corps line. On equal ages the corps line wins.
    LastMsg(world->m_leftTime < corps->m_leftTime ? world->rawMsg : corps->rawMsg);
  } else if (world || corps) {
    LastMsg((world ? world : corps)->rawMsg);
  }
}

// ---- world sub-channel ----

void Chat_Model::ChangeChannelDisplay(const std::optional<ChannelPair>& pair, const std::string& text) {
  Chat_View* v = view.get();
  if (!pair) {
    restoreChannelLabel();
    return;
  }
  const std::string label =
      plat::text::Format("{0}{1}{2}{3}{4}", "[f2b61b]", plat::ui::Localization::Get("channel_select"), pair->first,
                         "[-]", plat::ui::Localization::Get("channel_Tip"));
  if (v) v->SetChannelLabel(label);
  NoticeStr.set(text.empty() ? channelChangeNotice(*pair) : text);
  // Kept so that restoreChannelLabel can put the label back after an edit that changed nothing or
  // a change that failed.
  _channelInfo = label;
  if (v) v->CurChannelID = pair->first;
}

void Chat_Model::restoreChannelLabel() {
  if (Chat_View* v = view.get()) v->SetChannelLabel(_channelInfo);
}

void Chat_Model::OnFinish(const std::string& fieldText) {
  Chat_View* v = view.get();
  const std::int32_t current = v ? v->CurChannelID : 0;
  const std::optional<std::int32_t> wanted = plat::text::TryParse<std::int32_t>(fieldText);
  // With channel 7 current, "7", an empty field, "abc", "0" and "-3" all end here, while "12" is
  // sent. Past this test `wanted` holds a number above 0. A valid number does not change the label
  // yet; that waits for the server's answer in ChangedChannel.
  if (fieldText.empty() || (wanted && *wanted == current) || !wanted || *wanted <= 0) {
    // The same channel, nothing, or no channel number: the label as it was.
    if (v && v->ChangeChannel) v->ChangeChannel->setValue("");
    restoreChannelLabel();
    return;
  }
  ChatManager::SendChannelChange(*wanted);
}

void Chat_Model::ChangedChannel(const std::optional<ChannelPair>& pair, const std::optional<std::string>& failure,
                                const std::string& text) {
  // Waiting world lines belong to the channel being left: they must be in the list before it is
  // cleared, or they would show up in the new one.
  ApplyPushes();
  // A failure also pops the server's warning; an answer with neither failure nor pair only
  // restores the label.
  if (failure || !pair) {
    restoreChannelLabel();
    if (failure) PopServerWarning(*failure);
    return;
  }
  ChangeChannelDisplay(pair, {});
  // The world lines are about to go, so the rolling text falls back to the newest corps line, if
  // there is one.
  if (const auto first = ChatList.at(0)) LastMsg(first->rawMsg);
  Chat_View* v = view.get();
  if (v) v->ParkNotice(true);
  GlobalChatList.clear();
  // Replaces the standard notice that ChangeChannelDisplay has just set, in case the server sent
  // its own text.
  NoticeStr.set(text.empty() ? channelChangeNotice(*pair) : text);
  if (v) {
    v->ParkNotice(false);
    v->ShowNotice(true);
    v->ResetWorld();
  }
}

// ---- system messages ----

void Chat_Model::AddMessage(const std::string& icon, const std::string& text) {
  // The row is owned by Messages, which belongs to this model, so a strong pointer in its callback
  // would form a cycle and keep both alive.
  std::weak_ptr<Chat_Model> weak = weak_from_this();
  Messages.insert(0, std::make_shared<MessageData>(icon, text, [weak](const std::shared_ptr<MessageData>& row) {
                    if (auto self = weak.lock()) self->Messages.remove(row.get());
                  }));
}

void Chat_Model::AddServerMessage(const std::string& icon, const std::string& text, std::int16_t type,
                                  const std::vector<std::string>& texts) {
  AddMessage(icon, text);
  // Messages of type 0 or below appear only in Messages; the others also get a row of their own in
  // Notice, so removing one leaves the other in place.
  if (type <= 0) return;
  // Makes room before the insert. With a limit of 50, say, a full list has 50 > 49, so row 49, the
  // oldest, goes and the new row brings the count back to 50.
  if (Notice.size() > kMaxNotices - 1) Notice.removeAt(kMaxNotices - 1);
  std::weak_ptr<Chat_Model> weak = weak_from_this();
  Notice.insert(0, std::make_shared<MessageData>(
                       icon, text,
                       [weak](const std::shared_ptr<MessageData>& row) {
                         if (auto self = weak.lock()) self->Notice.remove(row.get());
                       },
                       texts));
}

void Chat_Model::RoomStateChanged(std::int32_t state) {
  // Otherwise room lines still waiting would reappear in the list after it is cleared below.
  ApplyPushes();
  if (state != static_cast<std::int32_t>(Matching3v3StateType::NONE)) {
    ShowRoomChannel.set(true);
    return;
  }
  RoomChatList.clear();
  ShowRoomChannel.set(false);
}

// ---- listeners ----

void Chat_Model::AddListeners() {
  // A second call while listeners are in place does nothing, so no event is handled twice.
  if (!subscriptions_.empty()) return;
  using E = EGameEvent;
  auto add = [this](E event, auto listener) {
    subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  using BufferPtr = Corvane::Net::ByteBuffer*;
  add(E::E_GLOBAL_CHAT_RSP, Listener<BufferPtr>(this, "world list", [this](BufferPtr b) {
        if (b) ListReply(*b, Type_Global);
      }));
  add(E::E_CORPS_CHAT_RSP, Listener<BufferPtr>(this, "corps list", [this](BufferPtr b) {
        if (b) ListReply(*b, Type_Corps);
      }));
  add(E::E_GLOBAL_CHAT_PUSH, Listener<ChatMessageDic>(this, "world push", [this](const ChatMessageDic& d) {
        Push(d, Type_Global);
      }));
  add(E::E_CORPS_CHAT_PUSH, Listener<ChatMessageDic>(this, "corps push", [this](const ChatMessageDic& d) {
        Push(d, Type_Corps);
      }));
  add(E::E_ROOM_CHAT_PUSH, Listener<ChatMessageDic>(this, "room push", [this](const ChatMessageDic& d) {
        Push(d, Type_Room);
      }));
  add(E::E_CHANGE_CHANNEL_RSP,
      Listener<ChannelPair, std::string>(this, "channel", [this](const ChannelPair& p, const std::string& text) {
        ChangeChannelDisplay(p, text);
      }));
  add(E::E_CHANGED_CHANNEL_RSP,
      Listener<std::optional<ChannelPair>, std::optional<std::string>, std::string>(
          this, "channel changed",
          [this](const std::optional<ChannelPair>& p, const std::optional<std::string>& failure,
                 const std::string& text) { ChangedChannel(p, failure, text); }));
  add(E::E_SERVER_MSG,
      Listener<std::string, std::string, std::int16_t, std::vector<std::string>>(
          this, "server message",
          [this](const std::string& icon, const std::string& text, std::int16_t type,
                 const std::vector<std::string>& texts) { AddServerMessage(icon, text, type, texts); }));
  add(E::E_AddMsg, Listener<std::string, std::string>(this, "message", [this](const std::string& icon,
                                                                             const std::string& text) {
        AddMessage(icon, text);
      }));
  add(E::E_CORPS_QUIT_RSP, Listener<>(this, "corps quit", [this] {
        // Same order as on leaving a room: waiting corps lines go in first so that the clear
        // removes them too.
        ApplyPushes();
        ChatList.clear();
        ShowCorpsChannel.set(false);
        ChatIndex.set(Type_Global);
      }));
  add(E::E_ShowCorpsChat, Listener<>(this, "corps joined", [this] { ShowCorpsChannel.set(true); }));
  add(E::E_MAT3V3_STATE_CHANGE, Listener<Matching3v3StateType>(this, "room state", [this](Matching3v3StateType s) {
        RoomStateChanged(static_cast<std::int32_t>(s));
      }));
  // The panel hides itself for the picture and comes back when the screenshot event arrives; the
  // picture itself is not used here.
  add(E::E_Onclick_Share, Listener<>(this, "share", [this] { HideUI.set(true); }));
  add(E::E_ScreenShoot_Suc, Listener<Screenshot>(this, "shot", [this](const Screenshot&) { HideUI.set(false); }));
  using LinePtr = std::shared_ptr<ChatMsg>;
  // ChatMsg::examine broadcasts one of these two events with the line itself, as a shared_ptr. A
  // handler that keeps that pointer also keeps the row from being refilled, since refillable
  // counts owners.
  add(E::E_ShowShareShip, Listener<LinePtr>(this, "share ship", [this](const LinePtr& l) { ShowShareShip(l); }));
  add(E::E_ShowShareColo, Listener<LinePtr>(this, "share colo", [this](const LinePtr& l) { ShowShareColo(l); }));
  add(E::E_SLG_SHARE_POS, Listener<std::int32_t, std::int32_t>(this, "share pos", [this](std::int32_t x, std::int32_t y) {
        SharePos(x, y);
      }));
}

// Emptying the vector also lets AddListeners subscribe again, as it checks for exactly that.
void Chat_Model::RemoveListeners() { subscriptions_.clear(); }

CORVANE_HOOK_TABLE(Chat_Model::Hooks, "Chat_Model::hooks", Chat_Model::hooks, worldLinePrice);
