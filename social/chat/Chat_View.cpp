/*
 * Ties the chat panel's scene objects to its Chat_Model and carries out the layout changes the
 * scroll lists, tabs, notice entry and channel field need. Awake looks the parts up by path, then
 * creates the model with a reference back to this view, so text typed in the fields goes to the
 * model while the methods below act on the widgets. LateUpdate hands waiting pushed lines to the
 * lists, and OnDestroy cuts the input handler and the model's listeners. A part that was not found
 * leaves an empty reference, which the code tests before use.
 */
#include "social/chat/Chat_View.h"

#include <string_view>

#include "core/tools/HostTools.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "social/chat/ChatManager.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr std::string_view kChat = "Layout/Layout/chatAnchors/chat/";

std::string chatPath(std::string_view rest) { return std::string(kChat) + std::string(rest); }

template <class T>
plat::Ref<T> chatPart(plat::GameObject& root, std::string_view rest) {
  return plat::Ref<T>(plat::FindChildComponent<T>(root, chatPath(rest)));
}

// Takes the full path from the root, so callers wrap it in chatPath themselves, unlike chatPart,
// which adds the prefix.
plat::Ref<plat::GameObject> chatObject(plat::GameObject& root, const std::string& path) {
  plat::GameObject* child = root.FindChild(path);
  return child ? plat::Ref<plat::GameObject>(*child) : plat::Ref<plat::GameObject>();
}

// Sets the content's resting point; when it changes, the list goes back to its start.
void pivotTo(plat::ui::ScrollView* scroll, plat::ui::Grid* grid, plat::ui::Pivot pivot, bool repositionFirst) {
  // An unchanged pivot returns before anything moves, so a repeated call keeps the reader's scroll
  // position.
  if (!scroll || scroll->contentPivot == pivot) return;
  scroll->contentPivot = pivot;
  if (repositionFirst && grid) grid->Reposition();
  scroll->ResetPosition();
  if (!repositionFirst && grid) grid->Reposition();
}

// A line pushed out of a full list hands its row to the line pushed in, so a push
// makes no row of its own.
void reuseRowsOf(plat::ui::Grid* grid) {
  auto* rows = grid ? grid->gameObject().GetComponent<plat::ui::ItemsSourceBinding>() : nullptr;
  if (rows) rows->reuseRows = true;
}

}  // namespace

void Chat_View::Register() { plat::ui::TemplateRegistry::Register<Chat_View>("Chat_View"); }

// The parts are looked up before the model exists, because the model receives this view. The
// listeners are added only after the context is set.
void Chat_View::Awake() {
  plat::GameObject& root = gameObject();
  ChangeChannel = chatPart<plat::ui::TextInput>(root, "ChannelInput/ID");
  ChangeChannelLabel = chatPart<plat::ui::Label>(root, "ChannelInput/ID/Label");
  input = chatPart<plat::ui::TextInput>(root, "Input");
  globalGrid = chatPart<plat::ui::Grid>(root, "ScrollViews/GlobalChatView/List");
  globleView = chatPart<plat::ui::ScrollView>(root, "ScrollViews/GlobalChatView");
  corpsGrid = chatPart<plat::ui::Grid>(root, "ScrollViews/CorpsChatView/List");
  cropsView = chatPart<plat::ui::ScrollView>(root, "ScrollViews/CorpsChatView");
  roomGride = chatPart<plat::ui::Grid>(root, "ScrollViews/RoomChatView/List");
  roomView = chatPart<plat::ui::ScrollView>(root, "ScrollViews/RoomChatView");
  notice = chatObject(root, chatPath("ScrollViews/GlobalChatView/List/Notice"));
  tapListGrid = chatPart<plat::ui::Grid>(root, "ScrollViews/TapList");
  for (plat::ui::Grid* grid : {globalGrid.get(), corpsGrid.get(), roomGride.get()}) reuseRowsOf(grid);
  tap_gloable = chatObject(root, chatPath("ScrollViews/TapList/global"));
  tap_corps = chatObject(root, chatPath("ScrollViews/TapList/corps"));
  tap_room = chatObject(root, chatPath("ScrollViews/TapList/room"));
  // A tween that is already set is kept; otherwise it is looked up on "Layout" directly under the
  // root, outside the chat prefix.
  if (!ChatTween) ChatTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout"));

  model = std::make_shared<Chat_Model>(plat::Ref<Chat_View>(*this));
  initContext(model);
  model->AddListeners();
  if (plat::GameObject* entry = notice.get()) entry->setName(std::to_string(model->GlobalChatList.size()));
  if (plat::ui::TextInput* field = input.get()) {
    // The handler holds a bare this, so OnDestroy must drop inputChanged_ before the view goes
    // away.
    inputChanged_ = field->onChange.connect([this](const std::string& text) { OnInputChange(text); });
  }
  if (plat::ui::TextInput* field = ChangeChannel.get()) {
    // onSelect is a plain callback with no subscription to drop, so it holds a reference and
    // checks that the view still exists.
    const plat::Ref<Chat_View> self(*this);
    field->onSelect = [self](bool selected) {
      if (!selected) {
        if (Chat_View* v = self.get()) v->OnFinish();
      }
    };
  }
  SetTab(tap_corps, model->ShowCorpsChannel.get());
  SetTab(tap_room, model->ShowRoomChannel.get());
  // The share card's info area sits beside the player's box on screens that need anchoring.
  plat::GameObject* info = root.FindChild("Layout/Layout/Share/OtherPlayerInfo/bg/lay/Info");
  plat::GameObject* lay = root.FindChild("Layout/Layout/Share/OtherPlayerInfo/bg/lay");
  plat::ui::Widget* area = info ? info->GetComponent<plat::ui::Widget>() : nullptr;
  if (HostTools::JudgeNeedSetAnchor() && area && lay) {
    const plat::Ref<plat::GameObject> target(*lay);
    // Left and right hang on the same edge of lay, so the width stays 314 - 214 = 100. The bottom
    // sits 30 above lay's bottom and the top 10 below its top: a lay 200 high gives an area from
    // 30 to 190.
    area->leftAnchor = {target, 0.0f, 214};
    area->rightAnchor = {target, 0.0f, 314};
    area->bottomAnchor = {target, 0.0f, 30};
    area->topAnchor = {target, 1.0f, -10};
    area->UpdateAnchors();
  }
}

void Chat_View::LateUpdate() {
  if (model) model->ApplyPushes();
}

void Chat_View::OnDestroy() {
  inputChanged_ = {};
  if (model) model->RemoveListeners();
}

void Chat_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) {
    UIInterface::show(args);
    return;
  }
  ChatManager::SendChannelViews();
  const auto* panels = Corvane::UI::UIManager::Instance();
  // With no previous panel the strip's text is left alone. Otherwise it takes the manager's last
  // message, or the model picks one when that is empty.
  if (panels && panels->prevTag != Corvane::UI::UiTag::None) {
    if (ChatManager::lastMsg.empty()) {
      model->PickLatestMessage();
    } else {
      model->LastMsg(ChatManager::lastMsg);
    }
  }
  // The two states are kept opposite: ShowLast true gives ChatAll true and IsChatShow false.
  // ChatAll must be set first, since the next line reads it.
  model->ChatAll.set(model->ShowLast);
  model->IsChatShow.set(!model->ChatAll.get());
  model->HideUI.set(false);
  UIInterface::show(args);
}

void Chat_View::OnInputChange(const std::string& text) {
  if (model) model->OnInputChange(text);
}

void Chat_View::OnFinish() {
  const plat::ui::TextInput* field = ChangeChannel.get();
  if (model && field) model->OnFinish(field->value());
}

void Chat_View::SendChart() {
  if (model) model->ChatSend();
}

void Chat_View::PlayChatTween() {
  if (plat::ui::PlayTween* tween = ChatTween.get()) tween->Play(true);
}

void Chat_View::RepositionWorld() {
  if (plat::ui::Grid* grid = globalGrid.get()) grid->Reposition();
}

void Chat_View::CorpsListLayout(std::size_t rows) {
  // Four rows rest at the top and a fifth moves the pivot to the bottom. The grid is laid out
  // before the scroll reset for Bottom, after it for Top.
  if (rows > 4) {
    pivotTo(cropsView.get(), corpsGrid.get(), plat::ui::Pivot::Bottom, true);
  } else {
    pivotTo(cropsView.get(), corpsGrid.get(), plat::ui::Pivot::Top, false);
  }
}

void Chat_View::RepositionCorps() {
  if (plat::ui::Grid* grid = corpsGrid.get()) grid->Reposition();
}

void Chat_View::RoomListToBottom() {
  RoomListPivot();
  // Needed when the pivot is already Bottom: pivotTo then returns early and would leave a new row
  // unplaced.
  if (plat::ui::Grid* grid = roomGride.get()) grid->Reposition();
}

void Chat_View::RoomListPivot() { pivotTo(roomView.get(), roomGride.get(), plat::ui::Pivot::Bottom, true); }

void Chat_View::ResetWorld() {
  if (plat::ui::ScrollView* scroll = globleView.get()) scroll->ResetPosition();
}
void Chat_View::ResetCorps() {
  if (plat::ui::ScrollView* scroll = cropsView.get()) scroll->ResetPosition();
}
void Chat_View::ResetRoom() {
  if (plat::ui::ScrollView* scroll = roomView.get()) scroll->ResetPosition();
}

bool Chat_View::NoticeShown() const {
  const plat::GameObject* entry = notice.get();
  // This is the entry's own flag, so it can be true while a parent is hidden.
  return entry && entry->activeSelf();
}

void Chat_View::ShowNotice(bool shown) {
  if (plat::GameObject* entry = notice.get()) entry->SetActive(shown);
}

// Parking moves the entry out of the world grid to the panel's root, so the grid no longer holds
// it. Unparking names it "0" before it returns to the grid.
void Chat_View::ParkNotice(bool parked) {
  plat::GameObject* entry = notice.get();
  if (!entry) return;
  if (parked) {
    entry->SetParent(&gameObject(), false);
    return;
  }
  entry->setName("0");
  if (plat::ui::Grid* grid = globalGrid.get()) entry->SetParent(&grid->gameObject(), false);
}

void Chat_View::SetTab(plat::Ref<plat::GameObject>& tab, bool shown) {
  if (plat::GameObject* object = tab.get()) object->SetActive(shown);
  // The tabs are laid out again after each change, so the row follows which of them are active.
  if (plat::ui::Grid* grid = tapListGrid.get()) grid->Reposition();
}

void Chat_View::SetChannelLabel(const std::string& text) {
  plat::ui::Label* label = ChangeChannelLabel.get();
  if (!label) return;
  label->text = text;
  label->supportEncoding = true;
}

std::string Chat_View::ChannelLabelText() const {
  const plat::ui::Label* label = ChangeChannelLabel.get();
  // A missing label reads as empty text, so callers cannot tell it from a blank one.
  return label ? label->text : std::string();
}
