#pragma once
// What the panel manager and the overlay call on pop-ups that other
// subsystems build. The pop-up's component implements the matching interface
// beside its view base, and the shell finds it on the pop-up's root object.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace Corvane::UI {

// The first component of the object that implements the contract, or null.
template <class Contract>
Contract* FindContract(const plat::GameObject& object) {
  for (plat::Component* component : object.GetComponents<plat::Component>()) {
    if (auto* found = dynamic_cast<Contract*>(component)) return found;
  }
  return nullptr;
}

// A rule guide (the guide views).
class GuidePagePopup {
 public:
  virtual ~GuidePagePopup() = default;
  virtual void setPage(std::int32_t page) = 0;
};

// The reward tip: shows the text unchanged for that many seconds.
class RewardTipPopup {
 public:
  virtual ~RewardTipPopup() = default;
  virtual void SetTip(const std::string& tip, float timer) = 0;
};

// The announcement pop-up.
class AnnouncePopup {
 public:
  virtual ~AnnouncePopup() = default;
  virtual void SetMsg(const std::string& msg) = 0;
};

// The privacy-policy pop-up; either action may be empty.
class PolicyPopup {
 public:
  virtual ~PolicyPopup() = default;
  virtual void SetAction(std::function<void()> cancel, std::function<void()> action) = 0;
};

}  // namespace Corvane::UI
