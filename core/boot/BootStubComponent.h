#pragma once
// The stand-in of a boot component whose subsystem has not registered its
// own: it carries the component's name and does nothing.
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
