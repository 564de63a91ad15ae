#pragma once
// The right-hand message view of the friends screen's chat tab: one friend's chat lines
// as bubbles in the table at "RightPanel/Mid/ScrollView/Content", the friend's on the
// left, the player's on the right, each with its text, its local "yyyy.MM.dd HH:mm" time
// and a separator "Line" on all but the first. Bubbles are rented from two pools of
// three ("FriendChatRecordItemPool", "MyChatRecordItemPool") and go back to them when
// the next history is loaded. Positions come from the running sum of bubble heights.
// Every line is measured, but bubbles exist only for the lines the region shows and two
// regions' height above and below it: when the region moves (a drag, a glide, a jump to
// the bottom) the lines leaving that band give their bubbles back and the lines entering
// it rent theirs, the table's children staying in line order. The table's own height
// spans all lines, so the scroll view's bounds are those of the whole history.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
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
class Label;
class ScrollView;
class Widget;
}

class FriendMessageView {
 public:
  static constexpr const char* kFriendBubble = "FriendChatRecordItem";
  static constexpr const char* kMyBubble = "MyChatRecordItem";

  // The two bubble templates, the scroll view and its table.
  FriendMessageView(plat::Ref<plat::GameObject> friendTemplate, plat::Ref<plat::GameObject> myTemplate,
                    plat::Ref<plat::ui::ScrollView> scrollView, plat::Ref<plat::GameObject> table);
  ~FriendMessageView();
  FriendMessageView(const FriendMessageView&) = delete;
  FriendMessageView& operator=(const FriendMessageView&) = delete;

  // Returns the table's bubbles to their pools and lays out every line of the friend,
  // oldest first, then scrolls to the bottom (bubbles for the lines near the region).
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

  // The lines laid out (shown or not) and the height of them all.
  std::size_t lineCount() const { return lines_.size(); }
  float tableHeight() const { return lines_.empty() ? 0.0f : lines_.back().top + lines_.back().height; }

 private:
  // A line as laid out: its record, side, place below the table's top and height.
  struct Placed {
    ChatRecord record;
    bool mine = false;
    bool separator = false;  // "Line" shown
    bool present = false;    // its side has a template (else no bubble and no height)
    float top = 0.0f;
    float height = 0.0f;
  };
  struct Shown {
    std::size_t line = 0;
    plat::Ref<plat::GameObject> bubble;
    bool mine = false;
  };

  float viewHeight() const;
  // The line laid out below the others (its bubble comes with the next refresh).
  void place(const ChatRecord& line, bool mine, bool separator);
  // The band of lines [first, end) that should have bubbles now.
  std::pair<std::size_t, std::size_t> wantedLines() const;
  // Bubbles for the lines of the band and none for the others.
  void refreshShown();
  void rent(std::size_t line);
  void giveBack(const Shown& shown);
  void giveBackAll();
  plat::GameObject* rentBubble(const ChatRecord& line, bool mine);
  // The measuring copies as wide as the table's bubbles.
  void fitMeasures();
  // The table's height: its own, or the lines' when they reach further.
  void fitTable();

  plat::Ref<plat::ui::ScrollView> scrollView_;
  plat::Ref<plat::GameObject> table_;
  std::unique_ptr<FriendObjectPool> friendPool_;
  std::unique_ptr<FriendObjectPool> myPool_;
  // An inactive copy of a template that measures the lines without bubbles, and its
  // root and text while it has every part a layout needs (found again at each fit).
  struct Measure {
    plat::Ref<plat::GameObject> copy;
    plat::ui::Widget* root = nullptr;
    plat::ui::Label* text = nullptr;
  };
  Measure friendMeasure_;
  Measure myMeasure_;
  int tableBaseHeight_ = 0;
  std::vector<Placed> lines_;
  std::deque<Shown> shown_;  // consecutive lines from shownFirst_, in table order
  std::size_t shownFirst_ = 0;
  std::size_t shownEnd_ = 0;
};
