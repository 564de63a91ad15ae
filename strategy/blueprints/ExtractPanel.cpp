/*
 * Drives the draw panel: prices and free-draw countdowns of three boxes, the purchase, and the
 * reveal of what was drawn. BuyBox() sends the request and locks the stage; the result arrives by
 * event in ExtractSuccess(), is kept in datas and is shown by ShowExtractBlueprint() when its own
 * event comes. NextBlueprintClick() then hurries the reveal or closes it. The panel's curBoxIndex
 * and the stage's index are separate and have to move together. Listeners live from ShowMySelf()
 * to HideMySelf(), and Awake() must have created the model before either runs.
 */
#include "strategy/blueprints/ExtractPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "platform/core/ChildComponent.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "strategy/blueprints/RevealCard.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr float kGradeEffectSeconds = 0.5f;
constexpr float kSingleOverSeconds = 1.0f;
constexpr float kGuideSeconds = 1.2f;
constexpr float kListOverSeconds = 0.5f;
constexpr std::int32_t kLastingEffectGrade = 6;
constexpr std::int32_t kStoreResources = 2;
const plat::Vector3 kPanelDrawEffectPoint{0.08f, 0.16f, 0.0f};

std::string twoDigits(std::int32_t n) { return n > 9 ? std::to_string(n) : "0" + std::to_string(n); }

std::int32_t props() { return Player::player ? Player::player->Blueprintboxpropsnum() : 0; }

void showOrbitCamera(bool active) {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(active);
}

BlueprintBehaviour* boxStage() { return BlueprintBehaviour::Instance(); }

// The grade effect of a revealed card: lasting from grade 6, else temporary.
void showGradeEffect(std::int32_t grade, const plat::Vector3& at) {
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects) return;
  // Grade 5 gets the passing effect, grade 6 the lasting one, which hideAllEffects() clears when
  // the result or the panel closes.
  if (grade < kLastingEffectGrade) {
    effects->ShowTemporaryEffect("UI_Eff_once_bluemap_down", at);
  } else {
    effects->ShowPermenantEffect("UI_Eff_once_bluemap_up", at);
  }
}

void hideAllEffects() {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
}

}  // namespace

ExtractPanel_Model::ExtractPanel_Model(plat::Ref<ExtractPanel> view) : m_view(std::move(view)) {
  registerProperty("curBoxIndex", curBoxIndexProperty);
  registerProperty("BtnIcon", BtnIconProperty);
  registerProperty("OnceCostValue", OnceCostValueProperty);
  registerProperty("TenceCostValue", TenceCostValueProperty);
  registerProperty("CanBuyFree", CanBuyFreeProperty);
  registerProperty("ShowFreeTime", ShowFreeTimeProperty);
  registerProperty("TimeLable", TimeLableProperty);
  registerProperty("UcoinTimeLable", UcoinTimeLableProperty);
  registerProperty("HavePropsNum", HavePropsNumProperty);
  registerProperty("FreeCount", FreeCountProperty);
  registerProperty("RedMapCount", RedMapCountProperty);
  registerProperty("RedMapSchedulePercent", RedMapSchedulePercentProperty);
  registerProperty("ShowInfo", ShowInfoProperty);
  registerProperty("ShowRed", ShowRedProperty);
  registerProperty("ShowRestBtn", ShowRestBtnProperty);
  registerProperty("ResetMapTime", ResetMapTimeProperty);
  registerProperty("CanClick", CanClickProperty);
  registerProperty("ShowExtractBM", ShowExtractBMProperty);
  registerProperty("ShowExtractBlueprints", ShowExtractBlueprintsProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BGSprite", BGSpriteProperty);
  registerProperty("ShowSkill", ShowSkillProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerProperty("SkillLable", SkillLableProperty);
  registerCollection("PropertyList", PropertyList);
  registerCollection("ExtractBlueprintList", ExtractBlueprintList);
  registerCommand("BuyOnce", [this] { BuyOnce(); });
  registerCommand("BuyTence", [this] { BuyTence(); });
  registerCommand("NextBox", [this] { NextBox(); });
  registerCommand("PreBox", [this] { PreBox(); });
  registerCommand("NextBlueprintClick", [this] { NextBlueprintClick(); });
  registerCommand("ShowInfoFun", [this] { ShowInfoFun(); });
  registerCommand("CloseInfo", [this] { CloseInfo(); });
  registerCommand("ShowRedMapTip", [this] { ShowRedMapTip(); });
  registerCommand("ShowResetPage", [this] { ShowResetPage(); });

  if (auto tables = SampleFactoryComponent::RowTables()) {
    const auto& table = tables->blueprintBox;
    for (std::size_t i = 0; i < table.Count(); ++i) boxs.push_back(table.Item(i));
  }
  // Too few rows is not fatal: row() then returns null for every position, so the buttons stay
  // unfilled and BuyBox() declines.
  if (boxs.size() < kMinBoxRows) {
    KestrionDebug::LogWarning(fmt::format("blueprint box table has {} rows, {} needed: draws are refused", boxs.size(), kMinBoxRows));
  }
  if (ExtractBlueprintList.size() == 0) {
    for (std::size_t i = 0; i < kTenCards; ++i) ExtractBlueprintList.add(std::make_shared<BlueMapItem>());
  }
  ShowUI(kFirstBox);
}

// The table order is a rule: position 0 is the free crystal draw, and box c has its single draw at
// 2c - 1 and its ten draw at 2c. Box 2 therefore reads rows 3 and 4. A table below the minimum
// size counts as empty.
const BlueprintBox* ExtractPanel_Model::row(std::size_t position) const {
  return boxs.size() >= kMinBoxRows && position < boxs.size() ? boxs[position].get() : nullptr;
}

std::shared_ptr<const BlueprintBox> ExtractPanel_Model::GetBoxInfoByType(std::int32_t type) const {
  auto it = std::find_if(boxs.begin(), boxs.end(), [type](const auto& box) { return box && box->type == type; });
  return it == boxs.end() ? nullptr : *it;
}

std::shared_ptr<const BlueprintBox> ExtractPanel_Model::GetBoxInfoByExtractCount(std::int32_t count) const {
  auto it = std::find_if(boxs.begin(), boxs.end(), [count](const auto& box) { return box && box->extractCount == count; });
  return it == boxs.end() ? nullptr : *it;
}

// Ignored while a draw plays, so a late box event cannot change the price and box under it.
void ExtractPanel_Model::ShowUI(std::int32_t box) {
  if (!BlueprintBehaviour::AllowsDraw()) return;
  curBoxIndex(box);
  Refresh();
}

void ExtractPanel_Model::Refresh() {
  RefreshRedMapSchedule();
  switch (curBoxIndex()) {
    case 1: ShowResourceBoxButton(); break;
    case 2: ShowPropBoxButton(); break;
    case 3: ShowUcoinBoxButton(); break;
    default: break;
  }
}

// The new state is stored even during a draw, but the panel's box is then left alone. Otherwise a
// due free draw selects its box, the coin box winning when both are due, and the stage is set to
// the same box without a turn.
void ExtractPanel_Model::Refresh(const std::vector<std::int32_t>& values) {
  boxInfo.SetValue(values);
  if (!BlueprintBehaviour::AllowsDraw()) return;
  if (boxInfo.seniouBoxFreeBuyTime < 1) {
    curBoxIndex(3);
    Messenger::Broadcast(EGameEvent::E_blueprint_CanFreeExtract, true);
  } else if (boxInfo.freeBoxTime < 1) {
    curBoxIndex(1);
    Messenger::Broadcast(EGameEvent::E_blueprint_CanFreeExtract, true);
  }
  if (BlueprintBehaviour* boxes = boxStage()) boxes->Index(curBoxIndex());
  ShowUI(curBoxIndex());
}

void ExtractPanel_Model::RefreshRedMapSchedule() {
  if (curBoxIndex() != 2 && curBoxIndex() != 3) return;
  RedMapCountProperty.set(std::to_string(boxInfo.redMapExtractNum) + "/" + std::to_string(boxInfo.redMapNeedSum));
  // 3 of 12 gives the text 3/12 and a ratio of 0.25; a need of zero gives 0 rather than a division
  // by zero.
  const float ratio = boxInfo.redMapNeedSum == 0 ? 0.0f
                                                 : static_cast<float>(boxInfo.redMapExtractNum) / static_cast<float>(boxInfo.redMapNeedSum);
  RedMapSchedulePercentProperty.set(ratio);
}

void ExtractPanel_Model::ShowResourceBoxButton() {
  const auto c = static_cast<std::size_t>(curBoxIndex());
  const BlueprintBox* ten = row(2 * c);
  const BlueprintBox* once = row(2 * c - 1);
  if (!ten || !once) return;
  BtnIconProperty.set(ten->path);
  TenceCostValueProperty.set(std::to_string(10 * ten->materialValue));
  if (boxInfo.freeBoxTime < 1) {
    CanBuyFreeProperty.set(true);
    ShowFreeTimeProperty.set(false);
  } else {
    // These flags go first: with one second left, the countdown started below ends inside the
    // call, and its nested Refresh() sets the opposite values, which must stand.
    CanBuyFreeProperty.set(false);
    ShowFreeTimeProperty.set(true);
    // A running countdown is not started again, since startCountdown() takes off a second at once
    // and every Refresh() would then shorten the wait.
    if (canStartTime) GetFreeTime(boxInfo.freeBoxTime);
    OnceCostValueProperty.set(std::to_string(once->materialValue));
  }
  SetMustBluemap(boxInfo.commonLV, boxInfo.commonNum);
}

void ExtractPanel_Model::ShowPropBoxButton() {
  const BlueprintBox* ten = row(2 * static_cast<std::size_t>(curBoxIndex()));
  if (!ten) return;
  BtnIconProperty.set(ten->path);
  ShowFreeTimeProperty.set(false);
  CanBuyFreeProperty.set(false);
  const std::int32_t owned = props();
  HavePropsNumProperty.set("x" + std::to_string(owned));
  OnceCostValueProperty.set(owned <= 0 ? "[C74242]x1[-]" : "x1");
  TenceCostValueProperty.set(owned < 10 ? "[C74242]x10[-]" : "x10");
  SetMustBluemap(boxInfo.propsLV, boxInfo.propsNum);
}

void ExtractPanel_Model::ShowUcoinBoxButton() {
  const auto c = static_cast<std::size_t>(curBoxIndex());
  const BlueprintBox* ten = row(2 * c);
  const BlueprintBox* once = row(2 * c - 1);
  if (!ten || !once) return;
  BtnIconProperty.set(ten->path);
  TenceCostValueProperty.set(std::to_string(10 * ten->uValue));
  if (boxInfo.seniouBoxFreeBuyTime < 1) {
    CanBuyFreeProperty.set(true);
    ShowFreeTimeProperty.set(false);
  } else {
    CanBuyFreeProperty.set(false);
    ShowFreeTimeProperty.set(true);
    OnceCostValueProperty.set(std::to_string(once->uValue));
    if (canStartSeniorTime) GetSeniorTime(boxInfo.seniouBoxFreeBuyTime);
  }
  SetMustBluemap(boxInfo.seniorLV, boxInfo.seniouNum);
}

// Level 0 leaves the previous text in place. Otherwise a non-zero count picks the wording with the
// number and the grade, and a count of zero the wording with the grade alone.
void ExtractPanel_Model::SetMustBluemap(std::int32_t LV, std::int32_t num) {
  if (LV == 0) return;
  const std::string grade = localizedText("BlueprintLevel") + std::to_string(LV);
  FreeCountProperty.set(num != 0 ? LocalizedFormat("ExtractBlueprintCount", num, grade) : LocalizedFormat("ExtractTheBlueprint", grade));
}

ExtractPanel_Model::Countdown ExtractPanel_Model::crystalCountdown() {
  return {h, m, s, canStartTime, boxInfo.freeBoxTime, crystalNext_};
}

ExtractPanel_Model::Countdown ExtractPanel_Model::coinCountdown() {
  return {seniorH, seniorM, seniorS, canStartSeniorTime, boxInfo.seniouBoxFreeBuyTime, coinNext_};
}

// t has to be at least 1, which the callers' else branches ensure. The short forms leave hours or
// minutes untouched and count on their being zero, as a finished countdown leaves them. 3725
// becomes 1 h 2 min 5 s, and as the tick takes one off at once the first text shows 01:02:04.
void ExtractPanel_Model::startCountdown(Countdown countdown, std::int32_t t, const std::function<void()>& tick) {
  if (t <= 59) {
    countdown.seconds = t;
  } else if (t <= 3599) {
    countdown.minutes = t / 60;
    countdown.seconds = t % 60;
  } else {
    countdown.hours = t / 3600;
    countdown.minutes = t % 3600 / 60;
    countdown.seconds = t % 60;
  }
  countdown.idle = false;
  tick();
}

// Borrows like a clock: 01:00:00 becomes 00:59:59. The box's remaining time falls in the same
// step, so a countdown started from it finds the free draw due when the clock reads zero. Returns
// whether time is left.
bool ExtractPanel_Model::stepCountdown(Countdown countdown) {
  --countdown.seconds;
  --countdown.remaining;
  if (countdown.seconds < 0) {
    countdown.seconds = 59;
    if (--countdown.minutes < 0) {
      countdown.minutes = 59;
      --countdown.hours;
    }
  }
  return countdown.hours != 0 || countdown.minutes != 0 || countdown.seconds != 0;
}

std::string ExtractPanel_Model::GetFreeTime(std::int32_t seconds) {
  startCountdown(crystalCountdown(), seconds, [this] { crystalTick(); });
  return {};
}

void ExtractPanel_Model::GetSeniorTime(std::int32_t seconds) {
  startCountdown(coinCountdown(), seconds, [this] { coinTick(); });
}

void ExtractPanel_Model::crystalTick() {
  if (canStartTime) return;
  const bool running = stepCountdown(crystalCountdown());
  TimeLableProperty.set(twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s) + localizedText("Once_Buy_Free"));
  if (running) {
    crystalNext_.start(1.0f, [this] { crystalTick(); });
    return;
  }
  // Ended: the current box's buttons show the free draw when it is the crystal box.
  canStartTime = true;
  // canStartTime is set first, so that this Refresh() can start a new countdown if a newer box
  // state left time to wait.
  Refresh();
}

void ExtractPanel_Model::coinTick() {
  if (canStartSeniorTime) return;
  const bool running = stepCountdown(coinCountdown());
  UcoinTimeLableProperty.set(FormatOrText("{0}:{1}:{2}" + localizedText("ExtractBlueprintTimeTip"), twoDigits(seniorH),
                                          twoDigits(seniorM), twoDigits(seniorS)));
  if (running) {
    coinNext_.start(1.0f, [this] { coinTick(); });
    return;
  }
  canStartSeniorTime = true;
  if (curBoxIndex() == 3) UcoinTimeLableProperty.set(std::string());
  Refresh();
}

// A draw passes three gates: the stage is free, the box has a row, and the box's price check lets
// it through. The refusals return before anything is sent. Single and ten draws take rows 2 * box
// - 1 and 2 * box: ten from box 3 is row 6.
void ExtractPanel_Model::BuyBox(bool isTence) {
  if (!BlueprintBehaviour::AllowsDraw()) return;
  BlueMapManager* manager = BlueMapManager::Find();
  const std::int32_t box = curBoxIndex();
  const BlueprintBox* chosen = box >= 1 && box <= 3 ? row(2 * static_cast<std::size_t>(box) - (isTence ? 0 : 1)) : nullptr;
  if (!chosen) {
    if (manager) manager->hasOperator = false;
    return;
  }
  const std::int32_t times = isTence ? 10 : 1;
  const Player* player = Player::player.get();
  if (box == 1) {
    if (!isTence && boxInfo.freeBoxTime <= 0) {
      // A free crystal draw has its own row, whose sid is what gets sent; no crystal is checked
      // for it.
      chosen = row(0);
    } else if ((player ? player->Crystal() : 0) < times * chosen->materialValue) {
      // Hands over the shortfall, not the price: ten at 30 with 120 crystals asks for 180. A
      // missing player counts as holding none.
      if (PlayerView* view = playerView().For("PopCoinBuyRes")) {
        view->PopCoinBuyRes(times * chosen->materialValue - (player ? player->Crystal() : 0), 0);
      }
      return;
    }
  } else if (box == 2) {
    if (props() < times) {
      Corvane::UI::UITopManager::popWarning("not_enough_bluemap_props");
      if (manager) manager->hasOperator = false;
      return;
    }
  } else if (boxInfo.seniouBoxFreeBuyTime > 0 && (player ? player->Coin() : 0) < times * chosen->uValue) {
    Corvane::UI::UITopManager::popDialog(localizedText("Blueprint_coin_notEnough"), {},
                                         [] {
                                           if (auto* ui = Corvane::UI::UIManager::Instance()) {
                                             ui->Enter(Corvane::UI::UiTag::Store, {kStoreResources});
                                           }
                                         },
                                         true);
    return;
  }
  const bool freeDue = boxInfo.freeBoxTime < 1 || boxInfo.seniouBoxFreeBuyTime < 1;
  if (manager) {
    manager->hasOperator = true;
    manager->SendBlueprintExtract(chosen->sid, chosen->extractCount);
  }
  if (BlueprintBehaviour* boxes = boxStage()) {
    // Locks the stage from the request on, before any answer: with canExtract false, turning,
    // back() and a second BuyBox() are refused until the reveal or a reset sets it again.
    boxes->isTrun = false;
    boxes->canExtract = false;
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_CanFreeExtract, freeDue);
}

void ExtractPanel_Model::ExtractSuccess(const std::shared_ptr<const BlueMapManager::BlueprintList>& drawn) {
  // A null result means that the draw brought nothing: panel and stage return to rest, which also
  // sets canExtract again so the player can go on.
  if (!drawn) {
    SetDefaultValue();
    if (BlueprintBehaviour* boxes = boxStage()) boxes->SetDefauletValue();
    return;
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_LockView, false);
  // A copy, because the reveal goes on reading it for seconds after the event has ended.
  datas = *drawn;
  CanClickProperty.set(true);
  for (const auto& blueprint : datas) {
    if (blueprint) Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, blueprint->type);
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_RefreshShipList, false);
}

void ExtractPanel_Model::fillSingleCard(Blueprint& blueprint) {
  FillRevealCard(blueprint, IconProperty, BGSpriteProperty, PropertyList);
  ShowSkillProperty.set(blueprint.weaponSid != 0);
  if (blueprint.weaponSid != 0) {
    SkillIconProperty.set(blueprint.GetSkillIcon());
    SkillLableProperty.set(blueprint.GetSkillName());
  }
}

// Two or more results fill the list card by card; one result uses the single card. The event
// behind this also makes the stage put out its card light.
void ExtractPanel_Model::ShowExtractBlueprint() {
  ExtractPanel* view = m_view.get();
  if (!view || datas.empty()) return;
  ShowExtractBMProperty.set(true);
  if (datas.size() > 1) {
    ShowExtractBlueprintsProperty.set(true);
    blueprintindex = 0;
    bluemapindex = 0;
    // The slots may still hold the previous draw, so they are hidden before the first is filled.
    for (const auto& slot : ExtractBlueprintList.items()) slot->IsHideProperty.set(true);
    revealStep();
    // Set again as soon as the list starts, so back() works during the reveal; after a single card
    // the closing click does it.
    if (BlueprintBehaviour* boxes = boxStage()) boxes->canExtract = true;
    return;
  }
  Blueprint& single = *datas.front();
  fillSingleCard(single);
  if (plat::ui::PlayTween* tween = view->singleCardTween.get()) tween->Play(true);
  SoundKit::playSound("flopCard");
  const std::int32_t grade = single.RealLevel();
  // Times add up from the flip: effect at 0.5 s, guide event at 1.2 s and the end at 1.5 s, after
  // which a click closes the card. The view is looked up again because the panel may be gone by
  // then.
  singleEffect_.start(kGradeEffectSeconds, [this, grade] {
    ExtractPanel* shown = m_view.get();
    plat::GameObject* anchor = shown ? shown->singleCardEffect.get() : nullptr;
    showGradeEffect(grade, anchor ? anchor->transform().position() : plat::Vector3{});
    resultOver_.start(kSingleOverSeconds, [this] { finishReveal(); });
  });
  guideShow_.start(kGuideSeconds, [] { Messenger::Broadcast(EGameEvent::E_WhenBlueMapShow); });
}

// Shows one card and schedules the next. blueprintindex is the next card to turn and bluemapindex
// the next to get its grade effect; they are apart because the effect follows its card by
// effectdelayTime. Past the last card it schedules finishReveal() and stops.
void ExtractPanel_Model::revealStep() {
  ExtractPanel* view = m_view.get();
  if (!view) return;
  // A result of two to nine reveals what it holds.
  const std::size_t cards = std::min(datas.size(), kTenCards);
  if (blueprintindex >= cards) {
    resultOver_.start(kListOverSeconds, [this] { finishReveal(); });
    return;
  }
  auto slot = ExtractBlueprintList.at(blueprintindex);
  const std::shared_ptr<Blueprint>& drawn = datas[blueprintindex];
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto ship = drawn && yard ? yard->GetShipByShipType(static_cast<std::int8_t>(drawn->type)) : nullptr;
  slot->SetBlueMap(drawn, ship.get(), true);
  SoundKit::playSound("flopCard");
  after(revealEffect_, view->effectdelayTime, [this] {
    if (bluemapindex < ExtractBlueprintList.size() && bluemapindex < datas.size() && datas[bluemapindex]) {
      auto shown = ExtractBlueprintList.at(bluemapindex);
      plat::GameObject* object = shown->itemObject.get();
      showGradeEffect(datas[bluemapindex]->RealLevel(), object ? object->transform().position() : plat::Vector3{});
    }
    ++bluemapindex;
  });
  // Advanced and flagged before the next delay: at zero delay after() calls revealStep() straight
  // from here, and it would otherwise show the same card without end.
  ++blueprintindex;
  revealWaiting_ = true;
  after(revealNext_, view->actdelayTime, [this] {
    revealWaiting_ = false;
    revealStep();
  });
}

// Zero or less runs the action inside the call, which lets the remaining cards follow in one go
// once the delays are zeroed. The cancel drops an earlier action still waiting on the same delay.
void ExtractPanel_Model::after(PendingDelay& delay, float seconds, std::function<void()> action) {
  if (seconds <= 0.0f) {
    delay.cancel();
    action();
    return;
  }
  delay.start(seconds, std::move(action));
}

// playOver is what turns the next click from hurrying to closing; the delays go back to normal
// since a hurried reveal left them at zero.
void ExtractPanel_Model::finishReveal() {
  playOver = true;
  resetDelays();
}

void ExtractPanel_Model::resetDelays() {
  if (ExtractPanel* view = m_view.get()) view->SetDelayTime(ExtractPanel::kCardSeconds, ExtractPanel::kEffectSeconds);
}

// Before playOver a click speeds up the reveal; after it a click closes the result. For a single
// card revealWaiting_ is false, so an early click does not shorten its fixed times.
void ExtractPanel_Model::NextBlueprintClick() {
  if (!playOver) {
    ExtractPanel* view = m_view.get();
    if (!view) return;
    view->SetDelayTime(0.0f, 0.0f);
    // The waiting steps are due at once.
    if (revealWaiting_) {
      // Both delays were started with the old times, so they are cancelled and their work is done
      // here: the effects still owed, then the remaining cards. With four cards turned and three
      // effects shown, the loop plays the effect of card index 3.
      revealEffect_.cancel();
      revealNext_.cancel();
      revealWaiting_ = false;
      while (bluemapindex < blueprintindex) {
        if (bluemapindex < datas.size() && datas[bluemapindex]) {
          plat::GameObject* object = ExtractBlueprintList.at(bluemapindex)->itemObject.get();
          showGradeEffect(datas[bluemapindex]->RealLevel(), object ? object->transform().position() : plat::Vector3{});
        }
        ++bluemapindex;
      }
      revealStep();
    }
    return;
  }
  hideAllEffects();
  playOver = false;
  ShowExtractBMProperty.set(false);
  ShowExtractBlueprintsProperty.set(false);
  CanClickProperty.set(false);
  Refresh();
  if (BlueprintBehaviour* boxes = boxStage()) boxes->SetDefauletValue();
  Messenger::Broadcast(EGameEvent::E_blueprint_LockView, true);
  Messenger::Broadcast(EGameEvent::E_WhenBlueMapEnd);
}

// Stops the reveal's delays so that no sound, effect or event of it comes from a hidden panel. The
// free-draw countdowns are not touched and go on running.
void ExtractPanel_Model::SetDefaultValue() {
  ShowExtractBMProperty.set(false);
  ShowExtractBlueprintsProperty.set(false);
  CanClickProperty.set(false);
  playOver = false;
  revealNext_.cancel();
  revealWaiting_ = false;
  revealEffect_.cancel();
  singleEffect_.cancel();
  resultOver_.cancel();
  guideShow_.cancel();
}

void ExtractPanel_Model::NextBox() {
  BlueprintBehaviour* boxes = boxStage();
  // The same test as the stage's turn(), made before the panel's index changes: if the stage
  // refused alone, the two would stand at different boxes. Without a stage the panel still
  // switches.
  if (boxes && (boxes->isTrun || !boxes->canExtract)) return;
  curBoxIndex(curBoxIndex() >= 3 ? 1 : curBoxIndex() + 1);
  if (boxes) boxes->TrunNextBox();
  Refresh();
}

void ExtractPanel_Model::PreBox() {
  BlueprintBehaviour* boxes = boxStage();
  if (boxes && (boxes->isTrun || !boxes->canExtract)) return;
  curBoxIndex(curBoxIndex() <= 1 ? 3 : curBoxIndex() - 1);
  if (boxes) boxes->TurnPreBox();
  Refresh();
}

void ExtractPanel_Model::ShowInfoFun() {
  ShowInfoProperty.set(true);
  ShowRedProperty.set(false);
}

void ExtractPanel_Model::CloseInfo() {
  ShowInfoProperty.set(false);
  ShowRedProperty.set(false);
}

void ExtractPanel_Model::ShowRedMapTip() {
  ShowInfoProperty.set(true);
  ShowRedProperty.set(true);
}

void ExtractPanel_Model::ShowResetPage() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::ResetRedMap);
}

void ExtractPanel_Model::RefreshRedMapResetButton() {
  const BlueMapManager* manager = BlueMapManager::Find();
  const auto& info = manager ? manager->m_restmapInfo : std::nullopt;
  if (info && info->openForever) {
    ShowRestBtnProperty.set(true);
    ResetMapTimeProperty.set(std::string());
  } else if (info && info->isOpen) {
    ShowRestBtnProperty.set(true);
    if (ExtractPanel* view = m_view.get()) view->RefreshResetTime(info->lastendTime);
  } else {
    ShowRestBtnProperty.set(false);
    ResetMapTimeProperty.set(std::string());
  }
}

// Removing first keeps a repeated call from subscribing twice, which would handle each event
// twice.
void ExtractPanel_Model::AddListener() {
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener))); };
  add(EGameEvent::E_blueprint_RefreshBoxInfo,
      Listener<std::vector<std::int32_t>>(this, "box state", [this](const std::vector<std::int32_t>& values) { Refresh(values); }));
  add(EGameEvent::E_blueprint_ShowUI, Listener<std::int32_t>(this, "box shown", [this](std::int32_t box) { ShowUI(box); }));
  add(EGameEvent::E_blueprint_ExtractSuccess,
      Listener<std::shared_ptr<const BlueMapManager::BlueprintList>>(
          this, "drawn", [this](const std::shared_ptr<const BlueMapManager::BlueprintList>& drawn) { ExtractSuccess(drawn); }));
  add(EGameEvent::E_blueprint_ShowExtractBlueprint, Listener<>(this, "show drawn", [this] { ShowExtractBlueprint(); }));
  add(EGameEvent::E_blueprint_ShowUIEffect, Listener<>(this, "draw effect", [] {
        if (UIEffectManager* effects = UIEffectManager::Instance()) effects->ShowTemporaryEffect("blueprint_extract_2", kPanelDrawEffectPoint);
      }));
  add(EGameEvent::E_REFRESH_RED_MAP_RESET_TIME, Listener<>(this, "red reset", [this] { RefreshRedMapResetButton(); }));
}

void ExtractPanel::Awake() {
  plat::GameObject& root = gameObject();
  tween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  singleCardTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "ExtractBlueprint (1)/BlueMapEquipment"));
  singleCardEffect = plat::Ref<plat::GameObject>(root.FindChild("ExtractBlueprint (1)/BlueMapEquipment/EffectAn"));
  m_model = std::make_shared<ExtractPanel_Model>(plat::Ref<ExtractPanel>(this));
  initContext(m_model);
}

// The model is shared and may outlive the panel, so its listeners are removed here as well as in
// HideMySelf().
void ExtractPanel::OnDestroy() {
  resetTick_.cancel();
  if (m_model) m_model->RemoveListener();
}

// Does nothing while canExtract is false, so the stage is not hidden under an opening box.
void ExtractPanel::back() {
  BlueprintBehaviour* boxes = BlueprintBehaviour::Instance();
  if (boxes && boxes->canExtract) boxes->HideBlueprintBox();
}

void ExtractPanel::SetDelayTime(float actTime, float effectTime) {
  actdelayTime = actTime;
  effectdelayTime = effectTime;
}

void ExtractPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  SetDelayTime(kCardSeconds, kEffectSeconds);
  m_model->AddListener();
  m_model->curBoxIndex(ExtractPanel_Model::kFirstBox);
  m_model->Refresh();
  if (plat::ui::PlayTween* forward = tween.get()) forward->Play(true);
  // Needs the listeners in place: at its first showing the stage broadcasts box 2, and ShowUI()
  // brings the panel to that box.
  if (BlueprintBehaviour* boxes = BlueprintBehaviour::Instance()) boxes->ShowBlueprintBox();
  if (BlueMapManager* manager = BlueMapManager::Find()) {
    manager->SendBlueprintExtract();
    manager->hasOperator = false;
  }
  showOrbitCamera(false);
}

void ExtractPanel::HideMySelf() {
  if (!CanHide()) return;
  hideAllEffects();
  m_model->SetDefaultValue();
  m_model->RemoveListener();
  if (BlueprintBehaviour* boxes = BlueprintBehaviour::Instance()) boxes->HideBlueprintBox();
  showOrbitCamera(true);
  resetTick_.cancel();
}

void ExtractPanel::RefreshResetTime(std::int32_t seconds) {
  resetTick_.cancel();
  if (seconds >= 0) resetTick_.start(1.0f, [this, seconds] { resetTick(seconds); });
}

// Each tick shows the time it was given and schedules the one after. From 2 the button stays; the
// tick for 1 leaves 0 and hides it; a last tick for 0 writes its text and ends the chain.
void ExtractPanel::resetTick(std::int32_t seconds) {
  m_model->ResetMapTimeProperty.set(LocalizedFormat("Time_Limite", Player::getRemainTime(seconds)));
  const std::int32_t left = seconds - 1;
  if (left <= 0) m_model->ShowRestBtnProperty.set(false);
  if (left >= 0) resetTick_.start(1.0f, [this, left] { resetTick(left); });
}
