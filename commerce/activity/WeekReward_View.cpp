/*
 * Runs the login gift panel: a model with the day, wait, cells and highlight, and a view that
 * drives the chest stage and the one-second countdown. Showing the panel subscribes the model,
 * asks for the wait and drops the chest; the landing builds the cells and picks the chest's state.
 * A claim is only sent here, and its answer comes back as an event that opens the chest, marks the
 * highlighted cell and schedules the next day. Hiding undoes this and cancels the pending advance.
 */
#include "commerce/activity/WeekReward_View.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "commerce/activity/WeekRewardViewManager.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/activity/PanelParts.h"
#include "core/EGameEvent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "platform/core/ChildComponent.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

// Starting and stopping must use this same name, or an old countdown would keep running.
constexpr const char* kGiftCountDown = "CountDown";
constexpr std::uint8_t kClaimGift = 7;

std::shared_ptr<const DailyAward> dayRow(std::int32_t day) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The range is tested before the narrowing cast; day 0, shown when there is no player, ends
  // here.
  if (!tables || day < 1 || day > WeekReward_Model::kLastDay) return nullptr;
  return tables->dailyAward.get(static_cast<std::int16_t>(day));
}

// The day's cells in the panel's order: coin, crystal, metal, military
// integral, dark matter, then one per props pair. A pair cut short or one that
// is no numbers is skipped with a warning; the rest of the day still shows.
void addDayCells(plat::bind::ObservableList<WeekRewardItemData>& list, const DailyAward& row, std::int32_t day) {
  const auto add = [&](std::int32_t type, std::int16_t sid, std::int32_t amount) {
    list.add(std::make_shared<WeekRewardItemData>(type, sid, amount, day));
  };
  if (row.coin > 0) add(WeekRewardItemData::TYPE_UCOIN, 0, row.coin);
  if (row.crystal > 0) add(WeekRewardItemData::TYPE_CRYTAL, 0, row.crystal);
  if (row.metal > 0) add(WeekRewardItemData::TYPE_METAL, 0, row.metal);
  if (row.militaryIntegral > 0) add(WeekRewardItemData::TYPE_MILITARYINTERGRAL, 0, row.militaryIntegral);
  if (row.technologyIntegral > 0) add(WeekRewardItemData::TYPE_TECHNOLOGYINTERGRAL, 0, row.technologyIntegral);
  // Splitting an empty text would give one empty part and a needless warning.
  if (row.propStr.empty()) return;
  std::vector<std::string_view> parts;
  const std::string_view text(row.propStr);
  // Cuts at each comma; the last part has none after it and ends the loop. "5,10,7" gives 5, 10
  // and 7: the first pair becomes ten of props 5, while 7 has no count and is reported as pair 2.
  // The parts are views into the row's text, so the row must outlive them.
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    const auto sid = plat::text::TryParse<std::int16_t>(parts[i]);
    const auto count = i + 1 < parts.size() ? plat::text::TryParse<std::int32_t>(parts[i + 1]) : std::nullopt;
    if (!sid || !count) {
      plat::log::warning(fmt::format("DailyAward {}: props pair {} of \"{}\" skipped", row.sid, i / 2 + 1, row.propStr));
      continue;
    }
    add(WeekRewardItemData::TYPE_MATERIAL, *sid, *count);
  }
}

}  // namespace

WeekReward_Model::WeekReward_Model() {
  registerProperty("WeekAwardTime", WeekAwardTimeProperty);
  registerProperty("IsDroping", IsDropingProperty);
  registerProperty("IsAvaliable", IsAvaliableProperty);
  registerProperty("Day", DayProperty);
  registerCollection("ChestList", ChestList);
  registerCommand("GetLoginGift", [this] { GetLoginGift(); });
  registerCommand("CloseChest", [this] { CloseChest(); });
  // A cleared selection is ignored here, so the highlight is dropped only by Close.
  selection_ = ChestList.onSelectionChanged([this] {
    if (auto chosen = ChestList.selectedItem()) lastAwardSelected(std::move(chosen));
  });
}

void WeekReward_Model::WeekAwardsTime(std::int32_t seconds) {
  // An unchanged wait skips the text; the countdown calls this every second with one less.
  if (seconds == wait_) return;
  wait_ = seconds;
  using plat::ui::Localization;
  WeekAwardTimeProperty.set(seconds < 1 ? Localization::Get("MainScreen_get")
                                        : Player::getRemainTime(seconds) + Localization::Get("WeekReward_CanGet"));
}

void WeekReward_Model::AddListener() {
  // Dropped first, so showing twice does not make each event run its handler twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Time_Refresh,
      Listener<bool, std::int32_t>(this, "gift time", [this](bool flag, std::int32_t wait) { OnTimeRefresh(flag, wait); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_LOGIN_GET_GIFT_RSP, Listener<bool, std::int32_t>(this, "gift got", [this](bool success, std::int32_t wait) {
        OnLoginGiftGot(success, wait);
      })));
}

void WeekReward_Model::ShowDayReward(std::int32_t day) {
  curDay = day;
  RefreshDay();
  // Raised before the drop, because OnDropHandler lowers it; the other order could leave it up and
  // block claiming and closing.
  IsDropingProperty.set(true);
  // Without a chest the cells show at once, so the claim is not held back for good.
  if (!panel_parts::dropChest(*this, kChest, [this] { OnDropHandler(); })) OnDropHandler();
}

// Also the end of an opening: openGift passes it as the callback, and clearing both flags lets
// claims and closing through again.
void WeekReward_Model::RefreshDay() {
  isOpening = false;
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->isOpening = false;
  const Player* player = Player::player.get();
  // Only the player's own gift day can be claimed; without a player nothing can.
  IsAvaliableProperty.set(player && player->giftDay() == curDay);
  DayProperty.set(fmt::format("{}/{}", curDay, kLastDay));
}

void WeekReward_Model::OnDropHandler() {
  IsDropingProperty.set(false);
  ChestList.clear();
  // A day without a row costs only its own cells; the other days still show.
  for (std::int32_t day = 1; day <= kLastDay; ++day) {
    if (const auto row = dayRow(day)) {
      addDayCells(ChestList, *row, day);
    } else {
      plat::log::warning(fmt::format("DailyAward: no row for day {}", day));
    }
  }
  ChestStageBehavior* stage = ChestStageBehavior::Instance();
  const Player* player = Player::player.get();
  // The chest's look follows the player's gift day. With day 3 shown, giftDay 3 enables the box, 4
  // shows it opened and 2 disables it; without a player it is disabled too. An enabled box with no
  // wait left starts opening at once.
  if (IsAvaliableProperty.get()) {
    if (stage) stage->SetBoxEnable();
    if (wait_ <= 0) openGift();
  } else if (stage && player && player->giftDay() > curDay) {
    stage->SetBoxOpened();
  } else if (stage) {
    stage->SetBoxDisable();
  }
  // Must follow the cell building, since it looks the day up among the cells.
  SetSelect(curDay);
}

std::shared_ptr<WeekRewardItemData> WeekReward_Model::dayCell(std::int32_t day) const {
  for (const auto& cell : ChestList.items()) {
    if (cell->m_day == day) return cell;
  }
  return nullptr;
}

void WeekReward_Model::SetSelect(std::int32_t day) {
  std::shared_ptr<WeekRewardItemData> cell = dayCell(day);
  // A day without cells leaves the present highlight as it is.
  if (!cell) return;
  ChestList.setSelectedItem(cell.get());
  lastAwardSelected(std::move(cell));
}

// Moves the highlight, but only away from a received cell. While unclaimed day 3 is highlighted,
// choosing day 5 sends the highlight back to the shown day; once that cell is received, the chosen
// one takes over. Null just forgets the cell.
void WeekReward_Model::lastAwardSelected(std::shared_ptr<WeekRewardItemData> cell) {
  if (!cell) {
    selected_.reset();
    return;
  }
  if (selected_) {
    selected_->ToggleProperty.set(false);
    if (!selected_->ReceivedProperty.get()) {
      // The highlight goes back to the shown day.
      selected_.reset();
      SetSelect(curDay);
      return;
    }
  }
  selected_ = std::move(cell);
  selected_->ToggleProperty.set(true);
}

void WeekReward_Model::GetLoginGift() {
  if (wait_ >= 1 || !IsAvaliableProperty.get() || curDay > kLastDay) return;
  const Player* player = Player::player.get();
  if (const auto row = dayRow(curDay); row && player) {
    // Caps count only for what the day gives. At 500 crystals of 500 a crystal day is refused; at
    // 499 it passes, whatever its amount. Without a row or player the cap test is skipped.
    if (row->crystal > 0 && player->Crystal() >= player->getCrystalCap()) {
      Corvane::UI::UITopManager::popWarning("CrystalFull");
      return;
    }
    if (row->metal > 0 && player->Metal() >= player->getMetalCap()) {
      Corvane::UI::UITopManager::popWarning("MetalFull");
      return;
    }
  }
  if (IsDropingProperty.get() || isOpening) return;
  SendGameRequest(WeekRewardViewManager::SYSTEM_SETTING_RSQ, kClaimGift, false);
  // The effect plays right after sending, before the answer, and from the day's first cell only.
  // An unbound cell has no anchor and plays none.
  const std::shared_ptr<WeekRewardItemData> cell = dayCell(curDay);
  plat::GameObject* anchor = cell ? cell->effectTrans.get() : nullptr;
  UIEffectManager* effects = UIEffectManager::Instance();
  if (anchor && effects) effects->ShowReceiveRes(cell->effectType, *anchor);
}

void WeekReward_Model::openGift() {
  if (Player* player = Player::player.get()) player->hasGetGift = true;
  // Set first: without a chest the opening ends at once.
  isOpening = true;
  // RefreshDay runs when the opening ends and lowers isOpening; until then claiming and closing
  // are refused.
  panel_parts::openChest(*this, [this] { RefreshDay(); });
}

void WeekReward_Model::OnLoginGiftGot(bool success, std::int32_t wait) {
  // A refused claim leaves the day as it was: no opening, no mark, no advance.
  if (success) {
    openGift();
    if (selected_) {
      selected_->ReceivedProperty.set(true);
      if (plat::ui::PlayTween* tween = selected_->playTween.get()) tween->Play(true);
    }
    // The delay leaves the opened chest on view; Close cancels it, so a hidden panel does not
    // advance.
    advance_.start(kAdvanceDelay, [this] { advanceDay(); });
  }
  // True from day 7 on: no further day follows, so the claim is switched off and the new wait is
  // not taken over.
  if (curDay > kLastDay - 1) {
    IsAvaliableProperty.set(false);
    return;
  }
  WeekAwardsTime(wait);
  // A countdown that has run out has ended, so a new wait needs a fresh one.
  if (restartCountdown) restartCountdown();
}

void WeekReward_Model::advanceDay() {
  if (curDay + 1 > kLastDay) return;
  ++curDay;
  // Runs after the increment, so the claim opens only if the player's gift day equals the new day.
  RefreshDay();
  // Without a landing step: the list keeps its cells.
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->SpawnChest(kChest, {});
  SetSelect(curDay);
}

void WeekReward_Model::OnTimeRefresh(bool flag, std::int32_t wait) {
  // With the flag set the wait is a filler 0, not a time from the server; taking it would end the
  // running wait.
  if (flag) return;
  WeekAwardsTime(wait);
  if (restartCountdown) restartCountdown();
}

void WeekReward_Model::CloseChest() {
  if (IsDropingProperty.get() || isOpening) return;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::MainScreen);
}

void WeekReward_Model::Close() {
  // Cancelled before the cells go, so no advance can work on the emptied list.
  advance_.cancel();
  ChestList.clear();
  lastAwardSelected(nullptr);
}

void WeekReward_View::Awake() {
  model = std::make_shared<WeekReward_Model>();
  mTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
  viewPort_tl = panel_parts::childRef(gameObject(), "viewPort_tl");
  viewPort_br = panel_parts::childRef(gameObject(), "viewPort_br");
  // The model may outlive the view, so the callback holds a reference it can test instead of a
  // bare pointer.
  const plat::Ref<WeekReward_View> self(this);
  model->restartCountdown = [self] {
    if (WeekReward_View* view = self.get()) view->StartCountDown();
  };
  initContext(model);
}

void WeekReward_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void WeekReward_View::show(const Corvane::UI::UIArgs&) {
  model->AddListener();
  WeekRewardViewManager::SendRefreshTime();
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) {
    stage->PointViewport(viewPort_tl, viewPort_br);
    stage->ShowStage();
  }
  panel_parts::setHomeSceneVisible(false);
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  const Player* player = Player::player.get();
  // Without a player day 0 is shown: the label reads 0/7, nothing can be claimed and no cell is
  // highlighted.
  model->ShowDayReward(player ? player->giftDay() : 0);
  // Counts from the last known wait until the refresh answer restarts it.
  StartCountDown();
  Corvane::UI::UIInterface::show({});
}

void WeekReward_View::hide() {
  // First, so an answer arriving later cannot change a closed panel.
  model->RemoveListener();
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->HideStage();
  model->Close();
  panel_parts::setHomeSceneVisible(true);
  StopCountDown();
  Corvane::UI::UIInterface::hide();
}

void WeekReward_View::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

void WeekReward_View::StartCountDown() {
  // Two countdowns side by side would take two seconds off per second.
  StopRoutine(kGiftCountDown);
  StartRoutine(kGiftCountDown, CountDown());
}

void WeekReward_View::StopCountDown() { StopRoutine(kGiftCountDown); }

plat::Routine WeekReward_View::CountDown() {
  // The routine's own share keeps the model alive across the waits. From 3 it steps to 2, 1, 0 and
  // -1, then ends; the claim caption already shows at 0.
  const std::shared_ptr<WeekReward_Model> shown = model;
  while (shown->WeekAwardsTime() >= 0) {
    co_await plat::WaitForSeconds{1.0f};
    shown->WeekAwardsTime(shown->WeekAwardsTime() - 1);
  }
}
