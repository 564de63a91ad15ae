#pragma once
// A small icon of an active buff, as the status bars and the battle screen list them.
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class BuffIconButton : public plat::bind::Context {
 public:
  BuffIconButton();
  BuffIconButton(const std::string& icon, bool isScv);
  void Refresh(const std::string& icon, bool isScv);
  plat::bind::Property<std::string> IconProperty;
  // The worker flag; every caller sets it false.
  plat::bind::Property<bool> IsScvProperty{false};
};
