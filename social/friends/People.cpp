/*
 * Holds one player's record and mirrors it into the properties a list cell draws. Data enters
 * through CopyFrom, whose setters store the plain value and its displayed form together; writing a
 * field directly would leave the cell stale. CompareTo orders records by the plain values, and the
 * buttons send requests through FriendManager or announce the selection through Messenger, using
 * UserId to say who is meant.
 */
#include "social/friends/People.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "social/friends/FriendManager.h"
#include "ui/shell/UITopManager.h"

People::People() {
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("NameTxt", NameTxtProperty);
  registerProperty("LevelTxt", LevelTxtProperty);
  registerProperty("IsOnline", IsOnlineProperty);
  registerProperty("UnreadCount", UnreadCountProperty);
  registerProperty("UnreadCountTxt", UnreadCountTxtProperty);
  registerProperty("IsSelected", IsSelectedProperty);
  registerCommand("OnSelected", [this] { OnSelected(); });
  registerCommand("OnBtnInviteAgree", [this] { OnBtnInviteAgree(); });
  registerCommand("OnBtnInviteReject", [this] { OnBtnInviteReject(); });
  registerCommand("OnBtnRevertBlock", [this] { OnBtnRevertBlock(); });
  registerCommand("OnHeadIconClick", [this] { OnHeadIconClick(); });
  // Gives the count text its "0" from the start; the property alone would begin as an empty
  // string.
  UnreadCount(0);
}

// The default constructor runs first, so the properties are registered before they are filled.
People::People(const Proto::People& person) : People() { CopyFrom(person); }

void People::CopyFrom(const Proto::People& person) {
  UserId = person.userid();
  Name(person.name());
  HeadIconIndex(person.head_index());
  Level(person.level());
  Online_State(person.online_state());
  HonorSid(person.honor());
  // The corps name and canPK have no bound property, so plain assignment is enough for them.
  corpsName = person.corp_name();
  UnreadCount(0);
  canPK = person.canpk();
  IsSelectedProperty.set(false);
}

void People::Name(const std::string& value) {
  name = value;
  std::erase_if(name, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  NameTxtProperty.set(name);
}

void People::HeadIconIndex(std::int32_t value) {
  headIconIndex = value;
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(value));
}

void People::Level(std::int32_t value) {
  level = value;
  LevelTxtProperty.set(std::to_string(value));
}

void People::Online_State(std::int32_t value) {
  onlineState = value == 1 ? OnlineState::Online : OnlineState::Offline;
  IsOnlineProperty.set(onlineState == OnlineState::Online);
}

void People::HonorSid(std::int32_t value) {
  honorSid = value;
  // Row ids are 16-bit; one outside that range names no rank.
  const bool fits = value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
  // Without the range check the cast would wrap: 65537 would become 1 and show another rank's
  // icon. The full value stays in honorSid.
  RankIconProperty.set(fits ? ResourceDefine::GetRankIconWithSid(static_cast<std::int16_t>(value)) : std::string());
}

void People::UnreadCount(std::int32_t value) {
  unreadCount = value;
  UnreadCountProperty.set(value);
  // 9 shows "9" and 10 shows "..."; UnreadCountProperty still holds the real number.
  UnreadCountTxtProperty.set(value > 9 ? std::string("...") : std::to_string(value));
}

std::int64_t People::LastChatTime() const {
  // The smallest value puts a player without chat lines behind those who have some, within the
  // same online state. Taking the last line relies on the list running oldest first.
  return chatRecordList.empty() ? std::numeric_limits<std::int64_t>::min() : chatRecordList.back().timeStamp;
}

int People::CompareTo(const People& other) const {
  const auto key = [](const People& p) {
    return std::make_tuple(p.onlineState == OnlineState::Online, p.LastChatTime(), p.level);
  };
  const auto mine = key(*this);
  const auto theirs = key(other);
  // A greater key comes first, hence -1. An online player of level 5 without chat precedes an
  // offline one of level 50 with recent chat, because the online flag is compared before the rest.
  if (mine > theirs) return -1;
  if (theirs > mine) return 1;
  return 0;
}

// The selection and the cleared count are set before the broadcast, so a listener already sees
// them. Other cells are not deselected here.
void People::OnSelected() {
  IsSelectedProperty.set(true);
  UnreadCount(0);
  Messenger::Broadcast(EGameEvent::E_SelectFriend, UserId);
}

void People::OnBtnInviteAgree() {
  // Only agreeing adds a friend, so only it is checked against the limit; rejecting works with a
  // full list.
  if (FriendManager::IsReachFriendNumMax()) {
    Corvane::UI::UITopManager::popWarning("Friend_full");
    return;
  }
  FriendManager::SEND_CLIENT_LOGIC_AGREE_INVITE(UserId);
}

void People::OnBtnInviteReject() { FriendManager::SEND_CLIENT_LOGIC_REJECT_INVITE(UserId); }

void People::OnBtnRevertBlock() {
  // The dialog may be confirmed after this record is gone or refilled with another player, so it
  // holds a copy of the id and not this.
  const std::string userId = UserId;
  Corvane::UI::UITopManager::popDialog("Friend_Screenout", {},
                                       [userId] { FriendManager::SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE(userId); });
}

void People::OnHeadIconClick() { FriendManager::ShowPeopleDetail(UserId); }
