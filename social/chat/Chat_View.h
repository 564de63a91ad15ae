#pragma once
// The chat panel ("Chat", 48): a strip with the latest message while closed and,
// opened, the channel tabs, the lists, the input line and the world sub-channel
// field. Shown beside the current panel by the panel manager; its lists keep
// filling while it is hidden. Its model's bus listeners go when it is destroyed.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/tween/PlayTween.h"
#include "social/chat/Chat_Model.h"
#include "ui/shell/UIInterface.h"

class Chat_View : public Corvane::UI::UIInterface {
 public:
  Chat_View() = default;
  Chat_View(const Chat_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Chat_Model> model;

  plat::Ref<plat::ui::TextInput> ChangeChannel;
  plat::Ref<plat::ui::Label> ChangeChannelLabel;
  plat::Ref<plat::ui::TextInput> input;
  plat::Ref<plat::ui::Grid> globalGrid;
  plat::Ref<plat::ui::ScrollView> globleView;
  plat::Ref<plat::ui::Grid> corpsGrid;
  plat::Ref<plat::ui::ScrollView> cropsView;
  plat::Ref<plat::ui::Grid> roomGride;
  plat::Ref<plat::ui::ScrollView> roomView;
  plat::Ref<plat::GameObject> notice;
  plat::Ref<plat::ui::Grid> tapListGrid;
  plat::Ref<plat::GameObject> tap_gloable;
  plat::Ref<plat::GameObject> tap_corps;
  plat::Ref<plat::GameObject> tap_room;
  plat::Ref<plat::ui::PlayTween> ChatTween;
  std::int32_t CurChannelID = 0;

  void Awake() override;
  // The lines pushed before it, between frames or in this frame's Update (where
  // replies are read), go into their lists.
  void LateUpdate() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}

  void OnInputChange(const std::string& text);
  // The sub-channel field's focus handler: a loss of focus tries the change.
  void OnFinish();
  void SendChart();

  // Layout helpers the model calls.
  void PlayChatTween();
  void RepositionWorld();
  // More than 4 rows: pivot Bottom, else Top; each set only when it changes.
  void CorpsListLayout(std::size_t rows);
  void RepositionCorps();
  // The room list rests at the bottom from its first push on.
  void RoomListToBottom();
  // Only the resting point of that.
  void RoomListPivot();
  void ResetWorld();
  void ResetCorps();
  void ResetRoom();
  bool NoticeShown() const;
  void ShowNotice(bool shown);
  // Takes the notice entry out of the world list while the list is emptied.
  void ParkNotice(bool parked);
  void SetTab(plat::Ref<plat::GameObject>& tab, bool shown);
  void SetChannelLabel(const std::string& text);
  std::string ChannelLabelText() const;

  static void Register();

 private:
  plat::ui::Connection inputChanged_;
};
