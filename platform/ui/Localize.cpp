/*
 * Takes the key from the label on waking, before the first Apply overwrites that text with its
 * translation.
 */
#include "platform/ui/Localize.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace plat::ui {

void Localize::Awake() {
  if (!key.empty()) return;
  if (const Label* label = gameObject().GetComponentIfAny<Label>()) key = label->text;
}

void Localize::OnEnable() {
  Apply();
  changed_ = Localization::onChanged([this] { Apply(); });
}

// Dropping the subscription stops updates while disabled; OnEnable applies the current text again
// to catch up.
void Localize::OnDisable() { changed_.reset(); }

void Localize::Apply() {
  if (key.empty()) return;
  if (Label* label = gameObject().GetComponentIfAny<Label>()) label->text = Localization::Get(key);
}

}  // namespace plat::ui
