#include "commerce/store/StoreViewManager.h"

#include <cmath>

#include "core/contents/GameContents.h"
#include "player/Player.h"
#include "player/popups/PopupOpeners.h"
#include "ui/shell/UiTag.h"

std::pair<std::int32_t, std::int32_t> StoreViewManager::GetAvalabileResCount(const Goods& goods) {
  const auto& p = Player::player;
  if (!p) return {0, 0};
  const bool metal = goods.subType == 1;
  const std::int32_t cap = metal ? p->getMetalCap() : p->getCrystalCap();
  const std::int32_t held = metal ? p->Metal() : p->Crystal();
  const auto amount = static_cast<std::int32_t>(goods.buyValue * static_cast<float>(cap)) - held;
  return {amount, GameContents::getResCost(amount)};
}

std::vector<std::shared_ptr<Goods>> StoreViewManager::GetAvaliableRes(std::int32_t kind) {
  std::vector<std::shared_ptr<Goods>> out;
  if (kind != 1 && kind != 2) return out;
  for (auto it = resPage.rbegin(); it != resPage.rend(); ++it) {
    if (*it && (*it)->subType == kind && GetAvalabileResCount(**it).first > 0) out.push_back(*it);
  }
  return out;
}

void StoreViewManager::CreatePlayBluePrintAni(const Corvane::UI::UIArgs& args) {
  PopupOpeners::OpenUnderPanels(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractBlueprint), args);
}

void StoreViewManager::ResetForTests() {
  showShop = firstCharge = isFinished = isGetAllAward = hasNewGoods = false;
  isFirst = true;
  scvPrice.clear();
  resPage.clear();
  switchStore = {};
}
