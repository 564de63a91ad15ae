// The colonize ship screen's collection of the refineries' stock and of the space
// hulks around the home station.
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "base/colonize/ColonizeOrbitChange.h"
#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineRules.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/Messenger.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeScreenEvents.h"
#include "strategy/colonize/ColonizeShip_Model.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/ShipEditor.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

void broadcastChatLine(const char* icon, const char* format, std::int32_t sum) {
  const std::string text = FormatOrText(Corvane::UI::Localize(format), sum);
  colonize_events::AddMsg(icon, text);
}

}  // namespace

// The flag is cleared first, so every early return leaves it off. One refinery that needs
// collecting is enough, so the search stops there.
void ColonizeShip_Model::refreshCanCollectState() {
  CanCollectResProperty.set(false);
  ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get();
  if (!Player::player || !focused || !focused->colonizeStation) return;
  for (const auto& refinery : focused->colonizeStation->buildings.values()) {
    if (refinery && RefineRules::needCollect(*refinery)) {
      CanCollectResProperty.set(true);
      return;
    }
  }
}

// Nothing is collected while the ships are still changing in orbit or when no ship is focused.
void ColonizeShip_Model::CollectAllRes() {
  if (!ColonizeOrbitChange::changeFinshed() || !ColonizeShipBehaviour::current.get()) return;
  Player* player = Player::player.get();
  // Only two full stores stop the collection: with crystal at its cap and metal at half, it still
  // goes ahead.
  if (player && player->Crystal() >= player->getCrystalCap() && player->Metal() >= player->getMetalCap()) {
    Corvane::UI::UITopManager::popWarning("Storage_Station_Is_Full");
    return;
  }
  if (DefendEditBehaviour* editor = EditorOfModel(ColonizeShipBehaviour::current.get())) editor->CollectAllRes();
  CanCollectResProperty.set(false);
  // Does nothing unless a hulk collection was already started by CollectHulks.
  checkCollectHulks();
  colonize_events::ColloectRes();
}

// A key the shown record lacks changes nothing.
void ColonizeShip_Model::REFRESH_RES_COLLECT_RSP(std::int8_t key) {
  ColonizeShipBehaviour* shown = m_colonizeShip.get();
  if (!shown || !shown->colonizeStation) return;
  std::shared_ptr<RefineBuilding>* refinery = shown->colonizeStation->buildings.find(key);
  // The key may be present with a null record behind it, so both the found slot and its content
  // are tested before the stock is set to 0.
  if (refinery && *refinery) (*refinery)->ResCount(0);
}

// Starts a collection run. The count and both sums must be zeroed before checkCollectHulks, which
// compares the count with the hulks left and can lead straight to the chat lines that report the
// sums.
void ColonizeShip_Model::CollectHulks() {
  if (!ColonizeOrbitChange::changeFinshed()) return;
  ColonizeManager::sendCollectSpaceHulk();
  ColonizeManager::m_collectCount = 0;
  m_collectSumMetal = 0;
  m_collectSumCoin = 0;
  InCollect(true);
  checkCollectHulks();
}

// Carries a run on while hulks are left: with 3 hulks, counts 0 to 2 continue and 3 stops. The
// test for a negative count comes before the cast, which would turn -1 into a huge unsigned
// number.
void ColonizeShip_Model::checkCollectHulks() {
  if (!InCollect()) return;
  const std::size_t hulks = Player::player ? Player::player->DebrisList.size() : 0;
  if (ColonizeManager::m_collectCount < 0 || static_cast<std::size_t>(ColonizeManager::m_collectCount) >= hulks) return;
  if (ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get()) {
    // Every hulk's beLock is cleared before the editor is told to collect them all.
    for (const auto& object : focused->debrisList) {
      if (DebrisBehaviour* hulk = object ? object->GetComponent<DebrisBehaviour>() : nullptr) hulk->beLock = false;
    }
  }
  // This can already end the run: with no focused ship or an empty debrisList it switches
  // InCollect off.
  refreshCollectPercent();
  if (DefendEditBehaviour* editor = EditorOfModel(ColonizeShipBehaviour::current.get())) editor->CollectAllHulk();
}

void ColonizeShip_Model::CollectedHulk() {
  // The button's flag drops only when the count reaches the total; the label and share are
  // refreshed either way.
  if (ColonizeManager::m_collectCount >= ColonizeManager::m_hunkSum) HaveHulkProperty.set(false);
  refreshCollectPercent();
}

// With no hulks at opening the share is 0.
void ColonizeShip_Model::refreshCollectPercent() {
  const std::int32_t count = ColonizeManager::m_collectCount, total = ColonizeManager::m_hunkSum;
  // With 3 of 4 hulks collected the label reads 3/4 and the share is 0.75.
  CollectPercentLabelProperty.set(fmt::format("{}/{}", count, total));
  CollectPercentProperty.set(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f);
  ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get();
  // Hulks still floating around the focused ship mean the run goes on. Past this point it is over,
  // and each resource that brought in anything gets one chat line with its sum.
  if (focused && !focused->debrisList.empty()) return;
  InCollect(false);
  if (m_collectSumMetal > 0) broadcastChatLine("IC_mineral", "add_res_metal", m_collectSumMetal);
  if (m_collectSumCoin > 0) broadcastChatLine("IC_Umoney_01", "add_res_coin", m_collectSumCoin);
}

// Adds the answer's amounts to the sums of the run, which refreshCollectPercent reports at its
// end.
void ColonizeShip_Model::COLLECT_HULK_RSP(std::int32_t metal, std::int32_t coin) {
  // The effect needs the view's button as its start, a known target position and the effect
  // manager. If one is missing only the animation is dropped; the amounts are already added.
  auto fly = [this](const char* effect, std::string_view field) {
    ColonizeShip_View* view = m_view.get();
    plat::GameObject* from = view ? view->collectHunkBtn.get() : nullptr;
    const std::optional<plat::Vector3> to = UIEffectManager::Status(field);
    UIEffectManager* effects = UIEffectManager::Instance();
    if (from && to && effects) effects->ShowFlyEffect(effect, from->transform().position(), *to);
  };
  if (metal > 0) {
    m_collectSumMetal += metal;
    fly("Eff_Fly_yellow", UIEffectManager::StatusField::Metal);
  }
  if (coin > 0) {
    m_collectSumCoin += coin;
    fly("Eff_Fly_violet", UIEffectManager::StatusField::Coin);
  }
  // With the list empty, checkCollectHulks finds 0 hulks and returns for any count.
  if (Player::player) Player::player->DebrisList.clear();
}
