/*
 * Reads the entries from the child labels whenever they are asked for, so no second list has to be
 * kept in step with the scene. Waking puts a click handler on each labelled child, and a click
 * hands that label's text to choose.
 */
#include "login/screen/LanguagePopupList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"

std::vector<std::string> LanguagePopupList::items() const {
  std::vector<std::string> entries;
  const plat::GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    if (const auto* label = self.GetChild(i)->GetComponent<plat::ui::Label>()) entries.push_back(label->text);
  }
  return entries;
}

// Counts labelled children, not all children: with labels "A" and "B" and the value "B" the answer
// is 1. Of two equal texts the first is found.
int LanguagePopupList::valueIndex() const {
  const std::vector<std::string> entries = items();
  auto found = std::find(entries.begin(), entries.end(), value);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void LanguagePopupList::choose(const std::string& entry) {
  value = entry;
  onChange();
}

void LanguagePopupList::Awake() {
  plat::GameObject& self = gameObject();
  plat::Ref<LanguagePopupList> list(this);
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    plat::GameObject& option = *self.GetChild(i);
    if (!option.GetComponent<plat::ui::Label>()) continue;
    // The handler checks its Ref at click time, since the list may be gone by then.
    plat::ui::EventListener::Get(option).onClick = [list](plat::GameObject& clicked) {
      LanguagePopupList* owner = list.get();
      const auto* label = clicked.GetComponent<plat::ui::Label>();
      if (owner && label) owner->choose(label->text);
    };
  }
}
