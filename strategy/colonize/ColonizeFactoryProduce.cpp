// The colonize factory's produce mode: the producible kinds, their price and time,
// the production request, and the running production's progress, finish and cancel.
#include "base/colonize/ColonizeStageBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/text/Format.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "player/PlayerTimers.h"
#include "strategy/colonize/ColonizeScreenEvents.h"
#include "strategy/colonize/ColonizeFactory_Model.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/ShellServices.h"

namespace {

// The listed rows: every kind but the corps bosses' (4 to 6), at level row 11.
constexpr std::int16_t kListedLevelRow = 11;

// The last two digits of the sid are the level row: 211 gives 11 and is listed, 212 gives 12 and
// is not.
bool producible(const ColonizeStation& row) {
  return row.type != ColonizeStation::ColonizeType_04 && row.type != ColonizeStation::ColonizeType_05 &&
         row.type != ColonizeStation::ColonizeType_06 && row.sid % 100 == kListedLevelRow;
}

const SampleContext<ColonizeStation>* stationTable() {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? &tables->colonizeStation : nullptr;
}

// Gives the row that OriginSid points to, which holds the production price and time and whose sid
// goes into the request. It is null while no tables are loaded.
std::shared_ptr<ColonizeStation> originOf(const ColonizeStation& row) {
  const auto* table = stationTable();
  return table ? table->getInstance(row.OriginSid()) : nullptr;
}

// The static empty pointer lets the function return a reference even without a player. A null
// result means that nothing is being produced.
const std::shared_ptr<ColonizeShipProduceEvent>& production() {
  static const std::shared_ptr<ColonizeShipProduceEvent> none;
  return Player::player ? Player::player->ColonizeShipProduceEvent() : none;
}

void offerCoinFor(std::int32_t crystal, std::int32_t metal) {
  if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(crystal, metal);
}

}  // namespace

// Switches the factory from the owned stations to the producible kinds. The old selection is
// cleared first, and the list is filled last, because filling it selects a row and puts that row's
// model on stage.
void ColonizeFactory_Model::Produce() {
  colonize_events::OpenProduceColonizePanel();
  ShowSkinProperty.set(false);
  ShowChangeNameProperty.set(false);
  ColonizeStageBehaviour::ChangeLight(true);
  curStation(nullptr);
  ColonShipList.setSelectedItem(nullptr);
  lastProduceSelected(nullptr);
  // This must come before RefreshProduceList, since showOnStage picks the camera by this flag when
  // the first kind is selected.
  BProduce(true);
  if (ColonizeFactory_View* view = m_view.get(); view && view->produceTween) view->produceTween->Play(true);
  if (production()) {
    FactoryState(STATE_PRODUCING);
    RefreshProducingInfo();
  } else {
    FactoryState(STATE_PRODUCE);
  }
  RefreshProduceList();
}

// Fills the list by position, reusing the row objects that exist, adding missing ones and cutting
// the surplus. With 5 rows listed and 3 kinds found, three are refreshed and two removed from the
// end. Without tables the list ends up empty.
void ColonizeFactory_Model::RefreshProduceList() {
  curStation(nullptr);
  std::size_t kept = 0;
  if (const auto* table = stationTable()) {
    for (const ColonizeStation& row : *table) {
      if (!producible(row)) continue;
      std::shared_ptr<ColonizeStation> copy = table->getInstance(row.sid);
      if (auto existing = ColonProduceList.at(kept)) {
        existing->refresh(copy);
      } else {
        ColonProduceList.add(std::make_shared<ColonizeProduceBtn>(copy));
      }
      // curStation_ was cleared above, so the first kind listed becomes the selection, and later
      // kinds find it set. The row has to be in the list by now, because SetProduceSelected looks
      // it up by sid.
      if (!curStation_) SetProduceSelected(row.sid);
      ++kept;
    }
  }
  while (ColonProduceList.size() > kept) ColonProduceList.removeAt(ColonProduceList.size() - 1);
}

std::shared_ptr<ColonizeProduceBtn> ColonizeFactory_Model::getProduceListButton(std::int16_t sid) const {
  for (const auto& row : ColonProduceList.items()) {
    if (row->myShip && row->myShip->sid == sid) return row;
  }
  return nullptr;
}

void ColonizeFactory_Model::SetProduceSelected(std::int16_t sid) {
  auto row = getProduceListButton(sid);
  if (!row) return;
  ColonProduceList.setSelectedItem(row.get());
  // Called directly so that it also runs when the list reports no change, for instance when the
  // same row is selected again.
  OnProduceShipSelected();
}

void ColonizeFactory_Model::OnProduceShipSelected() {
  auto selected = ColonProduceList.selectedItem();
  if (!selected) return;
  lastProduceSelected(selected);
  curStation(selected->myShip);
  // During a production the panel shows progress instead, so the price and time of the picked kind
  // are not refreshed.
  if (!production()) RefreshProduceNeeds();
}

void ColonizeFactory_Model::RefreshProduceNeeds() {
  if (!curStation_) return;
  auto origin = originOf(*curStation_);
  if (!origin) return;
  ProduceMetalProperty.set(origin->levelUpMetal);
  ProduceCrystalProperty.set(origin->levelUpCrystal);
  NeedTimeProperty.set(Player::getRemainTime(origin->levelUpTime));
}

void ColonizeFactory_Model::RefreshProducingInfo() {
  const auto& timer = production();
  const auto* table = stationTable();
  if (!timer || !table) return;
  auto row = table->get(timer->shipSid);
  if (!row) return;
  CurIconProperty.set("IC_warship_" + row->icon);
  CurNameProperty.set(Corvane::UI::Localize(row->name));
  ExpProperty.set(std::const_pointer_cast<ColonizeStation>(table->getInstance(row->sid))->GetExp());
  RefreshProduceTimer();
}

// Updates the bar, the time left and the price of finishing now. With no timer, or one that is
// over, the last values stay until an event changes the mode.
void ColonizeFactory_Model::RefreshProduceTimer() {
  const auto& timer = production();
  if (!timer || timer->isOver()) return;
  const float left = timer->RemainTime();
  TimePercentProperty.set(timer->getPercent());
  // The fraction is cut for display but kept for the price: with 59.7 seconds left the clock gets
  // 59 and the cost is taken from 59.7.
  ProduceTimeProperty.set(Player::getRemainTime(static_cast<std::int32_t>(left)));
  ProduceCDProperty.set(plat::text::Format("x{0}", Player::getTimeCost(left)));
}

void ColonizeFactory_Model::LeftClick() {
  const int index = ColonProduceList.selectedIndex();
  // This stops both at the first row and at -1, the index without a selection.
  if (index <= 0) return;
  ColonProduceList.SelectItem(index - 1);
}

void ColonizeFactory_Model::RightClick() {
  int index = ColonProduceList.selectedIndex();
  // The size is cast before the subtraction, because an unsigned 0 minus 1 would wrap round to a
  // huge number. In a list of 3 rows index 2 stops here, and in an empty list so does -1.
  if (index >= static_cast<int>(ColonProduceList.size()) - 1) return;
  if (index < 0) index = 0;
  ColonProduceList.SelectItem(index + 1);
}

// Checks metal and then crystal, and offers one shortage at a time. With a price of 1000 metal and
// 400 in stock, 600 metal are offered and the crystal is not looked at until the next attempt.
void ColonizeFactory_Model::ProduceSelect() {
  if (!curStation_ || !Player::player) return;
  auto origin = originOf(*curStation_);
  if (!origin) return;
  const Player& player = *Player::player;
  if (origin->levelUpMetal >= 1 && player.Metal() < origin->levelUpMetal) {
    offerCoinFor(0, origin->levelUpMetal - player.Metal());
    return;
  }
  if (origin->levelUpCrystal >= 1 && player.Crystal() < origin->levelUpCrystal) {
    offerCoinFor(origin->levelUpCrystal - player.Crystal(), 0);
    return;
  }
  ColonizeManager::SendProduceColonize(origin->sid);
}

// Kept as asked: the coin is checked by the server's answer, not here.
void ColonizeFactory_Model::ProduceNow() {
  const auto& timer = production();
  if (!timer) return;
  ColonizeFactory_View* view = m_view.get();
  UIEffectManager::ShowFinishNowAt(view ? view->finishProduceBtn.get() : nullptr);
  ColonizeManager::SendFinishProduce(timer->shipUid);
}

// Kept as asked: no confirmation.
void ColonizeFactory_Model::ProduceCancel() {
  if (const auto& timer = production()) ColonizeManager::SendCancelProduce(timer->shipUid);
}
