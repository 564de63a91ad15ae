#pragma once
// The placeholder of a boot component that no library linked into the program
// registers: it carries the component's name and does nothing.
#include <string>
#include <utility>

#include "platform/core/Behaviour.h"

class BootStubComponent : public plat::Behaviour {
 public:
  explicit BootStubComponent(std::string componentName) : componentName_(std::move(componentName)) {}
  const std::string& componentName() const { return componentName_; }

 private:
  std::string componentName_;
};
