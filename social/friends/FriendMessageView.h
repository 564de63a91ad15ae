#pragma once
// The right-hand message view of the friends screen's chat tab: one friend's chat lines
// as bubbles in the table at "RightPanel/Mid/ScrollView/Content", the friend's on the
// left, the player's on the right, each with its text, its local "yyyy.MM.dd HH:mm" time
// and a separator "Line" on all but the first. Bubbles are rented from two pools of
// three ("FriendChatRecordItemPool", "MyChatRecordItemPool") and go back to them when
// the next history is loaded. Positions come from the running sum of bubble heights.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "social/friends/ChatRecord.h"
#include "social/friends/FriendObjectPool.h"

namespace plat {
class GameObject;
}
namespace plat::ui {
class ScrollView;
}

class FriendMessageView {
 public:
  static constexpr const char* kFriendBubble = "FriendChatRecordItem";
  static constexpr const char* kMyBubble = "MyChatRecordItem";

  // The two bubble templates, the scroll view and its table.
  FriendMessageView(plat::Ref<plat::GameObject> friendTemplate, plat::Ref<plat::GameObject> myTemplate,
                    plat::Ref<plat::ui::ScrollView> scrollView, plat::Ref<plat::GameObject> table);

  // Returns the table's bubbles to their pools and lays out every line of the friend,
  // oldest first, then scrolls to the bottom.
  void LoadChatHistory(const std::string& friendId, const std::vector<ChatRecord>& lines);
  // Appends the newest line below the others (its "Line" shown unless it is the only one).
  void AppendNewest(const std::string& friendId, const std::vector<ChatRecord>& lines);
  // One bubble under the table, laid out, active; null when its pool has no template.
  plat::GameObject* AddChatHistory(const std::string& friendId, const ChatRecord& line);
  // Lays out the friend's (left) or the player's (right) bubble for the line.
  static void InitPeopleChat(plat::GameObject& bubble, const ChatRecord& line);
  static void InitMyChat(plat::GameObject& bubble, const ChatRecord& line);

  void RightScrollViewScrollToBottom();
  // Within 2 px of the end.
  bool IsRightScrollViewReachBottom() const;

  // The local time text of a Unix time ("yyyy.MM.dd HH:mm").
  static std::string TimeText(std::int64_t timeStamp);

  FriendObjectPool& friendPool() { return *friendPool_; }
  FriendObjectPool& myPool() { return *myPool_; }

 private:
  float tableHeight() const;
  float viewHeight() const;

  plat::Ref<plat::ui::ScrollView> scrollView_;
  plat::Ref<plat::GameObject> table_;
  std::unique_ptr<FriendObjectPool> friendPool_;
  std::unique_ptr<FriendObjectPool> myPool_;
};
