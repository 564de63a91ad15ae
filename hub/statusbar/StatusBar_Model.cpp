/*
 * Feeds the status bar's bound properties and lists from the player's data and from game messages.
 * The constructor registers every name the panel binds to and then subscribes; from then on a
 * message leads to a handler that writes properties and, where something moves, asks the view to
 * play it. show reads the whole state once, because messages report only changes. The quick-buy
 * and worker lists reuse their entries. The view, the player and the screen manager can each be
 * absent, so handlers check for them before use.
 */
#include "hub/statusbar/StatusBar_Model.h"

#include <charconv>
#include <optional>
#include <utility>

#include "base/workers/SCVManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/ColorDefine.h"
#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/NumberTexts.h"
#include "core/tools/PlayerValues.h"
#include "hub/statusbar/StatusBar_View.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "platform/bind/ListEntries.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/CommonManager.h"
#include "player/host/Sharing.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

namespace {

std::string abbreviated(std::int64_t value) { return NumberTexts::GetNumberAbbreviation(value); }

// A fraction whose divisor of 0 or less gives 0, never NaN or infinity.

void enterStore(std::int32_t page) {
  // Without a screen manager the request is dropped; the page number travels as the screen's
  // argument.
  if (UIManager* ui = UIManager::Instance()) ui->Enter(UiTag::Store, {page});
}

}  // namespace

SCVButton::SCVButton() {
  registerProperty("CanBuy", CanBuyProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("StateIcon", StateIconProperty);
  registerProperty("StateText", StateTextProperty);
  registerProperty("StateColor", StateColorProperty);
  registerProperty("isUpdating", isUpdatingProperty);
}

// Turns the slot into one without job data: a free worker, a busy one whose job isn't listed, or
// the END entry. Dropping m_data makes RefreshPercent and GoToWorking do nothing, which matters
// because a slot may have shown a job before.
void SCVButton::Refresh(SCVEventType k) {
  kind = k;
  m_scvKey.clear();
  m_data.reset();
  isUpdatingProperty.set(GetIsUpgrading(k));
  // A JOB slot has no job to describe here, so its text stays empty.
  StateTextProperty.set(k == JOB ? std::string() : SCVManager::GetStateText(false, static_cast<::SCVEventType>(k), nullptr));
  StateIconProperty.set(GetStateIcon(k));
  PercentProperty.set(0.0f);
  CanBuyProperty.set(k == END);
}

// Shows a running job; a null job falls back to a free slot. The percentage and time aren't
// written here but by RefreshPercent, which the list calls through RefreshScvSlider.
void SCVButton::Refresh(const std::shared_ptr<ScvData>& job) {
  if (!job) return Refresh(FREE);
  m_data = job;
  kind = JOB;
  m_scvKey = SCVManager::GetEventKey(job->m_type, job->m_parm1, job->m_parm2, job->m_parm3);
  StateColorProperty.set("ffffff");
  StateTextProperty.set(SCVManager::GetStateText(false, job->m_type, job.get()));
  const auto type = static_cast<std::int32_t>(job->m_type);
  StateIconProperty.set(GetStateIcon(type));
  isUpdatingProperty.set(GetIsUpgrading(type));
  CanBuyProperty.set(false);
}

// Every call is counted, also one that changes nothing. A job that is over keeps the last values
// shown until the slot is refilled.
void SCVButton::RefreshPercent() {
  ++percentRefreshes;
  if (!m_data || !m_data->m_event || m_data->m_event->isOver()) return;
  PercentProperty.set(m_data->m_event->getPercent());
  const float left = m_data->m_event->RemainTime();
  // Under one second the text is blank. Longer times are cut to whole seconds, so 59.8 shows as
  // 59.
  TimeProperty.set(left < 1.0f ? std::string() : Player::getRemainTime(static_cast<std::int32_t>(left)));
}

void SCVButton::SCVClick() {
  if (kind == END) StatusBar_Model::ToStoreCoin();
}

// Jumps to the place where the slot's job runs, after checking that its object still exists. The
// link is split at colons, and the job type decides which piece holds the uid. In a link such as
// "page:7:12", piece 1 is 7 and piece 2 is 12.
void SCVButton::GoToWorking() {
  if (!m_data) return;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto at = m_data->m_jumpLink.find(':', start);
    // The last piece runs to the end of the link, and a link without a colon gives a single piece,
    // so pieces is never empty.
    pieces.push_back(m_data->m_jumpLink.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  // A link piece that is no number names no object.
  const auto number = [&pieces](std::size_t i) -> std::optional<std::int32_t> {
    if (i >= pieces.size()) return std::nullopt;
    std::int32_t value = 0;
    const auto& text = pieces[i];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be a number: "12" passes, while "12a", an empty piece and a value too
    // large for 32 bits are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  };
  // Job types without a case below have nothing to look up and jump straight away.
  bool present = true;
  switch (m_data->m_type) {
    case ::SCVEventType::REFINEBUILDING_UP: {
      const auto uid = number(1);
      present = uid && Player::player && Player::player->getColonizeStationByUID(*uid);
      break;
    }
    case ::SCVEventType::TURRET_UP:
    case ::SCVEventType::GUARD_UP: {
      const auto uid = number(2);
      // Without the unitOwned hook any readable uid is accepted; with it, the hook decides.
      present = uid && (!unitOwned || unitOwned(m_data->m_type, *uid));
      break;
    }
    default: break;
  }
  if (!present) {
    Corvane::UI::UITopManager::popWarning("Jump_tips");
    return;
  }
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->JumpToOtherPage(m_data->m_jumpLink, true);
}

// Takes a plain number because it serves both slot kinds and job types; the job types 1 to 7 share
// one icon. Unknown values give an empty name.
std::string SCVButton::GetStateIcon(std::int32_t k) {
  if (k == FREE) return "IC_time_02";
  if (k >= 1 && k <= 7) return "IC_JPupgrading";
  if (k == END) return "IC_upgrade03";
  return {};
}
StatusBar_Model::StatusBar_Model(plat::Ref<StatusBar_View> view) : m_view(std::move(view)) {
  struct Named {
    const char* name;
    plat::bind::PropertyBase* property;
  };
  // The strings are the names the panel binds to, so renaming one here cuts its binding without a
  // compile error.
  const Named properties[] = {
      {"active", &activeProperty}, {"StatusMode", &StatusModeProperty}, {"playerMoney", &playerMoneyProperty},
      {"Metal", &MetalProperty}, {"Crystal", &CrystalProperty}, {"MetalPercent", &MetalPercentProperty},
      {"CrystalPercent", &CrystalPercentProperty}, {"MetalState", &MetalStateProperty},
      {"CrystalState", &CrystalStateProperty}, {"BlockPurchase", &BlockPurchaseProperty},
      {"IsQuickBuy", &IsQuickBuyProperty}, {"HasNewGoods", &HasNewGoodsProperty}, {"PlayerName", &PlayerNameProperty},
      {"PlayerLevel", &PlayerLevelProperty}, {"ExpPercent", &ExpPercentProperty}, {"ExpCount", &ExpCountProperty},
      {"HeadIcon", &HeadIconProperty}, {"HonorIcon", &HonorIconProperty}, {"ShowHonorIcon", &ShowHonorIconProperty},
      {"HonorPercent", &HonorPercentProperty}, {"HonorValue", &HonorValueProperty}, {"ExpRatio", &ExpRatioProperty},
      {"RankChange", &RankChangeProperty}, {"RankTitle", &RankTitleProperty}, {"RankTip", &RankTipProperty},
      {"RankNumber", &RankNumberProperty}, {"RankColor", &RankColorProperty}, {"RankUp", &RankUpProperty},
      {"Title", &TitleProperty}, {"SCV", &SCVProperty}, {"IsShowScv", &IsShowScvProperty},
      {"IsSaleSCV", &IsSaleSCVProperty}, {"SCVPrice", &SCVPriceProperty}, {"IsShowBuff", &IsShowBuffProperty},
      {"ShowBackButton", &ShowBackButtonProperty}, {"ShowAnnounce", &ShowAnnounceProperty},
      {"ShowSystemAnnounce", &ShowSystemAnnounceProperty}, {"ShowPlayerAnnounce", &ShowPlayerAnnounceProperty},
      {"HideMsgBox", &HideMsgBoxProperty}, {"HideUI", &HideUIProperty}, {"Ping", &PingProperty},
      {"PingColor", &PingColorProperty}, {"IsSolo", &IsSoloProperty}, {"EnergyCount", &EnergyCountProperty},
      {"EnergyIncrPercent", &EnergyIncrPercentProperty}, {"Energy", &EnergyProperty}, {"Word", &WordProperty},
      {"EnergyPercent", &EnergyPercentProperty},
  };
  for (const Named& n : properties) registerProperty(n.name, *n.property);
  registerCollection("quickList", quickList);
  registerCollection("scvList", scvList);
  registerCollection("BuffList", BuffList);
  registerCollection("BuffIconList", BuffIconList);
  struct Command {
    const char* name;
    void (StatusBar_Model::*run)();
  };
  static constexpr Command kCommands[] = {
      {"BuyResCrystal", &StatusBar_Model::BuyResCrystal}, {"BuyResMetal", &StatusBar_Model::BuyResMetal},
      {"BuyResEnergy", &StatusBar_Model::BuyResEnergy},   {"openStore", &StatusBar_Model::openStore},
      {"OpenResStore", &StatusBar_Model::OpenResStore},   {"CloseQuikBuy", &StatusBar_Model::CloseQuikBuy},
      {"ShowRank", &StatusBar_Model::ShowRank},           {"CreatePlayerInfo", &StatusBar_Model::CreatePlayerInfo},
      {"ShowBuff", &StatusBar_Model::ShowBuff},           {"HideBuff", &StatusBar_Model::HideBuff},
      {"ShowScv", &StatusBar_Model::ShowScv},             {"CloseScv", &StatusBar_Model::CloseScv},
      {"addScv", &StatusBar_Model::addScv},               {"back", &StatusBar_Model::back},
  };
  // The member pointer is copied into the lambda, so each command keeps calling its own method on
  // this model.
  for (const Command& c : kCommands) registerCommand(c.name, [this, run = c.run] { (this->*run)(); });
  // Stands in until HandleHonorLevelChange reads the real value from a rank row.
  nextLevelScore = 200;
  StatusModeProperty.set(0);
  activeProperty.set(true);
  m_RefreshSCV();
  HeadIconProperty.set(Player::GetMyHead());
  // Comes last, so no message reaches a handler before the names are registered and the defaults
  // set.
  listen();
}

// The handlers capture this. Clearing the subscriptions here, in the destructor's body, happens
// before any member is destroyed.
StatusBar_Model::~StatusBar_Model() { listeners_.clear(); }

// Collects every subscription in listeners_, whose lifetime ends with the model. Some events have
// two listeners with separate duties, told apart by their names.
void StatusBar_Model::listen() {
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  using B = std::shared_ptr<Building>;
  using L0 = Listener<>;
  const auto& p = Player::player;
  const bool metalStore = p && p->Buildings() && p->Buildings()->count(Player::BLD_METAL_STORE) != 0;
  // ShowCommon reveals a resource when its first store is built. Whether it listens is decided
  // once, here: it is skipped when the player already has a metal store at this point.
  if (!metalStore) on(EGameEvent::E_BuildOver, Listener<B>(this, "ShowCommon", [this](const B& b) { ShowCommon(b); }));
  on(EGameEvent::E_coinChange, Listener<std::int32_t>(this, "mineChange", [this](std::int32_t v) { mineChange(v); }));
  on(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "crystalChange", [this](std::int32_t v) { crystalChange(v); }));
  on(EGameEvent::E_Player_Metal_Change, Listener<std::int32_t>(this, "metalChange", [this](std::int32_t v) { metalChange(v); }));
  on(EGameEvent::E_expChange, Listener<std::int32_t>(this, "HandleExpChange", [this](std::int32_t v) { HandleExpChange(v); }));
  on(EGameEvent::E_levelChange, Listener<std::int32_t>(this, "HandleLevelChange", [this](std::int32_t v) { HandleLevelChange(v); }));
  on(EGameEvent::E_scoreChange, Listener<std::int32_t>(this, "HandleScoreChange", [this](std::int32_t v) { HandleScoreChange(v); }));
  on(EGameEvent::E_honorLevelChange,
     Listener<std::int16_t>(this, "HandleHonorLevelChange", [this](std::int16_t v) { HandleHonorLevelChange(v); }));
  on(EGameEvent::E_BuffActiveEventsChange, L0(this, "OnBuffChange", [this] { OnBuffChange(); }));
  on(EGameEvent::E_gearChange, L0(this, "OnGearChange", [this] { OnGearChange(); }));
  // The second listener for this event: it recalculates the fill levels, while ShowCommon handles
  // visibility.
  on(EGameEvent::E_BuildOver, Listener<B>(this, "HandleBuildOverEvent", [this](const B& b) { HandleBuildOverEvent(b); }));
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "HandleUISwitchEvent", [this](UiTag t) { HandleUISwitchEvent(t); }));
  on(EGameEvent::E_SCVChange,
     Listener<std::int32_t, std::int32_t>(this, "OnScvChange", [this](std::int32_t f, std::int32_t t) { OnScvChange(f, t); }));
  on(EGameEvent::E_SCVPriceChange,
     Listener<std::string>(this, "OnSCVPriceChange", [this](const std::string& s) { OnSCVPriceChange(s); }));
  // Updates the count text and the buff displays; OnScvChange, on the same event, rebuilds the
  // worker slots.
  on(EGameEvent::E_SCVChange, Listener<std::int32_t, std::int32_t>(this, "HandleScvStateChange", [this](std::int32_t f, std::int32_t t) {
       HandleScvStateChange(f, t);
     }));
  on(EGameEvent::E_STORE_RES_RSP, Listener<PlayerResType>(this, "OnBuyResSuccess", [this](PlayerResType t) { OnBuyResSuccess(t); }));
  on(EGameEvent::E_Play_Building_Effect,
     Listener<B>(this, "Metal_Crystal_Play_Tween", [this](const B& b) { Metal_Crystal_Play_Tween(b); }));
  on(EGameEvent::E_ExpBar_Add, Listener<std::int32_t, std::int32_t, std::int32_t>(
                                   this, "ExpBar_Add", [this](std::int32_t b, std::int32_t a, std::int32_t l) { ExpBar_Add(b, a, l); }));
  on(EGameEvent::E_LevelChangeEffect, L0(this, "LevelChangeEffect", [this] { LevelChangeEffect(); }));
  on(EGameEvent::E_Arrive, Listener<std::string>(this, "Arrive", [this](const std::string& n) { Arrive(n); }));
  on(EGameEvent::E_ShowUI, Listener<UiTag>(this, "ShowMain", [this](UiTag t) { ShowMain(t); }));
  on(EGameEvent::E_HideUI, Listener<UiTag>(this, "HideMain", [this](UiTag t) { HideMain(t); }));
  on(EGameEvent::E_STORE_BUFF_RSP, Listener<bool>(this, "STORE_BUFF_RSP", [this](bool s) { STORE_BUFF_RSP(s); }));
  on(EGameEvent::E_RankIndex, Listener<std::int32_t>(this, "RankIndex", [this](std::int32_t r) { RankIndex(r); }));
  on(EGameEvent::E_GetAnnounce_RSP, L0(this, "GetAnnounce", [this] { ShowTopAnnounce(); }));
  on(EGameEvent::E_SHIP_DEPLOYMENT, Listener<bool>(this, "SHIP_DEPLOYMENT", [this](bool f) { BlockPurchaseProperty.set(f); }));
  on(EGameEvent::E_REFRESH_SCV_EVENT, L0(this, "REFRESH_SCV_EVENT", [this] { REFRESH_SCV_EVENT(); }));
  on(EGameEvent::E_Choose_Store, Listener<bool>(this, "Choose_Store", [this](bool f) { Choose_Store(f); }));
  on(EGameEvent::E_SOLO_ENERGY_CHANGE,
     Listener<std::int32_t>(this, "RefreshSoloEnergy", [this](std::int32_t e) { RefreshSoloEnergy(e); }));
  on(EGameEvent::E_WhenMainJoinAndReady, L0(this, "WhenMainJoinAndReady", [this] { WhenMainJoinAndReady(); }));
  // The end of one announcement runs the same check as the arrival of new ones.
  on(EGameEvent::E_Top_Announce_Over, L0(this, "GetAnnounceOver", [this] { ShowTopAnnounce(); }));
  on(EGameEvent::E_ScreenShoot_Suc, Listener<Screenshot>(this, "ScreenShoot_Suc", [this](const Screenshot&) { ScreenShoot_Suc(); }));
  on(EGameEvent::E_Onclick_Share, L0(this, "Onclick_Share", [this] { Onclick_Share(); }));
  on(EGameEvent::E_RefreshPing, L0(this, "RefreshPing", [this] { RefreshPing(); }));
}

void StatusBar_Model::show(const Corvane::UI::UIArgs&) {
  activeProperty.set(true);
  const auto& p = Player::player;
  // Without a player the bar becomes active but keeps its earlier texts.
  if (!p) return;
  playerMoneyProperty.set(abbreviated(p->Coin()));
  MetalProperty.set(abbreviated(p->Metal()));
  CrystalProperty.set(abbreviated(p->Crystal()));
  PlayerNameProperty.set(p->roleName);
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  // Both the level text and the experience needed come from the table row. If it is missing, the
  // bar is emptied and the two texts stay as they were.
  if (auto row = t ? t->playerLevelSample.get(p->LevelSid()) : nullptr) {
    PlayerLevelProperty.set(plat::text::Format("LV- {0}", row->level));
    ExpPercentProperty.set(BarFraction(static_cast<float>(p->Exp()), static_cast<float>(row->needExp)));
    ExpCountProperty.set(plat::text::Format("{0}:{1}/{2}", "Exp", p->Exp(), row->needExp));
  } else {
    ExpPercentProperty.set(0);
  }
  RefreshCrystal();
  RefreshMetal();
  // Sets nextLevelScore for the score. The call below repeats the score part because an unknown
  // rank returns before reaching it.
  HandleHonorLevelChange(p->HonorSid());
  HandleScoreChange(p->Score());
  HandleScvStateChange(SCVManager::AvaliableCount(), SCVManager::TotalCount());
}

void StatusBar_Model::hide() { activeProperty.set(false); }

// ---- resources ----

void StatusBar_Model::mineChange(std::int32_t coin) { playerMoneyProperty.set(abbreviated(coin)); }

void StatusBar_Model::metalChange(std::int32_t metal) {
  MetalProperty.set(abbreviated(metal));
  RefreshMetal();
}

void StatusBar_Model::crystalChange(std::int32_t crystal) {
  CrystalProperty.set(abbreviated(crystal));
  RefreshCrystal();
}

void StatusBar_Model::RefreshMetal() {
  const auto& p = Player::player;
  const std::int32_t cap = p ? p->getMetalCap() : 0;
  // The test for a capacity below 1 avoids a division by 0 and also covers the missing player,
  // whose capacity is taken as 0, so p isn't read then. 500 of 2000 gives 0.25; the result isn't
  // limited to 1.
  MetalPercentProperty.set(cap < 1 ? 0.0f : static_cast<float>(p->Metal()) / static_cast<float>(cap));
}

void StatusBar_Model::RefreshCrystal() {
  const auto& p = Player::player;
  const std::int32_t cap = p ? p->getCrystalCap() : 0;
  CrystalPercentProperty.set(cap < 1 ? 0.0f : static_cast<float>(p->Crystal()) / static_cast<float>(cap));
}

void StatusBar_Model::initVisible() {
  const auto& p = Player::player;
  if (!p || !p->Buildings()) return;
  // A resource's display depends on owning its store, whatever that store's level. Without
  // building data both flags keep their values.
  CrystalStateProperty.set(p->Buildings()->count(Player::BLD_CRYSTAL_STORE) != 0);
  MetalStateProperty.set(p->Buildings()->count(Player::BLD_METAL_STORE) != 0);
}

void StatusBar_Model::ShowCommon(const std::shared_ptr<Building>& building) {
  auto store = std::dynamic_pointer_cast<StoreBuilding>(building);
  // Level 1 means the store has just been built; later upgrades finish with the same event and
  // must not play the reveal again.
  if (!store || store->level != 1) return;
  if (store->type == Player::BLD_CRYSTAL_STORE) {
    CrystalStateProperty.set(true);
    if (m_view) m_view->playAt("UI_Eff_ resource-blue", m_view->crystal);
  } else if (store->type == Player::BLD_METAL_STORE) {
    MetalStateProperty.set(true);
    if (m_view) m_view->playAt("UI_Eff_ resource-yellow", m_view->metal);
  }
}

void StatusBar_Model::HandleBuildOverEvent(const std::shared_ptr<Building>& building) {
  if (!building) return;
  if (std::dynamic_pointer_cast<CenterBuilding>(building)) {
    // The energy display is started only while the view has no centre building yet.
    if (m_view && !m_view->centerBuilding) m_view->startEnergyIncr();
    RefreshMetal();
    RefreshCrystal();
  }
  if (std::dynamic_pointer_cast<StoreBuilding>(building)) {
    if (building->type == Player::BLD_CRYSTAL_STORE) RefreshCrystal();
    if (building->type == Player::BLD_METAL_STORE) RefreshMetal();
  }
}

void StatusBar_Model::Metal_Crystal_Play_Tween(const std::shared_ptr<Building>& building) {
  const auto& p = Player::player;
  if (!building || !p || !m_view) return;
  // The last argument below is 2 for crystal and 1 for metal, the same numbers the quick-buy list
  // uses. Other building types return before anything plays.
  const bool crystal = building->type == Player::BLD_CRYSTAL_STORE;
  if (!crystal && building->type != Player::BLD_METAL_STORE) return;
  if (crystal) {
    Metal_Cyrstal_Show("UI_Eff_ resource-blue", m_view->crystal, "crystalCap", p->getCrystalCap(), 2);
  } else {
    Metal_Cyrstal_Show("UI_Eff_ resource-yellow", m_view->metal, "metalCap", p->getMetalCap(), 1);
  }
}

// Plays the gain of a store's capacity. The name serves twice, as the view's animation trigger and
// as the key under which the last shown capacity is saved.
void StatusBar_Model::Metal_Cyrstal_Show(const std::string& effect, const plat::Ref<plat::GameObject>& position,
                                         const std::string& name, std::int32_t cap, std::int32_t state) {
  if (!m_view) return;
  m_view->playAt(effect, position);
  m_view->fireTrigger(name);
  // Must be read before SetInt overwrites it, or old and new capacity would be equal and there
  // would be nothing to count up.
  const std::int32_t lastCap = PlayerValues::GetInt(name);
  PlayerValues::SetInt(name, cap);
  m_view->startDelayTime(cap, lastCap, (cap - lastCap) / kCapSteps, state);
}

void StatusBar_Model::StartAddCapacity(std::int32_t cap, std::int32_t lastCap, std::int32_t step, std::int32_t state) {
  if (m_view) m_view->startAddCapacity(cap, lastCap, step, state);
}

// Plays the hit effect where a flying resource lands. Names are compared exactly, unusual
// spellings included, and unknown names are ignored.
void StatusBar_Model::Arrive(const std::string& effectName) {
  if (!m_view) return;
  if (effectName == "Eff_Fly_bule") m_view->playAt("UI_Eff_hit_blue", m_view->crystal);
  if (effectName == "Eff_Fly_yellow") m_view->playAt("UI_Eff_hit_yellow", m_view->metal);
  if (effectName == "Eff_Fly_violet") m_view->playAt("UI_Eff_hit_viole", m_view->uCoin);
}

// ---- quick-buy and store ----

void StatusBar_Model::BuyResCrystal() {
  HideBuff();
  // The number 2 selects both the panel position and the resource; BuyResMetal uses 1 for both.
  if (m_view) m_view->SetPos(2);
  ShowQuickBuy(2);
}

void StatusBar_Model::BuyResMetal() {
  HideBuff();
  if (m_view) m_view->SetPos(1);
  ShowQuickBuy(1);
}

void StatusBar_Model::ShowQuickBuy(std::int32_t resType) {
  // Remembered so that OnBuyResSuccess can rebuild the list for the same resource after a
  // purchase.
  m_curBuyResType = resType;
  IsQuickBuyProperty.set(true);
  RefreshQuickBuy(resType);
}

// Refills the entry at this place or appends a new one at the end. Callers must count up from 0
// without gaps, since a place beyond the end is still filled by appending. The callback is set on
// creation only, so reused entries keep theirs.
void StatusBar_Model::AddQuickButton(std::size_t at, QuikBuyButton::QuickGetType type, std::shared_ptr<Goods> item,
                                     const std::string& heading) {
  if (at < quickList.size()) {
    quickList.at(at)->Refresh(type, std::move(item), heading);
    return;
  }
  quickList.add(std::make_shared<QuikBuyButton>(
      type, [this](QuikBuyButton& entry) { QuickBuyCallback(entry); }, std::move(item), heading));
}

void StatusBar_Model::RefreshQuickBuy(std::int32_t resType) {
  std::size_t i = 0;
  const StoreViewManager* store = StoreViewManager::Find();
  const auto goods = store ? store->GetAvaliableRes(resType) : StoreViewManager::GoodsList{};
  // With two goods the list has 6 rows: a heading, the two goods, the second heading and two
  // shortcuts. With no goods, or no store, the first heading goes too and 3 rows remain.
  if (!goods.empty()) {
    AddQuickButton(i++, QuikBuyButton::NONE, nullptr, localizedKey("Buy"));
    for (const auto& g : goods) AddQuickButton(i++, QuikBuyButton::BUY, g, {});
  }
  AddQuickButton(i++, QuikBuyButton::NONE, nullptr, localizedKey("other_way_to_get"));
  AddQuickButton(i++, QuikBuyButton::PLANET, nullptr, {});
  AddQuickButton(i++, QuikBuyButton::PVE, nullptr, {});
  // Drops rows left from a longer list, so the background size below matches what is shown.
  TrimTo(quickList, i);
  if (m_view) m_view->SetBGSize(static_cast<std::int32_t>(i));
}

void StatusBar_Model::QuickBuyCallback(const QuikBuyButton& entry) {
  // Only the shortcuts that leave the screen close the list; after a buy click it stays open for
  // another purchase.
  if (entry.m_type == QuikBuyButton::PVE || entry.m_type == QuikBuyButton::PLANET) CloseQuikBuy();
}

void StatusBar_Model::CloseQuikBuy() {
  quickList.clear();
  IsQuickBuyProperty.set(false);
}

void StatusBar_Model::OnBuyResSuccess(PlayerResType type) {
  // Purchases made elsewhere also arrive here and must not fill a closed list.
  if (!IsQuickBuyProperty.get()) return;
  const auto& p = Player::player;
  // The resource just bought decides whether to close; if it isn't full, the list is rebuilt,
  // because the offers may depend on the room left.
  if (p && p->IsResFull(type)) {
    IsQuickBuyProperty.set(false);
    return;
  }
  RefreshQuickBuy(m_curBuyResType);
}

void StatusBar_Model::openStore() {
  HideBuff();
  enterStore(kStoreCoin);
}

void StatusBar_Model::OpenResStore() {
  HideBuff();
  enterStore(kStoreRes);
}

// Offers to buy missing resources with coins. The price depends on the sum alone: 100 crystal and
// 50 metal are priced as 150. What confirming does is chosen now, from the coins held at this
// moment: with too few it opens the store, otherwise it sends the purchase.
void StatusBar_Model::popCoinBuyRes(std::int32_t needCrystal, std::int32_t needMetal) {
  const std::int32_t price = GameContents::getResCost(needCrystal + needMetal);
  const std::string message = plat::text::Format(localizedKey("Statusbar_coinBuyRes"), price);
  const auto& p = Player::player;
  std::function<void()> confirm;
  if (!p || p->Coin() < price) {
    confirm = [] { enterStore(kStoreRes); };
  } else {
    confirm = [needCrystal, needMetal] {
      // The player is looked up again because the dialog may stay open while the stocks change;
      // the capacity checks therefore belong here, not before the dialog.
      const auto& held = Player::player;
      if (!held) return;
      // Added in 64 bits so that a large request can't overflow and slip under the cap. With 900
      // held and a cap of 1000, 100 more just fits and 101 is refused.
      if (needCrystal > 0 && static_cast<std::int64_t>(held->Crystal()) + needCrystal > held->getCrystalCap()) {
        Corvane::UI::UITopManager::popWarning("CrystalFull_over");
        return;
      }
      // A need of 0 skips the check, so full metal doesn't block a purchase of crystal alone.
      if (needMetal > 0 && static_cast<std::int64_t>(held->Metal()) + needMetal > held->getMetalCap()) {
        Corvane::UI::UITopManager::popWarning("MetalFull_over");
        return;
      }
      SendGameRequest(3018, 14, true, [needCrystal, needMetal](Corvane::Net::ByteBuffer& b) {
        // Crystal goes first, then metal; the receiver reads plain integers by position, so the
        // order is part of the message.
        b.writeInt(needCrystal);
        b.writeInt(needMetal);
      });
    };
  }
  Corvane::UI::UITopManager::popDialog(message, {}, std::move(confirm), true, false);
}

void StatusBar_Model::ToStoreCoin() {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->currentTag == UiTag::Store) {
    // Already in the store, only the page changes instead of entering the screen again. With no
    // page switch set, just the panels below close.
    if (const auto& page = StoreViewManager::switchStore) page(kStoreCoin, false);
  } else {
    enterStore(kStoreCoin);
  }
  IsShowScvProperty.set(false);
  IsQuickBuyProperty.set(false);
}

void StatusBar_Model::ToStoreOther() {
  // Unlike ToStoreCoin it enters the store even from within it; the worker dialog's confirm button
  // leads here.
  enterStore(kStoreCoin);
  IsShowScvProperty.set(false);
}

CORVANE_HOOK_SLOT("SCVButton", unitOwned, SCVButton::unitOwned);
