/*
 * Points a portrait button at a table row; both properties are registered before the constructor's
 * Refresh gives them values.
 */
#include "login/role/HeadButton.h"

#include "login/role/CharacterPortraits.h"

HeadButton::HeadButton(std::int16_t sid) {
  registerProperty("Icon", IconProperty);
  registerProperty("Toggle", ToggleProperty);
  Refresh(sid);
}

void HeadButton::Refresh(std::int16_t sid) {
  m_index = sid;
  ToggleProperty.set(false);
  auto row = CharacterPortraits::Get(sid);
  IconProperty.set(row ? row->icon : std::string());
}
