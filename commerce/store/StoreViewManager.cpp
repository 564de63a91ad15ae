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

std::shared_ptr<Goods> StoreViewManager::SkinGoods(std::int32_t skinSid) {
  constexpr std::size_t kSidDigits = 4;
  for (const auto& tab : tabs) {
    for (const auto& goods : tab) {
      if (!goods || goods->coloSkinSidStr.size() < kSidDigits) continue;
      std::int32_t sid = 0;
      bool digits = true;
      for (std::size_t i = 0; i < kSidDigits && digits; ++i) {
        const char c = goods->coloSkinSidStr[i];
        digits = c >= '0' && c <= '9';
        sid = sid * 10 + (c - '0');
      }
      if (digits && sid == skinSid) return goods;
    }
  }
  return nullptr;
}

void StoreViewManager::ResetForTests() {
  showShop = firstCharge = isFinished = isGetAllAward = hasNewGoods = false;
  isFirst = true;
  scvPrice.clear();
  resPage.clear();
  tabs.clear();
  switchStore = {};
}
