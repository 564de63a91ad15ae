#pragma once
// Another player as the friend, invite, block and recommendation lists hold him: the
// record a list cell binds to. The setters keep the bound values in step; the commands
// are the buttons of the cell. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"
#include "social/friends/ChatRecord.h"

class People : public plat::ui::ItemContext {
 public:
  enum class OnlineState : std::int32_t { Offline = 0, Online = 1 };

  People();
  explicit People(const Proto::People& person);

  // Every field from the message; the unread count 0 and the selection cleared. The
  // chat lines are left as they are.
  void CopyFrom(const Proto::People& person);

  std::string UserId;
  bool canPK = false;
  // Oldest first.
  std::vector<ChatRecord> chatRecordList;
  std::string name;
  std::int32_t headIconIndex = 0;
  std::int32_t level = 0;
  OnlineState onlineState = OnlineState::Offline;
  std::int32_t honorSid = 0;
  std::string corpsName;
  std::int32_t unreadCount = 0;

  // Tabs, line feeds and carriage returns are dropped from the name.
  void Name(const std::string& value);
  void HeadIconIndex(std::int32_t value);
  void Level(std::int32_t value);
  // Any state but 1 is offline.
  void Online_State(std::int32_t value);
  void HonorSid(std::int32_t value);
  // "..." above 9.
  void UnreadCount(std::int32_t value);

  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> RankIconProperty;
  plat::bind::Property<std::string> NameTxtProperty;
  plat::bind::Property<std::string> LevelTxtProperty;
  plat::bind::Property<bool> IsOnlineProperty{false};
  plat::bind::Property<std::int32_t> UnreadCountProperty{0};
  plat::bind::Property<std::string> UnreadCountTxtProperty;
  plat::bind::Property<bool> IsSelectedProperty{false};

  // Same user id.
  bool Equals(const People& other) const { return UserId == other.UserId; }
  // The friend order: online first, then the newer last chat line, then the higher
  // level; -1 when this one comes first, 1 when the other does, 0 for a tie. A strict
  // weak order (lexicographic on the three keys).
  int CompareTo(const People& other) const;
  // The time of the last chat line; the smallest value without lines.
  std::int64_t LastChatTime() const;

  // The cell's buttons.
  void OnSelected();
  void OnBtnInviteAgree();
  void OnBtnInviteReject();
  void OnBtnRevertBlock();
  void OnHeadIconClick();
};
