#pragma once
// A pop-up list whose entries are the texts of its child labels, in child
// order. Tapping an entry makes it the value and runs onChange.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Event.h"

class LanguagePopupList : public plat::Behaviour {
 public:
  std::string value;
  plat::ui::Delegate<void()> onChange;

  std::vector<std::string> items() const;
  // The position of value among the entries, or -1.
  int valueIndex() const;
  void choose(const std::string& entry);

  void Awake() override;
};
