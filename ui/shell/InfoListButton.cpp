/*
 * Builds one entry of coloured text and publishes it as the Info property. Each constructor
 * registers the property, then calls the RefreshInfo that matches its arguments; calling one again
 * later replaces the text.
 */
#include "ui/shell/InfoListButton.h"

#include "ui/shell/ShellServices.h"

InfoListButton::InfoListButton() {
  registerProperty("Info", InfoProperty);
  RefreshInfo();
}

InfoListButton::InfoListButton(const std::string& name, const std::string& value) {
  registerProperty("Info", InfoProperty);
  RefreshInfo(name, value);
}

InfoListButton::InfoListButton(const std::string& title, const std::string& guardInfo, const std::any& guard) {
  registerProperty("Info", InfoProperty);
  RefreshInfo(title, guardInfo, guard);
}

void InfoListButton::RefreshInfo(const std::string& name, const std::string& value) {
  // Power and 120 read as "Power:  120", the name in the first colour and the value in the second.
  Info("[f2b61b]" + name + ":[-]  [dcdcdc]" + value + "[-]");
}

void InfoListButton::RefreshInfo() { Info(std::string()); }

void InfoListButton::RefreshInfo(const std::string& title, const std::string& guardInfo, const std::any&) {
  Info("[f2b61b]" + Corvane::UI::Localize(title) + ":[-]\n[dcdcdc]" + Corvane::UI::Localize(guardInfo) + "[-]");
}
