#include "base/workers/SCVManager.h"

#include "core/Messenger.h"
#include "core/contents/GameContents.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

void SCVManager::TotalCount(std::int32_t total) {
  total_ = total;
  Messenger::Broadcast(EGameEvent::E_SCVChange, free_, total_);
}

void SCVManager::AvaliableCount(std::int32_t free) {
  free_ = free;
  Messenger::Broadcast(EGameEvent::E_SCVChange, free_, total_);
}

std::int32_t SCVManager::GetSCVCost(bool isInStore) {
  if (IsGetAllScv()) {
    Corvane::UI::UITopManager::popWarning("scv_full");
    return 0;
  }
  const std::int32_t at = total_ - (m_isAlreadyBuyScv ? 1 : 0);
  const auto& prices = GameContents::scvCost;
  if (at >= 0 && static_cast<std::size_t>(at) < prices.size()) return prices[static_cast<std::size_t>(at)];
  if (!isInStore) {
    if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::Store, {std::int32_t{3}});
  }
  return 0;
}

void SCVManager::ResetForTests() {
  total_ = free_ = 1;
  m_isAlreadyBuyScv = false;
}
