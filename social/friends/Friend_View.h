#pragma once
// The friends screen (panel Friend, 94): the tab column and the chat, invite and block
// tabs. Each opening hides the home scene (remembering whether it was shown), chooses
// the chat tab when there are friends and the invite tab otherwise, attaches the three
// tabs, clears the chat screen's friend dot and asks for recommendations when there are
// none. Closing detaches the tabs (events while closed change nothing) and shows the
// home scene again when it was shown before; the main screen shows it itself.
// Main thread only.
#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "social/friends/Friend_Model.h"
#include "ui/shell/UIInterface.h"

class FriendChatPanel;
class FriendInvitePanel;
class FriendBlockPanel;

class Friend_View : public Corvane::UI::UIInterface {
 public:
  Friend_View() = default;
  Friend_View(const Friend_View& other) : UIInterface(other) {}

  // Registers the screen's and its tabs' components for templates. Idempotent.
  static void Register();
  // The screen under the panel manager, or null.
  static Friend_View* Find();

  void Awake() override;
  void Clear() override {}
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  void SetIsShowTabChatRedDot(bool shown);
  void SetIsShowTabInviteRedDot(bool shown);
  std::int32_t GetTabIndex() const;

  std::shared_ptr<Friend_Model> m_Model;
  plat::Ref<FriendChatPanel> ChatPanel;
  plat::Ref<FriendInvitePanel> InvitePanel;
  plat::Ref<FriendBlockPanel> BlockPanel;

 private:
  // Whether the home scene was shown when the screen opened.
  bool homeSceneWasShown_ = false;
};
