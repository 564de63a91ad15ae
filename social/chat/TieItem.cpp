#include "social/chat/TieItem.h"

#include <utility>

#include "core/Messenger.h"
#include "platform/ui/Markup.h"

TieItem::TieItem(std::string text) {
  registerProperty("TieLable", TieLableProperty);
  registerCommand("OnClick", [this] { OnClick(); });
  // A server's message is shown as it stands, never as markup.
  TieLableProperty.set(plat::ui::EscapeMarkup(text));
}

void TieItem::OnClick() { Messenger::Broadcast(EGameEvent::E_CLICKTIE_RSP, index); }
