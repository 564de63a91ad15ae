#include "social/friends/FriendMessageView.h"

#include <cmath>
#include <ctime>
#include <utility>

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

constexpr int kFirstCapacity = 3;

Widget* widgetAt(plat::GameObject& bubble, const char* child) {
  plat::GameObject* found = bubble.FindChild(child);
  return found ? found->GetComponent<Widget>() : nullptr;
}

AnchorPoint to(plat::GameObject& target, float relative, int absolute) {
  return AnchorPoint{plat::Ref<plat::GameObject>(target), relative, absolute};
}

// The layout both bubbles share; `mine` mirrors it to the right.
void layOut(plat::GameObject& bubble, const ChatRecord& line, bool mine) {
  Widget* root = bubble.GetComponent<Widget>();
  auto* text = dynamic_cast<plat::ui::Label*>(widgetAt(bubble, "ChatTxt"));
  Widget* bg = widgetAt(bubble, "BG");
  auto* time = dynamic_cast<plat::ui::Label*>(widgetAt(bubble, "TimestampTxt"));
  if (!root || !text || !bg || !time) return;
  const int inner = root->width - 200;
  text->width = inner;
  text->text = line.text;
  const plat::Vector2 printed = text->printedSize();
  text->width = static_cast<int>(std::ceil(printed.x)) + 5;
  const int printedHeight = static_cast<int>(printed.y);
  plat::GameObject& rootObject = bubble;
  plat::GameObject& textObject = text->gameObject();
  plat::GameObject& bgObject = bg->gameObject();
  if (mine) {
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
  text->bottomAnchor = to(rootObject, 1.0f, -20 - printedHeight);
  bg->topAnchor = to(rootObject, 1.0f, -10);
  bg->bottomAnchor = to(textObject, 0.0f, -10);
  time->width = inner;
  time->text = FriendMessageView::TimeText(line.timeStamp);
  time->topAnchor = to(bgObject, 0.0f, -5);
  time->bottomAnchor = to(bgObject, 0.0f, -20);
  root->height = printedHeight + 55;
  // Placed at once, each after what it is held to, then every frame.
  for (Widget* held : {static_cast<Widget*>(text), bg, static_cast<Widget*>(time)}) {
    held->SetAnchorUpdate(AnchorUpdate::EveryFrame);
    held->UpdateAnchors();
  }
}

void setLineShown(plat::GameObject& bubble, bool shown) {
  if (plat::GameObject* line = bubble.FindChild("Line")) line->SetActive(shown);
}

}  // namespace

FriendMessageView::FriendMessageView(plat::Ref<plat::GameObject> friendTemplate, plat::Ref<plat::GameObject> myTemplate,
                                     plat::Ref<plat::ui::ScrollView> scrollView, plat::Ref<plat::GameObject> table)
    : scrollView_(std::move(scrollView)),
      table_(std::move(table)),
      friendPool_(std::make_unique<FriendObjectPool>("FriendChatRecordItemPool", std::move(friendTemplate), kFirstCapacity)),
      myPool_(std::make_unique<FriendObjectPool>("MyChatRecordItemPool", std::move(myTemplate), kFirstCapacity)) {}

std::string FriendMessageView::TimeText(std::int64_t timeStamp) {
  const std::time_t when = static_cast<std::time_t>(timeStamp);
  std::tm local{};
  if (!localtime_r(&when, &local)) return {};
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y.%m.%d %H:%M", &local);
  return std::string(text, n);
}

void FriendMessageView::InitPeopleChat(plat::GameObject& bubble, const ChatRecord& line) { layOut(bubble, line, false); }

void FriendMessageView::InitMyChat(plat::GameObject& bubble, const ChatRecord& line) { layOut(bubble, line, true); }

plat::GameObject* FriendMessageView::AddChatHistory(const std::string& friendId, const ChatRecord& line) {
  plat::GameObject* table = table_.get();
  if (!table) return nullptr;
  const bool friends = line.userId == friendId;
  plat::GameObject* bubble = (friends ? friendPool_ : myPool_)->Alloc(table);
  if (!bubble) return nullptr;
  bubble->setName(friends ? kFriendBubble : kMyBubble);
  plat::SetLayerOverTree(*bubble, table->layer());
  if (Widget* root = bubble->GetComponent<Widget>()) {
    root->leftAnchor = to(*table, 0.0f, 0);
    root->rightAnchor = to(*table, 1.0f, 0);
    root->SetAnchorUpdate(AnchorUpdate::EveryFrame);
    root->UpdateAnchors();
  }
  if (friends) {
    InitPeopleChat(*bubble, line);
  } else {
    InitMyChat(*bubble, line);
  }
  bubble->SetActive(true);
  // Shown as the visibility bindings below it say.
  PlexoUtils::SetVisible(bubble, true);
  return bubble;
}

float FriendMessageView::tableHeight() const {
  float total = 0.0f;
  if (plat::GameObject* table = table_.get()) {
    for (std::size_t i = 0; i < table->childCount(); ++i) {
      if (const Widget* w = table->GetChild(i)->GetComponent<Widget>()) total += static_cast<float>(w->height);
    }
  }
  return total;
}

float FriendMessageView::viewHeight() const {
  const plat::ui::ScrollView* view = scrollView_.get();
  const plat::ui::Panel* panel = view ? view->panel() : nullptr;
  return panel ? panel->baseClipRegion.w : 0.0f;
}

void FriendMessageView::LoadChatHistory(const std::string& friendId, const std::vector<ChatRecord>& lines) {
  plat::GameObject* table = table_.get();
  plat::ui::ScrollView* view = scrollView_.get();
  if (!table || !view) return;
  std::vector<plat::GameObject*> children;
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
  view->ResetPosition();
  if (plat::ui::Panel* panel = view->panel()) {
    const float y0 = view->transform().localPosition().y;
    panel->MoveBy({0.0f, -y0, 0.0f});
  }
  if (auto* layout = table->GetComponent<plat::ui::Table>()) layout->Reposition();
  float sum = 0.0f;
  bool first = true;
  for (const ChatRecord& line : lines) {
    plat::GameObject* bubble = AddChatHistory(friendId, line);
    if (!bubble) continue;
    bubble->transform().setLocalPosition({0.0f, -sum, 0.0f});
    setLineShown(*bubble, !first);
    first = false;
    if (const Widget* w = bubble->GetComponent<Widget>()) sum += static_cast<float>(w->height);
  }
  RightScrollViewScrollToBottom();
}

void FriendMessageView::AppendNewest(const std::string& friendId, const std::vector<ChatRecord>& lines) {
  if (lines.empty()) return;
  const float sum = tableHeight();
  plat::GameObject* bubble = AddChatHistory(friendId, lines.back());
  if (!bubble) return;
  setLineShown(*bubble, lines.size() != 1);
  bubble->transform().setLocalPosition({0.0f, -sum, 0.0f});
}

void FriendMessageView::RightScrollViewScrollToBottom() {
  plat::ui::ScrollView* view = scrollView_.get();
  if (!view || !view->canMoveVertically()) return;
  const float total = tableHeight();
  const float h = viewHeight();
  if (!(h < total)) return;
  view->DisableSpring();
  const float y0 = view->transform().localPosition().y;
  if (plat::ui::Panel* panel = view->panel()) panel->MoveBy({0.0f, total - h - y0, 0.0f});
}

bool FriendMessageView::IsRightScrollViewReachBottom() const {
  const plat::ui::ScrollView* view = scrollView_.get();
  if (!view) return true;
  return std::fabs(view->transform().localPosition().y) + viewHeight() >= tableHeight() - 2.0f;
}
