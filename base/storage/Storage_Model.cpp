/*
 * Turns the current storage building, the player's minerals and the manager's current conversion
 * into the properties that the storage screen binds to. Showing the screen subscribes to the
 * replies and runs SetUp, which picks the metal or the crystal look and the first conversion filed
 * there; Refresh then keeps the progress up to date. Commands only send requests through
 * StorageManager, and the visible change comes with the reply's event. StorageManager::curEvent is
 * the shared state: the event handlers expect it to be set when they run, and FinishStep clears it
 * at the end.
 */
#include "base/storage/Storage_Model.h"

#include <algorithm>
#include <optional>

#include "base/buildings/BuildingManager.h"
#include "base/storage/StorageManager.h"
#include "core/timer/TimerClock.h"
#include "platform/math/Mathf.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

Storage_Model::Storage_Model() {
  registerProperty("StorageName", StorageNameProperty);
  registerProperty("CapName", CapNameProperty);
  registerProperty("TitleIcon", TitleIconProperty);
  registerProperty("Cap", CapProperty);
  registerProperty("MineCap", MineCapProperty);
  registerProperty("convertMax", convertMaxProperty);
  registerProperty("ConvertPercent", ConvertPercentProperty);
  registerProperty("ConvertNum", ConvertNumProperty);
  registerProperty("Result", ResultProperty);
  registerProperty("ResultIcon", ResultIconProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("InConvert", InConvertProperty);
  registerProperty("IsFull", IsFullProperty);
  registerProperty("TimePercent", TimePercentProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("CDCost", CDCostProperty);
  registerCommand("Convert", [this] { Convert(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("GetStone", [this] { GetStone(); });
}

StorageManager* Storage_Model::manager() const { return StorageManager::Find(); }

// Null without a manager as well as without a current conversion; the callers treat both alike.
std::shared_ptr<MineConvertEvent> Storage_Model::current() const {
  StorageManager* m = manager();
  return m ? m->curEvent : nullptr;
}

void Storage_Model::MineCap(std::int32_t minerals) {
  MineCapProperty.set(minerals);
  auto store = std::dynamic_pointer_cast<StoreBuilding>(BuildingManager::currentBuilding);
  const std::int32_t most = store ? store->mineralExchangeMax : 0;
  // The building's limit or the minerals held, whichever is less: a limit of 5000 with 1200
  // minerals gives 1200. A building that is no StoreBuilding allows 0.
  convertMaxProperty.set(std::min(most, minerals));
}

void Storage_Model::show(const Corvane::UI::UIArgs& args) {
  // Dropping the old subscriptions first keeps a second show without a hide from handling each
  // reply twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_STORAGE_CONVERT_RSP, Listener<std::int32_t>(this, "converted", [this](const std::int32_t& n) { OnConverted(n); })));
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_STORAGE_CONVERT_FINISH_RSP,
                                                     Listener<>(this, "finished", [this] { OnFinished(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_STORAGE_CONVERT_EXECUTE_RSP,
      Listener<std::shared_ptr<MineConvertEvent>>(this, "executed",
                                                  [this](const std::shared_ptr<MineConvertEvent>& e) { OnExecuted(e); })));
  SetUp();
  UIModel::show(args);
}

void Storage_Model::hide() {
  // A finish reply that arrives after this finds its conversion through the manager's curPipeLine
  // instead.
  if (StorageManager* m = manager()) m->curEvent.reset();
  subscriptions_.clear();
  UIModel::hide();
}

void Storage_Model::SetUp() {
  const auto& building = BuildingManager::currentBuilding;
  const Player* p = Player::player.get();
  // Without a building or a player the screen keeps the values it had.
  if (!building || !p) return;
  type = building->type;
  StorageNameProperty.set(localizedKey(building->name));
  MineCap(p->Mine());
  InConvertProperty.set(false);
  auto store = std::dynamic_pointer_cast<StoreBuilding>(building);
  StorageManager* m = manager();
  // What each storage shows and which conversions it searches.
  struct Look {
    std::int32_t cap;
    const char *titleIcon, *capName, *resultIcon, *sound, *tip;
    const Player::MineEventMap* conversions;
    std::uint8_t convertType;
  };
  // Stays empty for any other building type; then no look is applied and no conversion is
  // searched.
  std::optional<Look> look;
  if (type == Player::BLD_METAL_STORE) {
    look = Look{store ? store->metalCap : 0, "IC_capacity_03", "RefineBuilding_mCap", "IC_mineral", "SE_ad_res_metal",
                "Metal_Cap_Tips", &p->MetalConvertEvents(), TYPE_METAL};
  } else if (type == Player::BLD_CRYSTAL_STORE) {
    look = Look{store ? store->crystalCap : 0, "IC_capacity_02", "RefineBuilding_cCap", "IC_crystal_01", "SE_ad_res_crystal",
                "Crystal_Cap_Tips", &p->CrystalConvertEvents(), TYPE_CRYSATL};
  }
  const Player::MineEventMap* conversions = nullptr;
  if (look) {
    CapProperty.set(look->cap);
    TitleIconProperty.set(look->titleIcon);
    CapNameProperty.set(localizedKey(look->capName));
    ResultIconProperty.set(look->resultIcon);
    SoundKit::playSound(look->sound);
    TipProperty.set(localizedKey(look->tip));
    conversions = look->conversions;
    if (m) m->convertType = look->convertType;
  }
  if (m && conversions && !conversions->empty()) {
    // Only the first conversion in the table is shown, even when it holds more.
    m->curEvent = conversions->begin()->second;
    ShowCurrent();
  }
  ConvertPercentProperty.set(0);
  // Has to follow ShowCurrent: the amount is 0 now, and only with InConvert already on does the
  // result keep showing the running conversion's yield.
  ChooseAmount(false);
}

void Storage_Model::ChooseAmount(bool afterDrag) {
  const std::int32_t most = convertMaxProperty.get();
  // Truncates, so the slider at 0.5 of 1201 gives 600.
  std::int32_t amount = plat::Mathf::TruncateToInt(ConvertPercentProperty.get() * static_cast<float>(most));
  const std::int32_t held = Player::player ? Player::player->Mine() : 0;
  // convertMax dates from the last MineCap, so the player may hold fewer minerals by now. With a
  // maximum of 1000, the slider at 0.5 and 400 held, the amount drops from 500 to 400 and the
  // slider moves back to 0.4.
  if (held < amount) {
    amount = held;
    ConvertPercentProperty.set(most > 0 ? static_cast<float>(amount) / static_cast<float>(most) : 0.0f);
    Corvane::UI::UITopManager::popWarning(localizedKey("Player_only_have_mine") + std::to_string(held), {}, true);
  }
  ConvertNumProperty.set(amount);
  // A short drag can truncate to nothing, as 0.0005 of 1000 does; the slider then returns to its
  // start to match.
  if (amount == 0) ConvertPercentProperty.set(0);
  std::int32_t result = amount;
  // While a conversion runs, the result is what it yields and not the slider's amount.
  if (auto event = current(); event && InConvertProperty.get()) result = event->metal >= 1 ? event->metal : event->crystal;
  ResultProperty.set(result);
  StorageManager* m = manager();
  if (afterDrag && m && m->convertType == TYPE_CRYSATL) Messenger::Broadcast(EGameEvent::E_OnDrageCrystal);
}

void Storage_Model::showTimes(MineConvertEvent& event) {
  const float left = event.RemainTime();
  CDCostProperty.set(Player::getTimeCost(left));
  // The text is made from whole seconds, so 59.9 left counts as 59, while the price above is
  // worked out from the exact rest.
  TimeProperty.set(Player::getRemainTime(plat::Mathf::TruncateToInt(left)));
}

namespace {
// An end time of 0 means that none is set, so such a conversion does not count as over.
bool overNow(const MineConvertEvent& event) { return event.endTime != 0 && timerNow() >= event.endTime; }
float progress(const MineConvertEvent& event) {
  // Without both times or a positive duration there is no share to work out, and the division
  // below would have no valid divisor.
  if (event.startTime == 0 || event.endTime == 0 || event.allTime <= 0) return 0.0f;
  const float left = std::max(0.0f, event.endTime - timerNow());
  // With a duration of 600, the end at 1000 and now at 850, 150 are left and the result is 450 /
  // 600 = 0.75. Past the end the rest is held at 0, which gives 1.
  return (event.allTime - left) / event.allTime;
}
}  // namespace

void Storage_Model::ShowCurrent() {
  auto event = current();
  if (!event) return;
  if (StorageManager* m = manager()) m->curPipeLine = event->pipeline;
  // Kept weakly, so that Refresh can still recognise this conversion after curEvent has been
  // cleared without keeping it alive.
  shown_ = event;
  InConvertProperty.set(true);
  const bool over = overNow(*event);
  // Full means over but not handed to the player yet; a delivered conversion is not full.
  IsFullProperty.set(event->hasGivePlayer ? false : over);
  TimePercentProperty.set(over ? 1.0f : progress(*event));
  ResultProperty.set(event->crystal >= 1 ? event->crystal : event->metal);
  showTimes(*event);
}

void Storage_Model::Refresh() {
  auto event = current();
  if (!event) {
    // A push delivered the conversion shown meanwhile: the screen stops showing it.
    auto shown = shown_.lock();
    // Compares the object itself, not only its pipeline, so a newer conversion on the same line
    // does not pass for the one shown. A kept conversion is still filed after FinishStep cleared
    // curEvent, and its display must stay.
    const bool filed = shown && Player::player && Player::player->GetMineEvent(shown->pipeline, shown->myType) == shown;
    if (InConvertProperty.get() && !filed) {
      InConvertProperty.set(false);
      IsFullProperty.set(false);
      TimePercentProperty.set(0);
      ResultProperty.set(ConvertNumProperty.get());
    }
    return;
  }
  if (overNow(*event)) {
    // An ended conversion that is still undelivered keeps both flags on; a delivered one turns
    // both off.
    const bool kept = !event->hasGivePlayer;
    IsFullProperty.set(kept);
    InConvertProperty.set(kept);
    TimePercentProperty.set(1.0f);
    ResultProperty.set(event->crystal >= 1 ? event->crystal : event->metal);
    return;
  }
  TimePercentProperty.set(progress(*event));
  showTimes(*event);
}

void Storage_Model::Convert() {
  if (ConvertNumProperty.get() < 1) {
    Corvane::UI::UITopManager::popWarning("Convert_Tips");
    return;
  }
  // The amount and the maximum stay as they are until the reply comes; OnConverted then sets both.
  if (StorageManager* m = manager()) m->SendConvert(ConvertNumProperty.get());
}

void Storage_Model::FinishNow() {
  if (StorageManager* m = manager()) m->SendFinishNow();
}

void Storage_Model::GetStone() { Corvane::UI::UITopManager::ShowWays({std::int32_t{4}}); }

void Storage_Model::FinishStep() {
  // Taken before anything else, because curEvent is cleared in the last line while the steps
  // between still need the conversion.
  auto event = current();
  ShowCurrent();
  const bool delivered = event && event->hasGivePlayer;
  if (delivered) {
    ConvertPercentProperty.set(0);
    ConvertNumProperty.set(0);
    ResultProperty.set(0);
  }
  // Replaces the flags that ShowCurrent has just set: they stay on only for a conversion that is
  // over and not delivered.
  const bool kept = event && !delivered && overNow(*event);
  IsFullProperty.set(kept);
  InConvertProperty.set(kept);
  if (StorageManager* m = manager()) m->curEvent.reset();
}

void Storage_Model::OnConverted(const std::int32_t& converted) {
  ConvertNumProperty.set(converted);
  // The manager has already stored the minerals left, so this lowers the slider's maximum to fit
  // them.
  if (Player::player) MineCap(Player::player->Mine());
  ShowCurrent();
  UIEffectManager::ShowTemporaryEffectAt("UI_Eff_mine_transform", convertEffectAt.get());
  SoundKit::playSound("SE_Convert");
}

void Storage_Model::OnFinished() {
  auto event = current();
  // Nothing to show when the screen was hidden before the reply came, since hide clears the
  // current conversion.
  if (!event) return;
  // No place is given for the delivery's effect: it plays at the effect layer's centre.
  const char* effect = event->crystal >= 1 ? "UI_Eff_mine_transform_1"
                       : event->metal >= 1  ? "UI_Eff_mine_transform_2"
                                            : nullptr;
  if (effect) UIEffectManager::ShowTemporaryEffectAtCentre(effect);
  SoundKit::playSound("SE_button_finish");
  FinishStep();
}

void Storage_Model::OnExecuted(const std::shared_ptr<MineConvertEvent>& event) {
  auto shown = current();
  // An execution on another pipeline leaves this screen alone. For a match, the manager has
  // already put the filed conversion with its new delivery flag into curEvent, which FinishStep
  // reads.
  if (!event || !shown || event->pipeline != shown->pipeline) return;
  FinishStep();
}
