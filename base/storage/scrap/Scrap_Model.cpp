/*
 * Keeps the count to scrap within its limits and carries a scrap from the button to the reply.
 * Count changes go through SetCount, which also has the derived class recompute its refunds.
 * Destroy checks and sends; the units left arrive with the scrapped event, after which the view
 * plays its effects.
 */
#include "base/storage/scrap/Scrap_Model.h"

#include <algorithm>
#include <limits>

#include "base/storage/StorageGrid.h"
#include "base/storage/scrap/Scrap_View.h"
#include "platform/text/Parse.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/shell/UITopManager.h"

Scrap_Model::Scrap_Model(plat::Ref<Scrap_View> view, EGameEvent scrapped)
    : m_view(std::move(view)), scrapped_(scrapped) {
  registerProperty("Title", TitleProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("Have", HaveProperty);
  registerProperty("Count", CountProperty);
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
  registerCommand("Destroy", [this] { Destroy(); });
  registerCommand("Exit", [this] { Exit(); });
}

void Scrap_Model::fill(const std::string& nameKey, const std::string& icon, std::int32_t have) {
  ShipIconProperty.set(icon);
  HaveProperty.set(have);
  // Needs the new Have, which is its upper limit.
  SetCount(1);
  TitleProperty.set(FormatDataText("{0}{1}", localizedKey("Destroy"), localizedKey(nameKey)));
}

void Scrap_Model::SetCount(std::int32_t value) {
  // The request carries the count in 16 bits: more at once would reach the server changed.
  const std::int32_t most = std::min<std::int32_t>(Have(), std::numeric_limits<std::int16_t>::max());
  // With Have 5, a 9 becomes 5 and a 0 becomes 1. Nothing owned is split off because std::clamp
  // needs a low bound no greater than the high one.
  CountProperty.set(most <= 0 ? 1 : std::clamp(value, 1, most));
  refreshReturns();
}

void Scrap_Model::AddCount() {
  if (Count() < std::numeric_limits<std::int32_t>::max()) SetCount(Count() + 1);
}

void Scrap_Model::ReduceCount() { SetCount(Count() - 1); }

void Scrap_Model::ReadCount(const std::string& text) {
  SetCount(plat::text::TryParse<std::int32_t>(text.empty() ? std::string("1") : text).value_or(0));
}

void Scrap_Model::Destroy() {
  // With nothing owned Count is still 1, so this also stops a scrap of 0 units.
  if (Have() < Count()) {
    Corvane::UI::UITopManager::popWarning("OwnNumNotEnough");
    return;
  }
  const Player* player = Player::player.get();
  if (!player || !shownType()) return;
  if (player->Metal() >= player->getMetalCap()) {
    Corvane::UI::UITopManager::popWarning("MetalFull");
    return;
  }
  send(static_cast<std::int16_t>(Count()));
}

void Scrap_Model::Exit() {
  if (Scrap_View* view = m_view.get()) view->hide();
}

void Scrap_Model::AddListener() {
  // The old registration ends first, so a second show without a hide leaves one listener.
  subscription_.reset();
  subscription_ = Messenger::Subscription(Messenger::AddListener(
      scrapped_, Listener<std::int8_t, std::int16_t>(this, "scrapped", [this](const std::int8_t& type, const std::int16_t& left) {
        onScrapped(type, left);
      })));
}

void Scrap_Model::RemoveListener() { subscription_.reset(); }

void Scrap_Model::onScrapped(std::int8_t type, std::int16_t left) {
  // An empty optional equals no type, so events before the first row are ignored.
  if (shownType() != type) return;
  HaveProperty.set(left);
  SetCount(1);
  if (Scrap_View* view = m_view.get()) view->PlayScrapEffects(flyEffect(), flyField());
}
