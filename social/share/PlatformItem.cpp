#include "social/share/PlatformItem.h"

#include <utility>

#include "player/host/JShareManager.h"

PlatformItem::PlatformItem(std::string type, std::string icon, std::string name) : m_Type(std::move(type)) {
  registerProperty("PlatformIcon", PlatformIcon);
  registerProperty("PlatformName", PlatformName);
  registerCommand("HandleShare", [this] { HandleShare(); });
  PlatformIcon.set(std::move(icon));
  PlatformName.set(std::move(name));
}

void PlatformItem::HandleShare() {
  if (ShareManager* share = JShareManager::shareManager()) share->HandleShare(m_Type);
}
