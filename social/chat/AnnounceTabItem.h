#pragma once
// One tab of the notice pop-up: the page's title, body and picture (a web address
// or the built-in picture's name), with the bound name and highlight that the
// pop-up's tab list shows.
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class AnnounceTabItem : public plat::ui::ItemContext {
 public:
  AnnounceTabItem(std::string name, std::string msg, std::string texPath);

  std::string m_Msg;
  std::string m_TexPath;
  plat::bind::Property<std::string> NameProperty;
  // The tab is highlighted; false when made.
  plat::bind::Property<bool> ToggleProperty{false};
};
