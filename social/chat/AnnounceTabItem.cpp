/*
 * Builds a notice tab, registering both bound properties before the name gets its value.
 */
#include "social/chat/AnnounceTabItem.h"

#include <utility>

AnnounceTabItem::AnnounceTabItem(std::string name, std::string msg, std::string texPath)
    : m_Msg(std::move(msg)), m_TexPath(std::move(texPath)) {
  registerProperty("Name", NameProperty);
  registerProperty("Toggle", ToggleProperty);
  NameProperty.set(std::move(name));
}
