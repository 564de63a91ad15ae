#pragma once
// The friends screen's own state: the tab shown (1 chat, 2 invite, 3 block) and the red
// dots of the chat and invite tabs. The chat dot stays off while the chat tab is shown;
// the invite dot is stored as given. Each sub-panel's visibility binds to its Is…Tab flag.
// Main thread only.
#include <cstdint>

#include "platform/bind/Property.h"
#include "ui/shell/UIModel.h"

class Friend_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_CHAT = 1;
  static constexpr std::int32_t TAB_INVITE = 2;
  static constexpr std::int32_t TAB_BLOCK = 3;

  Friend_Model();

  plat::bind::Property<std::int32_t> TabIndexProperty{TAB_CHAT};
  plat::bind::Property<bool> IsShowTabChatRedDotProperty{false};
  plat::bind::Property<bool> IsShowTabInviteRedDotProperty{false};
  plat::bind::Property<bool> IsTabChatProperty{true};
  plat::bind::Property<bool> IsTabInviteProperty{false};
  plat::bind::Property<bool> IsTabBlockProperty{false};

  std::int32_t TabIndex() const { return TabIndexProperty.get(); }
  void TabIndex(std::int32_t tab);
  bool IsShowTabChatRedDot() const { return IsShowTabChatRedDotProperty.get(); }
  // Stores false whenever the chat tab is shown.
  void IsShowTabChatRedDot(bool shown);
  bool IsShowTabInviteRedDot() const { return IsShowTabInviteRedDotProperty.get(); }
  void IsShowTabInviteRedDot(bool shown) { IsShowTabInviteRedDotProperty.set(shown); }

  void SwitchToTabChat();
  void SwitchToTabInvite();
  void SwitchToTabBlock();
};
