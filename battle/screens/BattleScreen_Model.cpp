/*
 * Publishes the battle screen's bindable values under fixed names and rebuilds the buff icons on
 * request. RefreshIconBuffs reads the player's active events against the buff table and edits
 * BuffIconList in place, so existing icon items are reused between refreshes.
 */
#include "battle/screens/BattleScreen_Model.h"

#include <cstdint>

#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"

BattleScreen_Model::BattleScreen_Model(plat::Ref<BattleScreen_View> view) : m_view(std::move(view)) {
  registerProperty("HideUI", HideUIProperty);
  registerCollection("BuffIconList", BuffIconList);
  registerProperty("ScanState", ScanStateProperty);
  registerProperty("ScreenMode", ScreenModeProperty);
  registerProperty("TacticSelected", TacticSelectedProperty);
  registerProperty("SelectTacticInfo", SelectTacticInfoProperty);
  registerProperty("Point", PointProperty);
  registerProperty("DistanceRuler", DistanceRulerProperty);
  registerCommand("OpenStore", [this] { OpenStore(); });
}

void BattleScreen_Model::OpenStore() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::Store, {kStoreCoin});
}

// The counter used is both the number of icons placed and the next slot to fill. With five old
// icons and three qualifying buffs, slots 0 to 2 are refreshed and the last two removed. Without a
// player or tables it stays 0 and the list is emptied.
void BattleScreen_Model::RefreshIconBuffs() {
  constexpr std::int32_t kMapOnlyType = 11, kBelowType = 9;
  std::size_t used = 0;
  const auto tables = SampleFactoryComponent::Tables();
  if (Player* player = Player::player.get(); player && tables) {
    for (const auto& [sid, event] : player->BuffActiveEvents()) {
      if (!event) continue;
      const auto buff = tables->buffSample.get(event->buffSid);
      if (!buff) continue;
      const bool normal = buff->ton == Buff::BuffType_Normal && buff->type < kBelowType;
      // Type 11 passes in a map battle whatever its ton.
      if (!normal && !(buff->type == kMapOnlyType && BattleManager::InSlg())) continue;
      if (used < BuffIconList.size()) {
        BuffIconList.at(used)->Refresh(buff->icon, false);
      } else {
        BuffIconList.add(std::make_shared<BuffIconButton>(buff->icon, false));
      }
      ++used;
    }
  }
  while (BuffIconList.size() > used) BuffIconList.removeAt(BuffIconList.size() - 1);
}
