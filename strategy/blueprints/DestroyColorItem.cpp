/*
 * Binds a colour label and a toggle for one grade; the OnSelect command broadcasts that grade and
 * leaves the toggle's value alone.
 */
#include "strategy/blueprints/DestroyColorItem.h"

#include "core/Messenger.h"

DestroyColorItem::DestroyColorItem(std::string color, std::int32_t grade) : m_type(grade) {
  registerProperty("DestroyColor", DestroyColorProperty);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
  DestroyColorProperty.set(std::move(color));
}

void DestroyColorItem::OnSelect() { Messenger::Broadcast(EGameEvent::E_SelectDesColor, m_type); }
