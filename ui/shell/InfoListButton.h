#pragma once
// One line of a statistics list: a name and a value in their colours, or a
// localised title over a localised text. Colours are the toolkit's inline
// markup ("[f2b61b]" starts a colour, "[-]" ends it).
#include <any>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class InfoListButton : public plat::ui::ItemContext {
 public:
  // An empty line.
  InfoListButton();
  InfoListButton(const std::string& name, const std::string& value);
  // The guard is not shown.
  InfoListButton(const std::string& title, const std::string& guardInfo, const std::any& guard);

  plat::bind::Property<std::string> InfoProperty;
  const std::string& Info() const { return InfoProperty.get(); }
  void Info(std::string value) { InfoProperty.set(std::move(value)); }

  // "[f2b61b]name:[-]  [dcdcdc]value[-]", name and value as given.
  void RefreshInfo(const std::string& name, const std::string& value);
  void RefreshInfo();
  // The localised title over the localised text, on two lines.
  void RefreshInfo(const std::string& title, const std::string& guardInfo, const std::any& guard);
};
