#pragma once
// The icons shown beside the main screen (its own, the status bar's) that a press and hold
// explains: a sprite whose name has a row of the tip table, with a collider a finger lands
// on. The command walk holds a finger on each, as a player does, for the tooltip pop-up
// (made by the touch handler of the home scene). Main thread.
#include <string>
#include <vector>

#include "core/tables/rows/Display.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Sprite.h"
#include "ui/services/tooltip/POP_ToolTip_View.h"
#include "ui/shell/UIManager.h"

namespace client_road {

// How long a finger is held on an icon: past the touch handler's wait before it explains.
inline constexpr double kTipHoldSeconds = 0.3;

// The shown icons with a tip row and a collider, in the panel manager's tree order.
inline std::vector<plat::Ref<plat::GameObject>> TipIcons() {
  std::vector<plat::Ref<plat::GameObject>> icons;
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return icons;
  for (plat::ui::Sprite* sprite : ui->gameObject().GetComponentsInChildren<plat::ui::Sprite>(false)) {
    const plat::ui::Collider* collider = sprite->gameObject().GetComponentIfAny<plat::ui::Collider>();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    if (TipInfo::GetTipInfoByIconName(sprite->spriteName())) icons.emplace_back(sprite->gameObject());
  }
  return icons;
}

// The object's path from the panel manager's root.
inline std::string TipIconPath(const plat::GameObject& icon) {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  std::string path;
  for (const plat::GameObject* at = &icon; at && (!ui || at != &ui->gameObject()); at = at->parent()) {
    path = path.empty() ? at->name() : at->name() + "/" + path;
  }
  return path;
}

// The tooltip pop-up while it shows; null otherwise.
inline POP_ToolTip_View* ShownTip(plat::Engine& engine) {
  for (POP_ToolTip_View* view : engine.FindObjectsOfType<POP_ToolTip_View>()) {
    if (view->m_model && view->m_model->UIState() && view->gameObject().activeInHierarchy()) return view;
  }
  return nullptr;
}

}  // namespace client_road
