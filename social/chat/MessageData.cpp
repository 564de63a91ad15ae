#include "social/chat/MessageData.h"

#include <utility>


MessageData::MessageData(std::string icon, std::string text, TapAction onTap, std::vector<std::string> texts)
    : m_texts(std::move(texts)), onTap_(std::move(onTap)) {
  registerProperty("Icon", Icon);
  registerProperty("Msg", Msg);
  registerCommand("OnClick", [this] { OnClick(); });
  Icon.set(icon.empty() ? std::string("Icon_inform") : std::move(icon));
  // The game's own texts: their colour markup shows.
  Msg.set(std::move(text));
}

void MessageData::OnClick() {
  std::shared_ptr<MessageData> self = weak_from_this().lock();
  if (onTap_ && self) onTap_(self);
}
