/*
 * Makes one language row and announces its position when it is chosen.
 */
#include "social/corps/CorpsLanguageItem.h"

#include <string>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"

CorpsLanguageItem::CorpsLanguageItem(std::int32_t position) : index(position) {
  NameProperty.set(localizedText("lan" + std::to_string(position + 1)));
  registerProperty("Name", NameProperty);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("Select", [this] { Select(); });
}

void CorpsLanguageItem::Select() {
  // The toggle is on before the broadcast, so listeners find it set; the message carries the
  // position counted from 0.
  SetToggle(true);
  Messenger::Broadcast(EGameEvent::E_CORPS_SELECT_LANGUAGE, index);
}
