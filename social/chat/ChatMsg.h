#pragma once
// One line of a chat list: the sender's icons, name, age and text, and one flag
// per kind of shared content the text carries (a replay code, a shared fleet or
// colony layout, a map cell, a 3v3 room link), each showing a command button.
// Refresh fills the row anew, so the panel reuses rows for other lines. Its names
// are looked up in one table for the class rather than registered by each line (a
// line is made for every push shown).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ChatMsg : public plat::ui::ItemContext, public std::enable_shared_from_this<ChatMsg> {
 public:
  ChatMsg(std::int32_t channel, std::uint8_t portrait, std::int16_t titleSid, std::string_view userId,
          std::string_view roleName, std::int32_t leftTime, std::string_view text, std::int16_t rankSid);

  // The texts are copied only where the line's value changes.
  void Refresh(std::int32_t channel, std::uint8_t portrait, std::int16_t titleSid, std::string_view userId,
               std::string_view roleName, std::int32_t leftTime, std::string_view text, std::int16_t rankSid);

  std::string userID;
  std::int64_t replayCode = 0;
  std::int32_t m_leftTime = 0;
  std::int32_t cur_x = -1;
  std::int32_t cur_y = -1;
  // The text as the server sent it, less the replay code: codes, cells and link
  // payloads are read from it; Msg holds it escaped for showing.
  std::string rawMsg;

  plat::bind::Property<std::string> HeadIcon;
  plat::bind::Property<std::string> TitleIcon;
  plat::bind::Property<std::string> RankIcon;
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> Time;
  plat::bind::Property<std::string> Msg;
  plat::bind::Property<std::int32_t> ChatIndex{0};
  plat::bind::Property<bool> CanReplay{false};
  plat::bind::Property<bool> CanExamine{false};
  plat::bind::Property<bool> CanGo{false};
  plat::bind::Property<bool> CanAddRoom{false};

  // 3020/3 with the code and the sender; nothing without a code.
  void Replay();
  // E_ShowShareShip when the text ends as a shared fleet, else E_ShowShareColo, with
  // this line; nothing for a text shorter than ten UTF-16 units.
  void examine();
  // The sender's profile (3042/1).
  void GetPlayerInfo();
  // On the strategic map E_SLG_GOTO_SHARE_POS with the cell, elsewhere the warning
  // "not_in_slg".
  void GotoPos();
  // Joins the room (3055/3) of the link under the last touch on the child label "msg",
  // or, pressed by no touch on it (the join button), of the line's last link; nothing
  // without a link there or a readable room.
  void AddRoom();
  // The payload of the link under the last touch on "msg", or empty.
  std::string LinkUnderLastTouch() const;
  // Whether the touch being delivered went down on the line's text ("msg").
  bool TouchIsOnText() const;

  // HeadIcon, TitleIcon, RankIcon, PlayerName, Time, Msg, ChatIndex, CanReplay,
  // CanExamine, CanGo, CanAddRoom; a dotted path as any context reads it.
  plat::bind::PropertyBase* FindProperty(std::string_view path) const override;
  // Replay, examine, GetPlayerInfo, GotoPos, AddRoom.
  const plat::bind::Command* FindCommand(std::string_view path) const override;
  Members RegisteredMembers() const override;

 private:
  // The line's commands by name, in name order.
  static std::span<const std::pair<std::string_view, const plat::bind::Command ChatMsg::*>> commands();

  plat::bind::Command replayCommand_{[this] { Replay(); }};
  plat::bind::Command examineCommand_{[this] { examine(); }};
  plat::bind::Command playerInfoCommand_{[this] { GetPlayerInfo(); }};
  plat::bind::Command gotoCommand_{[this] { GotoPos(); }};
  plat::bind::Command addRoomCommand_{[this] { AddRoom(); }};
};
