/*
 * Keeps a friend's whole chat history as measured records and gives real bubbles only to the lines
 * near the visible region. Each line is measured on an inactive copy of its template and stored
 * with its depth and height, so the table can span the full history without bubbles. A binary
 * search over those depths then picks the band of lines to show, and bubbles are rented or
 * returned to match it. Loading, appending and each clip move of the panel end in that same
 * refresh. Measuring and bubble layout share their height formula, and the copies must be fitted
 * to the table's width before any line is placed.
 */
#include "social/friends/FriendMessageView.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/services/binding/PlexoUtils.h"

namespace {

using plat::ui::AnchorPoint;
using plat::ui::AnchorUpdate;
using plat::ui::Widget;

// Passed to both pools as their starting capacity.
constexpr int kFirstCapacity = 3;

// Null both when the child is missing and when it carries no widget, so callers need a single
// check.
Widget* widgetAt(plat::GameObject& bubble, const char* child) {
  plat::GameObject* found = bubble.FindChild(child);
  return found ? found->GetComponent<Widget>() : nullptr;
}

// The relative part picks a point on the target, 0 being its left or bottom edge and 1 its right
// or top edge; the absolute part is an offset in pixels from there.
AnchorPoint to(plat::GameObject& target, float relative, int absolute) {
  return AnchorPoint{plat::Ref<plat::GameObject>(target), relative, absolute};
}

// The parts of a bubble its layout places; false when one is missing (then the bubble
// keeps its template's layout and height).
struct Parts {
  Widget* root = nullptr;
  plat::ui::Label* text = nullptr;
  Widget* bg = nullptr;
  plat::ui::Label* time = nullptr;
};
// The casts give null when the child's widget is not a label, so a wrong widget type counts as a
// missing part. On false some fields may still be set, and both callers then ignore them all.
bool partsOf(plat::GameObject& bubble, Parts& p) {
  p.root = bubble.GetComponent<Widget>();
  p.text = dynamic_cast<plat::ui::Label*>(widgetAt(bubble, "ChatTxt"));
  p.bg = widgetAt(bubble, "BG");
  p.time = dynamic_cast<plat::ui::Label*>(widgetAt(bubble, "TimestampTxt"));
  return p.root && p.text && p.bg && p.time;
}

// The text's printed size at the bubble's inner width (the text set, its width the inner one).
plat::Vector2 measureText(const Widget& root, plat::ui::Label& text, const ChatRecord& line) {
  // The width is reset before every measurement because layOut shrinks the label to its text
  // afterwards. A reused bubble would otherwise wrap the next line at the previous line's width.
  text.width = root.width - 200;
  text.text = line.text;
  return text.printedSize();
}

// The root's height that the layout gives the line.
int heightFor(float printedHeight) { return static_cast<int>(printedHeight) + 55; }

// The root held across the table, as a bubble in it is.
void holdAcross(Widget& root, plat::GameObject& table) {
  root.leftAnchor = to(table, 0.0f, 0);
  root.rightAnchor = to(table, 1.0f, 0);
  root.SetAnchorUpdate(AnchorUpdate::EveryFrame);
  root.UpdateAnchors();
}

// The layout both bubbles share; `mine` mirrors it to the right.
void layOut(plat::GameObject& bubble, const ChatRecord& line, bool mine) {
  // Nothing has been changed at this point, so a bubble lacking a part stays as its template made
  // it.
  Parts p;
  if (!partsOf(bubble, p)) return;
  Widget* root = p.root;
  plat::ui::Label* text = p.text;
  Widget* bg = p.bg;
  plat::ui::Label* time = p.time;
  const int inner = root->width - 200;
  const plat::Vector2 printed = measureText(*root, *text, line);
  // The label shrinks to its text so the background can hug it, with 5 px to spare. At a root
  // width of 600 the inner width is 400, and a text printed 120.4 wide gets a label of 126.
  text->width = static_cast<int>(std::ceil(printed.x)) + 5;
  const int printedHeight = static_cast<int>(printed.y);
  plat::GameObject& rootObject = bubble;
  plat::GameObject& textObject = text->gameObject();
  plat::GameObject& bgObject = bg->gameObject();
  if (mine) {
    // With a label of 126 the text runs from 161 to 35 px left of the root's right edge, and the
    // background from 171 to 20.
    text->rightAnchor = to(rootObject, 1.0f, -35);
    text->leftAnchor = to(rootObject, 1.0f, -text->width - 35);
    text->alignment = plat::ui::TextAlignment::Left;
    // A single line sits at the right of its bubble; a wrapped text reads from the left.
    if (text->finalFontSize() > 0 && printedHeight / text->finalFontSize() == 1) {
      text->alignment = plat::ui::TextAlignment::Right;
    }
    bg->leftAnchor = to(textObject, 0.0f, -10);
    bg->rightAnchor = to(rootObject, 1.0f, -20);
    time->rightAnchor = to(rootObject, 1.0f, -30);
    time->leftAnchor = to(rootObject, 1.0f, -30 - inner);
  } else {
    text->leftAnchor = to(rootObject, 0.0f, 35);
    text->rightAnchor = to(rootObject, 0.0f, text->width + 35);
    bg->leftAnchor = to(rootObject, 0.0f, 20);
    bg->rightAnchor = to(textObject, 1.0f, 10);
    time->leftAnchor = to(rootObject, 0.0f, 30);
    time->rightAnchor = to(rootObject, 0.0f, 30 + inner);
  }
  // The text's bottom follows its printed height below its top.
  text->topAnchor = to(rootObject, 1.0f, -20);
  // For a text 22 high the text ends 42 below the root's top, the background at 52 and the time at
  // 72, inside a root of 77.
  text->bottomAnchor = to(rootObject, 1.0f, -20 - printedHeight);
  bg->topAnchor = to(rootObject, 1.0f, -10);
  bg->bottomAnchor = to(textObject, 0.0f, -10);
  time->width = inner;
  time->text = FriendMessageView::TimeText(line.timeStamp);
  time->topAnchor = to(bgObject, 0.0f, -5);
  time->bottomAnchor = to(bgObject, 0.0f, -20);
  root->height = heightFor(printed.y);
  // Placed at once, each after what it is held to, then every frame.
  for (Widget* held : {static_cast<Widget*>(text), bg, static_cast<Widget*>(time)}) {
    held->SetAnchorUpdate(AnchorUpdate::EveryFrame);
    held->UpdateAnchors();
  }
}

// An inactive copy of a template beside the pool's waiting copies, for measuring.
plat::Ref<plat::GameObject> measuringCopy(const plat::Ref<plat::GameObject>& original, FriendObjectPool& pool) {
  // An empty reference means this side has no template to copy; place() then marks its lines as
  // not present, and they get neither height nor bubble.
  plat::GameObject* from = original.get();
  plat::GameObject* parent = pool.parentObject();
  if (!from || !parent) return {};
  plat::GameObject& copy = plat::Engine::current().Instantiate(*from, parent);
  copy.SetActive(false);
  return plat::Ref<plat::GameObject>(copy);
}

// Lines bubbles are kept for above and below the region, in region heights: a glide of
// up to that much in one frame finds its bubbles in place.
constexpr float kBandRegions = 2.0f;

void setLineShown(plat::GameObject& bubble, bool shown) {
  if (plat::GameObject* line = bubble.FindChild("Line")) line->SetActive(shown);
}

}  // namespace

FriendMessageView::FriendMessageView(plat::Ref<plat::GameObject> friendTemplate, plat::Ref<plat::GameObject> myTemplate,
                                     plat::Ref<plat::ui::ScrollView> scrollView, plat::Ref<plat::GameObject> table)
    : scrollView_(std::move(scrollView)),
      table_(std::move(table)),
      friendPool_(std::make_unique<FriendObjectPool>("FriendChatRecordItemPool", friendTemplate, kFirstCapacity)),
      myPool_(std::make_unique<FriendObjectPool>("MyChatRecordItemPool", myTemplate, kFirstCapacity)) {
  // The copies need the pools' parent objects, so they are made after the pools.
  friendMeasure_.copy = measuringCopy(friendTemplate, *friendPool_);
  myMeasure_.copy = measuringCopy(myTemplate, *myPool_);
  if (plat::GameObject* table = table_.get()) {
    // Taken before fitTable first changes the height, since this is the minimum it returns to for
    // short histories.
    if (const Widget* w = table->GetComponent<Widget>()) tableBaseHeight_ = w->height;
  }
  // Bubbles follow the region wherever it moves.
  if (plat::ui::ScrollView* view = scrollView_.get()) {
    // The callback holds a bare pointer to this view, which is why the destructor clears it and
    // the class cannot be copied.
    if (plat::ui::Panel* panel = view->panel()) panel->onClipMove = [this](plat::ui::Panel&) { refreshShown(); };
  }
}

FriendMessageView::~FriendMessageView() {
  if (plat::ui::ScrollView* view = scrollView_.get()) {
    if (plat::ui::Panel* panel = view->panel()) panel->onClipMove = std::function<void(plat::ui::Panel&)>();
  }
}

std::string FriendMessageView::TimeText(std::int64_t timeStamp) {
  const std::time_t when = static_cast<std::time_t>(timeStamp);
  std::tm local{};
  // A time that cannot be converted gives an empty text. The local time zone of the device
  // applies.
  if (!localtime_r(&when, &local)) return {};
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y.%m.%d %H:%M", &local);
  return std::string(text, n);
}

void FriendMessageView::InitPeopleChat(plat::GameObject& bubble, const ChatRecord& line) { layOut(bubble, line, false); }

void FriendMessageView::InitMyChat(plat::GameObject& bubble, const ChatRecord& line) { layOut(bubble, line, true); }

plat::GameObject* FriendMessageView::AddChatHistory(const std::string& friendId, const ChatRecord& line) {
  // Whatever user id is not the friend's counts as the player's. A bubble made through here is not
  // recorded among the shown ones, so scrolling never returns it; the next LoadChatHistory does.
  return rentBubble(line, line.userId != friendId);
}

plat::GameObject* FriendMessageView::rentBubble(const ChatRecord& line, bool mine) {
  plat::GameObject* table = table_.get();
  if (!table) return nullptr;
  plat::GameObject* bubble = (mine ? myPool_ : friendPool_)->Alloc(table);
  if (!bubble) return nullptr;
  // LoadChatHistory finds the pool to return a bubble to by this name, so a renamed bubble would
  // be detached instead of reused.
  bubble->setName(mine ? kMyBubble : kFriendBubble);
  plat::SetLayerOverTree(*bubble, table->layer());
  // Stretched before the layout, which derives the text's wrapping width from the root's width.
  if (Widget* root = bubble->GetComponent<Widget>()) holdAcross(*root, *table);
  if (mine) {
    InitMyChat(*bubble, line);
  } else {
    InitPeopleChat(*bubble, line);
  }
  bubble->SetActive(true);
  // Shown as the visibility bindings below it say.
  PlexoUtils::SetVisible(bubble, true);
  return bubble;
}

float FriendMessageView::viewHeight() const {
  const plat::ui::ScrollView* view = scrollView_.get();
  const plat::ui::Panel* panel = view ? view->panel() : nullptr;
  // Zero without a panel.
  return panel ? panel->baseClipRegion.w : 0.0f;
}

void FriendMessageView::place(const ChatRecord& line, bool mine, bool separator) {
  Placed placed;
  placed.record = line;
  placed.mine = mine;
  placed.separator = separator;
  // Read before the new line is added, so it is the bottom of the line above: after two lines of
  // 77 the third starts at 154.
  placed.top = tableHeight();
  // Measured as a bubble of the table lays it out; without a part, the template's height.
  const Measure& measure = mine ? myMeasure_ : friendMeasure_;
  if (plat::GameObject* copy = measure.copy.get()) {
    placed.present = true;
    if (measure.text) {
      placed.height = static_cast<float>(heightFor(measureText(*measure.root, *measure.text, line).y));
    } else if (const Widget* root = copy->GetComponent<Widget>()) {
      // Matches layOut, which leaves a bubble with a missing part at its template's height.
      placed.height = static_cast<float>(root->height);
    }
  }
  lines_.push_back(std::move(placed));
}

void FriendMessageView::fitMeasures() {
  plat::GameObject* table = table_.get();
  if (!table) return;
  // A bubble held across the table is as wide as the table (the copies measure outside it).
  for (Measure* measure : {&friendMeasure_, &myMeasure_}) {
    // Cleared first, so a copy that has lost a part falls back to the template height in place()
    // and no old pointer is used.
    measure->root = nullptr;
    measure->text = nullptr;
    plat::GameObject* copy = measure->copy.get();
    Parts p;
    if (!copy || !partsOf(*copy, p)) continue;
    if (const Widget* across = table->GetComponent<Widget>()) {
      // The wrapping width follows the table's present width; a different width here would give
      // stored heights that the rented bubbles do not have.
      p.root->width = across->width;
    } else {
      holdAcross(*p.root, *table);
    }
    measure->root = p.root;
    measure->text = p.text;
  }
}

void FriendMessageView::fitTable() {
  plat::GameObject* table = table_.get();
  Widget* w = table ? table->GetComponent<Widget>() : nullptr;
  if (!w) return;
  // Rounded up so that the last line is never cut by a fraction of a pixel.
  w->height = std::max(tableBaseHeight_, static_cast<int>(std::ceil(tableHeight())));
}

std::pair<std::size_t, std::size_t> FriendMessageView::wantedLines() const {
  const plat::GameObject* table = table_.get();
  const plat::ui::ScrollView* view = scrollView_.get();
  const plat::ui::Panel* panel = view ? view->panel() : nullptr;
  // Without a region to compare with, every line gets a bubble.
  if (!table || !panel) return {0, lines_.size()};
  // The region's top and bottom as depths below the table's top.
  const plat::Vector4 region = panel->finalClipRegion();
  const plat::Vector3 tableTop = panel->transform().InverseTransformPoint(table->transform().position());
  const float band = region.w * kBandRegions;
  // The region's y is its centre and w its height. With a height of 400 centred on 0 and the
  // table's top at 1200, the region covers depths 1000 to 1400, and the band of 800 on either side
  // widens this to 200 to 2200.
  const float top = tableTop.y - (region.y + region.w * 0.5f) - band;
  const float bottom = tableTop.y - (region.y - region.w * 0.5f) + band;
  const auto first = std::partition_point(lines_.begin(), lines_.end(),
                                          [top](const Placed& l) { return l.top + l.height <= top; });
  const auto end = std::partition_point(first, lines_.end(), [bottom](const Placed& l) { return l.top < bottom; });
  return {static_cast<std::size_t>(first - lines_.begin()), static_cast<std::size_t>(end - lines_.begin())};
}

void FriendMessageView::giveBack(const Shown& shown) {
  // The reference is empty if the bubble was destroyed elsewhere; there is nothing to return then.
  plat::GameObject* bubble = shown.bubble.get();
  if (!bubble) return;
  (shown.mine ? myPool_ : friendPool_)->Free(*bubble);
}

void FriendMessageView::giveBackAll() {
  for (const Shown& shown : shown_) giveBack(shown);
  shown_.clear();
  shownFirst_ = shownEnd_ = 0;
}

void FriendMessageView::rent(std::size_t line) {
  const Placed& placed = lines_[line];
  // The line still counts as covered by the shown range, though it has no entry in shown_.
  if (!placed.present) return;
  plat::GameObject* bubble = rentBubble(placed.record, placed.mine);
  if (!bubble) return;
  // Depth grows downwards while y grows upwards, hence the minus sign.
  bubble->transform().setLocalPosition({0.0f, -placed.top, 0.0f});
  setLineShown(*bubble, placed.separator);
  shown_.push_back(Shown{line, plat::Ref<plat::GameObject>(*bubble), placed.mine});
}

void FriendMessageView::refreshShown() {
  const auto [first, end] = wantedLines();
  if (first >= end || first < shownFirst_ || first >= shownEnd_) {
    // Lines coming in above, or a band apart from the last: laid out again in order.
    giveBackAll();
    shownFirst_ = shownEnd_ = first;
  } else {
    while (!shown_.empty() && shown_.front().line < first) {
      giveBack(shown_.front());
      shown_.pop_front();
    }
    shownFirst_ = first;
  }
  // Trims the tail when the band now ends earlier, for example after the region shrank.
  while (!shown_.empty() && shown_.back().line >= end) {
    giveBack(shown_.back());
    shown_.pop_back();
  }
  shownEnd_ = std::min(shownEnd_, end);
  // Starts behind the last covered line, so a line that already has its bubble is not rented
  // twice.
  for (std::size_t line = std::max(shownEnd_, first); line < end; ++line) rent(line);
  shownEnd_ = std::max(shownEnd_, end);
}

void FriendMessageView::LoadChatHistory(const std::string& friendId, const std::vector<ChatRecord>& lines) {
  plat::GameObject* table = table_.get();
  plat::ui::ScrollView* view = scrollView_.get();
  if (!table || !view) return;
  // The old lines go before anything moves, so a clip move during the reset below finds no lines
  // and rents no bubbles.
  lines_.clear();
  // Dropped without returning the bubbles, because the walk over the table's children below
  // returns them, including those made through AddChatHistory.
  shown_.clear();
  shownFirst_ = shownEnd_ = 0;
  std::vector<plat::GameObject*> children;
  // Gathered into a separate list first, since detaching children changes the one being walked.
  for (std::size_t i = 0; i < table->childCount(); ++i) children.push_back(table->GetChild(i));
  for (plat::GameObject* child : children) {
    if (child->name() == kFriendBubble) {
      friendPool_->Free(*child);
    } else if (child->name() == kMyBubble) {
      myPool_->Free(*child);
    } else {
      child->SetParent(nullptr, false);
    }
  }
  // With no lines left this restores the table's base height, so the reset does not work with the
  // old history's extent.
  fitTable();
  view->ResetPosition();
  if (plat::ui::Panel* panel = view->panel()) {
    const float y0 = view->transform().localPosition().y;
    // Cancels any vertical offset the reset left, so the view starts from y 0.
    panel->MoveBy({0.0f, -y0, 0.0f});
  }
  if (auto* layout = table->GetComponent<plat::ui::Table>()) layout->Reposition();
  fitMeasures();
  lines_.reserve(lines.size());
  bool first = true;
  for (const ChatRecord& line : lines) {
    const bool mine = line.userId != friendId;
    place(line, mine, !first);
    // The first line that can have a bubble goes without a separator, even when lines without a
    // template come before it.
    if (lines_.back().present) first = false;
  }
  // The table gets its full height before the jump to the bottom.
  fitTable();
  RightScrollViewScrollToBottom();
  // Needed even after the jump: a history that fits the view does not move, so no clip move would
  // bring its bubbles.
  refreshShown();
}

// Takes the friend's complete list but places only its last line, so the earlier ones must already
// be laid out. It does not scroll, and the line gets a bubble now only if it falls inside the
// band.
void FriendMessageView::AppendNewest(const std::string& friendId, const std::vector<ChatRecord>& lines) {
  if (lines.empty() || !table_) return;
  const ChatRecord& line = lines.back();
  fitMeasures();
  place(line, line.userId != friendId, lines.size() != 1);
  fitTable();
  refreshShown();
}

void FriendMessageView::RightScrollViewScrollToBottom() {
  plat::ui::ScrollView* view = scrollView_.get();
  if (!view || !view->canMoveVertically()) return;
  const float total = tableHeight();
  const float h = viewHeight();
  // A history no taller than the view stays where it is.
  if (!(h < total)) return;
  view->DisableSpring();
  const float y0 = view->transform().localPosition().y;
  // Ends at y = total - h whatever the present offset: 16 lines of 77 make 1232, so a view of 400
  // starting from 0 moves by 832.
  if (plat::ui::Panel* panel = view->panel()) panel->MoveBy({0.0f, total - h - y0, 0.0f});
}

bool FriendMessageView::IsRightScrollViewReachBottom() const {
  const plat::ui::ScrollView* view = scrollView_.get();
  if (!view) return true;
  // At y 832 with a view of 400 the sum is 1232, which passes the limit of 1230. A history shorter
  // than the view counts as at its bottom, and so does a missing scroll view.
  return std::fabs(view->transform().localPosition().y) + viewHeight() >= tableHeight() - 2.0f;
}
