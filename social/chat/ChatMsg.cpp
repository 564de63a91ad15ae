#include "social/chat/ChatMsg.h"

#include <array>
#include <cstddef>
#include <utility>

#include "battle/session/ReplayUpload.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"
#include "social/chat/ChatLineText.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/MatchingRoomInfo.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

constexpr std::int32_t kChannelGlobal = 0;
constexpr std::int32_t kChannelCorps = 1;
constexpr std::int32_t kChannelRoom = 3;

std::string corpsTitleIcon(std::int16_t positionSid) {
  const auto tables = SampleFactoryComponent::RowTables();
  const auto row = tables ? tables->corpsPositionSample.get(positionSid) : nullptr;
  return row ? row->icon : std::string("Icon_corps_lv0");
}

bool containsText(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The head sprite of each portrait byte, made once: every line refresh reads one.
const std::string& headIcon(std::uint8_t portrait) {
  static const std::array<std::string, 256> heads = [] {
    std::array<std::string, 256> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = ResourceDefine::GetHeadWithIndex(static_cast<std::int32_t>(i));
    return names;
  }();
  return heads[portrait];
}

}  // namespace

ChatMsg::ChatMsg(std::int32_t channel, std::uint8_t portrait, std::int16_t titleSid, std::string userId,
                 std::string roleName, std::int32_t leftTime, std::string text, std::int16_t rankSid) {
  Refresh(channel, portrait, titleSid, std::move(userId), std::move(roleName), leftTime, std::move(text), rankSid);
}

plat::bind::PropertyBase* ChatMsg::FindProperty(std::string_view path) const {
  if (path.find('.') != std::string_view::npos) return Context::FindProperty(path);
  using Member = plat::bind::PropertyBase& (*)(ChatMsg&);
  static constexpr std::pair<std::string_view, Member> kProperties[] = {
      {"HeadIcon", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.HeadIcon; }},
      {"TitleIcon", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.TitleIcon; }},
      {"RankIcon", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.RankIcon; }},
      {"PlayerName", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.PlayerName; }},
      {"Time", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.Time; }},
      {"Msg", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.Msg; }},
      {"ChatIndex", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.ChatIndex; }},
      {"CanReplay", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanReplay; }},
      {"CanExamine", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanExamine; }},
      {"CanGo", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanGo; }},
      {"CanAddRoom", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanAddRoom; }},
  };
  for (const auto& [name, member] : kProperties) {
    // A lookup hands out the property to bind; the line itself is never const.
    if (name == path) return &member(const_cast<ChatMsg&>(*this));
  }
  return nullptr;
}

const plat::bind::Command* ChatMsg::FindCommand(std::string_view path) const {
  if (path.find('.') != std::string_view::npos) return Context::FindCommand(path);
  const std::pair<std::string_view, const plat::bind::Command*> commands[] = {
      {"Replay", &replayCommand_}, {"examine", &examineCommand_}, {"GetPlayerInfo", &playerInfoCommand_},
      {"GotoPos", &gotoCommand_},  {"AddRoom", &addRoomCommand_}};
  for (const auto& [name, command] : commands) {
    if (name == path) return command;
  }
  return nullptr;
}

void ChatMsg::Refresh(std::int32_t channel, std::uint8_t portrait, std::int16_t titleSid, std::string userId,
                      std::string roleName, std::int32_t leftTime, std::string text, std::int16_t rankSid) {
  HeadIcon.set(headIcon(portrait));
  ChatIndex.set(channel);
  if (channel == kChannelGlobal || channel == kChannelRoom) {
    RankIcon.set(ResourceDefine::GetRankIconWithSid(titleSid));
  } else if (channel == kChannelCorps) {
    TitleIcon.set(corpsTitleIcon(titleSid));
    RankIcon.set(ResourceDefine::GetRankIconWithSid(rankSid));
  }
  userID = std::move(userId);
  PlayerName.set(plat::ui::EscapeMarkup(roleName));
  rawMsg = std::move(text);
  replayCode = 0;
  if (auto code = chat_line::ReplayCode(rawMsg)) {
    replayCode = code->first;
    rawMsg = std::move(code->second);
  }
  Msg.set(chat_line::EscapeKeepingLinks(rawMsg));
  CanReplay.set(replayCode != 0);
  CanExamine.set(containsText(rawMsg, "[url=") && (containsText(rawMsg, "deployType") || containsText(rawMsg, "rank")));
  cur_x = -1;
  cur_y = -1;
  bool found = false;
  if (channel == kChannelCorps || channel == kChannelRoom) {
    if (auto cell = chat_line::MapPosition(rawMsg)) {
      cur_x = cell->first;
      cur_y = cell->second;
      found = true;
    }
  }
  CanGo.set(found);
  CanAddRoom.set(containsText(rawMsg, "roomid") && containsText(rawMsg, "invitename"));
  m_leftTime = leftTime;
  if (leftTime < 1) {
    Time.set(plat::ui::Localization::Get("MainScreen_justNow"));
  } else {
    Time.set(Player::getRemainTime(leftTime) + " " + plat::ui::Localization::Get("MainScreen_ago"));
  }
}

void ChatMsg::Replay() {
  if (replayCode != 0) ReplayUpload::SendChatBattleReplay(replayCode, userID);
}

void ChatMsg::examine() {
  if (!chat_line::HasLinkSuffix(rawMsg)) return;
  const EGameEvent event =
      chat_line::EndsAsSharedFleet(rawMsg) ? EGameEvent::E_ShowShareShip : EGameEvent::E_ShowShareColo;
  if (std::shared_ptr<ChatMsg> self = weak_from_this().lock()) Messenger::Broadcast(event, self);
}

void ChatMsg::GetPlayerInfo() { OtherPlayerInfoManager::SendLookOverPlayerInfo(userID); }

void ChatMsg::GotoPos() {
  const auto* panels = Corvane::UI::UIManager::Instance();
  if (panels && panels->currentTag == Corvane::UI::UiTag::SLG) {
    Messenger::Broadcast(EGameEvent::E_SLG_GOTO_SHARE_POS, cur_x, cur_y);
    return;
  }
  Corvane::UI::UITopManager::popWarning("not_in_slg");
}

std::string ChatMsg::LinkUnderLastTouch() const {
  plat::GameObject* row = itemObject.get();
  plat::ui::Label* label = row ? plat::FindChildComponent<plat::ui::Label>(*row, "msg") : nullptr;
  return label ? label->GetUrlAtPosition(plat::ui::UiCamera::lastWorldPosition()) : std::string();
}

void ChatMsg::AddRoom() {
  const std::string payload = LinkUnderLastTouch();
  if (payload.empty()) return;
  const std::optional<MatchingRoomInfo> room = MatchingRoomInfo::Read(payload);
  if (!room) return;
  MatchingManager::SendJoinRoom(room->invitename, room->roomid);
}
