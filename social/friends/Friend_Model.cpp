#include "social/friends/Friend_Model.h"

Friend_Model::Friend_Model() {
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("IsShowTabChatRedDot", IsShowTabChatRedDotProperty);
  registerProperty("IsShowTabInviteRedDot", IsShowTabInviteRedDotProperty);
  registerProperty("IsTabChat", IsTabChatProperty);
  registerProperty("IsTabInvite", IsTabInviteProperty);
  registerProperty("IsTabBlock", IsTabBlockProperty);
  registerCommand("SwitchToTabChat", [this] { SwitchToTabChat(); });
  registerCommand("SwitchToTabInvite", [this] { SwitchToTabInvite(); });
  registerCommand("SwitchToTabBlock", [this] { SwitchToTabBlock(); });
}

void Friend_Model::TabIndex(std::int32_t tab) {
  TabIndexProperty.set(tab);
  IsTabChatProperty.set(tab == TAB_CHAT);
  IsTabInviteProperty.set(tab == TAB_INVITE);
  IsTabBlockProperty.set(tab == TAB_BLOCK);
}

void Friend_Model::IsShowTabChatRedDot(bool shown) { IsShowTabChatRedDotProperty.set(TabIndex() == TAB_CHAT ? false : shown); }

void Friend_Model::SwitchToTabChat() {
  IsShowTabChatRedDot(false);
  if (TabIndex() != TAB_CHAT) TabIndex(TAB_CHAT);
}

void Friend_Model::SwitchToTabInvite() {
  if (TabIndex() != TAB_INVITE) TabIndex(TAB_INVITE);
}

void Friend_Model::SwitchToTabBlock() {
  if (TabIndex() != TAB_BLOCK) TabIndex(TAB_BLOCK);
}
