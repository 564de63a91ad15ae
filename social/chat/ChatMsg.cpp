#include "social/chat/ChatMsg.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "battle/session/ReplayUpload.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/bind/Signal.h"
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

// The rank and corps-position icons by sid, each read from the tables once while the
// same tables are installed (every refresh reads one or two; a table read takes shares
// of the tables and the row). Read afresh, and not kept, while tables are loading.
class IconsBySid {
 public:
  // The icons of the tables installed now: forgotten when other tables came.
  static IconsBySid& current() {
    static IconsBySid icons;
    if (const std::uint64_t generation = SampleFactoryComponent::generation(); generation != icons.generation_) {
      icons.ranks_ = Kind{};
      icons.corpsTitles_ = Kind{};
      icons.generation_ = generation;
    }
    return icons;
  }

  const std::string& rank(std::int16_t sid) { return of(ranks_, sid, ResourceDefine::GetRankIconWithSid); }
  const std::string& corpsTitle(std::int16_t sid) { return of(corpsTitles_, sid, corpsTitleIcon); }

 private:
  // Node-based: a kept icon stays where it is while others join.
  using Icons = std::unordered_map<std::int16_t, std::string>;

  // The icons of one kind with the one read last (lines in a row mostly share a sid).
  struct Kind {
    Icons icons;
    std::int16_t lastSid = 0;
    const std::string* last = nullptr;
  };

  const std::string& of(Kind& kind, std::int16_t sid, std::string (*read)(std::int16_t)) {
    if (kind.last != nullptr && kind.lastSid == sid && SampleFactory::loading() == nullptr) return *kind.last;
    return find(kind, sid, read);
  }

  const std::string& find(Kind& kind, std::int16_t sid, std::string (*read)(std::int16_t)) {
    if (SampleFactory::loading() != nullptr) return loadingIcon_ = read(sid);
    auto found = kind.icons.find(sid);
    if (found == kind.icons.end()) found = kind.icons.emplace(sid, read(sid)).first;
    kind.lastSid = sid;
    kind.last = &found->second;
    return found->second;
  }

  Kind ranks_;
  Kind corpsTitles_;
  std::string loadingIcon_;
  std::uint64_t generation_ = 0;
};

bool containsText(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The same, searched by the part's byte at `key`, one seldom in chat text: the library
// search by the first byte would stop at every common letter.
bool containsText(std::string_view text, std::string_view part, std::size_t key) {
  if (text.size() < part.size()) return false;
  const std::size_t last = text.size() - part.size() + key;
  for (std::size_t from = key; from <= last;) {
    const std::size_t at = text.find(part[key], from);
    if (at == std::string_view::npos || at > last) return false;
    if (text.compare(at - key, part.size(), part) == 0) return true;
    from = at + 1;
  }
  return false;
}

// The head sprite of each portrait byte, made once: every line refresh reads one.
const std::string& headIcon(std::uint8_t portrait) {
  static const std::array<std::string, 256> heads = [] {
    std::array<std::string, 256> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = ResourceDefine::GetHeadWithIndex(static_cast<std::int32_t>(i));
    return names;
  }();
  return heads[portrait];
}

// Equal texts; those of up to 16 bytes (icons, names, ages: what a refresh mostly gives
// again) compared as two words each, without a library call.
[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8 || n > 16) return a == b;
  std::uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a.data(), 8);
  std::memcpy(&b0, b.data(), 8);
  std::memcpy(&a1, a.data() + n - 8, 8);
  std::memcpy(&b1, b.data() + n - 8, 8);
  return a0 == b0 && a1 == b1;
}

// Sets a text property from a view, making a string only when the text changes.
[[gnu::always_inline]] inline void setText(plat::bind::Property<std::string>& property, std::string_view text) {
  if (!sameText(property.get(), text)) property.set(std::string(text));
}

// The age texts ("just now", "<time> ago") by age in seconds, each made once for the
// texts of the language in use: they are forgotten when the language or its texts
// change, or the language is no longer the one they were made in (the texts reset).
class AgeTexts {
 public:
  static constexpr std::size_t kMaxKept = 4096;

  const std::string& of(std::int32_t leftTime) {
    const std::int32_t age = leftTime < 1 ? 0 : leftTime;
    if (std::string language = plat::ui::Localization::language(); language != language_) {
      forget();
      language_ = std::move(language);
    }
    if (last_ != nullptr && lastAge_ == age) return *last_;
    auto found = texts_.find(age);
    if (found == texts_.end()) {
      if (texts_.size() >= kMaxKept) texts_.clear();
      std::string text = age == 0 ? plat::ui::Localization::Get("MainScreen_justNow")
                                  : Player::getRemainTime(age) + " " + plat::ui::Localization::Get("MainScreen_ago");
      found = texts_.emplace(age, std::move(text)).first;
    }
    lastAge_ = age;
    last_ = &found->second;
    return found->second;
  }

 private:
  void forget() {
    texts_.clear();
    last_ = nullptr;
  }

  std::unordered_map<std::int32_t, std::string> texts_;
  // The text given last, for a run of lines of one age.
  std::int32_t lastAge_ = 0;
  const std::string* last_ = nullptr;
  std::string language_;
  plat::bind::Subscription languageChanged_ = plat::ui::Localization::onChanged([this] { forget(); });
};

AgeTexts& ageTexts() {
  static AgeTexts texts;
  return texts;
}

}  // namespace

ChatMsg::ChatMsg(std::int32_t channel, std::uint8_t portrait, std::int16_t titleSid, std::string_view userId,
                 std::string_view roleName, std::int32_t leftTime, std::string_view text, std::int16_t rankSid) {
  Refresh(channel, portrait, titleSid, userId, roleName, leftTime, text, rankSid);
}

namespace {

using PropertyMember = plat::bind::PropertyBase& (*)(ChatMsg&);
// The line's properties by name, in name order.
constexpr std::pair<std::string_view, PropertyMember> kProperties[] = {
    {"CanAddRoom", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanAddRoom; }},
    {"CanExamine", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanExamine; }},
    {"CanGo", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanGo; }},
    {"CanReplay", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.CanReplay; }},
    {"ChatIndex", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.ChatIndex; }},
    {"HeadIcon", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.HeadIcon; }},
    {"Msg", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.Msg; }},
    {"PlayerName", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.PlayerName; }},
    {"RankIcon", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.RankIcon; }},
    {"TitleIcon", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.TitleIcon; }},
    {"Time", [](ChatMsg& m) -> plat::bind::PropertyBase& { return m.Time; }},
};

}  // namespace

plat::bind::PropertyBase* ChatMsg::FindProperty(std::string_view path) const {
  if (path.find('.') != std::string_view::npos) return Context::FindProperty(path);
  for (const auto& [name, member] : kProperties) {
    // A lookup hands out the property to bind; the line itself is never const.
    if (name == path) return &member(const_cast<ChatMsg&>(*this));
  }
  return nullptr;
}

std::span<const std::pair<std::string_view, const plat::bind::Command ChatMsg::*>> ChatMsg::commands() {
  // In name order.
  static constexpr std::pair<std::string_view, const plat::bind::Command ChatMsg::*> kCommands[] = {
      {"AddRoom", &ChatMsg::addRoomCommand_}, {"GetPlayerInfo", &ChatMsg::playerInfoCommand_},
      {"GotoPos", &ChatMsg::gotoCommand_},    {"Replay", &ChatMsg::replayCommand_},
      {"examine", &ChatMsg::examineCommand_}};
  return kCommands;
}

const plat::bind::Command* ChatMsg::FindCommand(std::string_view path) const {
  if (path.find('.') != std::string_view::npos) return Context::FindCommand(path);
  for (const auto& [name, command] : commands()) {
    if (name == path) return &(this->*command);
  }
  return nullptr;
}

plat::bind::Context::Members ChatMsg::RegisteredMembers() const {
  Members members;
  for (const auto& entry : commands()) members.commands.emplace_back(entry.first);
  for (const auto& entry : kProperties) members.properties.emplace_back(entry.first);
  return members;
}

void ChatMsg::Refresh(std::int32_t channel, std::uint8_t portrait, std::int16_t titleSid, std::string_view userId,
                      std::string_view roleName, std::int32_t leftTime, std::string_view text, std::int16_t rankSid) {
  // A text that is one of this line's own is read from a copy while the line changes.
  std::string own;
  const auto keep = [&own, this](std::string_view& view) {
    const std::less<const char*> before;
    for (const std::string* mine : {&userID, &rawMsg}) {
      if (!view.empty() && !before(view.data(), mine->data()) && before(view.data(), mine->data() + mine->size())) {
        own.assign(view);
        view = own;
        return;
      }
    }
  };
  keep(text);
  setText(HeadIcon, headIcon(portrait));
  ChatIndex.set(channel);
  if (channel == kChannelGlobal || channel == kChannelRoom) {
    setText(RankIcon, IconsBySid::current().rank(titleSid));
  } else if (channel == kChannelCorps) {
    IconsBySid& icons = IconsBySid::current();
    setText(TitleIcon, icons.corpsTitle(titleSid));
    setText(RankIcon, icons.rank(rankSid));
  }
  userID.assign(userId);
  if (roleName.find('[') == std::string_view::npos) {
    setText(PlayerName, roleName);
  } else {
    PlayerName.set(plat::ui::EscapeMarkup(roleName));
  }
  replayCode = 0;
  // Without a "[" the text has no code, markup, link or cell: shown as it is.
  bool marked = text.find('[') != std::string_view::npos;
  std::optional<chat_line::ReplayCodeAt> code;
  if (marked) code = chat_line::FindReplayCode(text);
  if (code) {
    replayCode = code->code;
    rawMsg.assign(text.substr(0, code->open));
    rawMsg.append(text.substr(code->close + 1));
    marked = rawMsg.find('[') != std::string::npos;
  } else {
    rawMsg.assign(text);
  }
  if (marked) {
    Msg.set(chat_line::EscapeKeepingLinks(rawMsg));
  } else {
    setText(Msg, rawMsg);
  }
  CanReplay.set(replayCode != 0);
  CanExamine.set(marked && containsText(rawMsg, "[url=") &&
                 (containsText(rawMsg, "deployType") || containsText(rawMsg, "rank")));
  cur_x = -1;
  cur_y = -1;
  bool found = false;
  if (marked && (channel == kChannelCorps || channel == kChannelRoom)) {
    if (auto cell = chat_line::MapPosition(rawMsg)) {
      cur_x = cell->first;
      cur_y = cell->second;
      found = true;
    }
  }
  CanGo.set(found);
  // By their "v" and "d".
  CanAddRoom.set(containsText(rawMsg, "invitename", 2) && containsText(rawMsg, "roomid", 5));
  m_leftTime = leftTime;
  setText(Time, ageTexts().of(leftTime));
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

bool ChatMsg::TouchIsOnText() const {
  const plat::ui::TouchRecord* touch = plat::ui::UiCamera::currentTouch();
  plat::GameObject* row = itemObject.get();
  return touch && row && touch->pressed.get() == row->FindChild("msg");
}

void ChatMsg::AddRoom() {
  // A touch on the text joins by the link under it; the join button, whose tap is no
  // touch on the text, joins by the line's last link, the one it shows for.
  std::string payload = LinkUnderLastTouch();
  if (payload.empty() && !TouchIsOnText()) payload = std::string(chat_line::LastLinkPayload(rawMsg));
  if (payload.empty()) return;
  const std::optional<MatchingRoomInfo> room = MatchingRoomInfo::Read(payload);
  if (!room) return;
  MatchingManager::SendJoinRoom(room->invitename, room->roomid);
}
