/*
 * Drives the top status bar between its widgets and its model. Awake looks up the widgets by path,
 * creates the model and binds it. Showing the bar then refreshes the model's properties and
 * restarts the worker slider loop. Timed routines run as coroutines that write intermediate values
 * into the model, and each is started under a name that is stopped first. The instance published
 * in statusBar serves the static entry point for buying workers.
 */
#include "hub/statusbar/StatusBar_View.h"

#include <cmath>

#include "base/workers/SCVManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "hub/WidgetAnchor.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widget.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

plat::Ref<plat::GameObject> child(plat::GameObject& root, std::string_view path) {
  return plat::Ref<plat::GameObject>(root.FindChild(path));
}

// An empty object gives an empty component, so the result of child can be passed straight in
// without a check between the two.
template <class T>
plat::Ref<T> componentOf(const plat::Ref<plat::GameObject>& object) {
  return plat::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// Holds a pointer to member rather than an object, so the table can be built once and still apply
// to whichever view instance runs SetAnchors.
struct AnchorRow {
  plat::Ref<plat::GameObject> StatusBar_View::*field;
  WidgetAnchor anchor;
};

// Drops the fraction of the cell height, so 40.7 counts as 40. A missing object or grid counts as
// 0, which leaves just the row gap in the box sizes computed from it.
float cellHeight(const plat::Ref<plat::GameObject>& grid) {
  auto* g = grid ? grid->GetComponent<plat::ui::Grid>() : nullptr;
  return g ? std::trunc(g->cellHeight) : 0.0f;
}

void setHeight(const plat::Ref<plat::GameObject>& object, float height) {
  if (auto* w = object ? object->GetComponent<plat::ui::Widget>() : nullptr) w->height = static_cast<int>(height);
}

}  // namespace

// The widgets have to be found before SetAnchors, which reads layout and the three anchored
// objects. A view that wakes later replaces the shared instance.
void StatusBar_View::Awake() {
  findWidgets();
  statusBar = plat::Ref<StatusBar_View>(this);
  model = std::make_shared<StatusBar_Model>(plat::Ref<StatusBar_View>(this));
  initContext(model);
  SetAnchors();
}

// The paths must match the template's hierarchy. Metal sits in mainRes2 and crystal in mainRes1,
// the reverse of the resource types 1 and 2 that SetPos takes.
void StatusBar_View::findWidgets() {
  plat::GameObject& root = gameObject();
  layout = child(root, "Layout_Up");
  mTween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  resourceAni = plat::Ref<plat::Animator>(root.GetComponent<plat::Animator>());
  bgTop = child(root, "Layout_Up/BGTop1");
  RankTipTween = componentOf<plat::ui::PlayTween>(child(root, "Layout_Up/BGTop1/mainScreenBar/Player/Rank"));
  BuffListTween = componentOf<plat::ui::PlayTween>(child(root, "Layout_Up/sideBar/move"));
  posCrystal = child(root, "Layout_Up/BGTop1/mainScreenBar/mainRes1/PosCrystal");
  posMetal = child(root, "Layout_Up/BGTop1/mainScreenBar/mainRes2/PosMetal");
  posScv = child(root, "Layout_Up/BGTop1/mainScreenBar/SCV/ScvPos");
  quickBuy = child(root, "Layout_Up/BGTop1/QuikBuy");
  quickBuyBG = child(root, "Layout_Up/BGTop1/QuikBuy/BG");
  quickBuyGrid = child(root, "Layout_Up/BGTop1/QuikBuy/List/List");
  ScvList = child(root, "Layout_Up/BGTop1/ScvList");
  quickBuyScvBg = child(root, "Layout_Up/BGTop1/ScvList/BG");
  quickBuyScvGrid = child(root, "Layout_Up/BGTop1/ScvList/ScvPlane/List");
  expSlider = child(root, "Layout_Up/BGTop1/mainScreenBar/Player/expBar");
  playerLevel = child(root, "Layout_Up/BGTop1/mainScreenBar/Player/Level");
  metal = child(root, "Layout_Up/BGTop1/mainScreenBar/mainRes2/Metal/resIcon");
  crystal = child(root, "Layout_Up/BGTop1/mainScreenBar/mainRes1/Crystal/resIcon");
  uCoin = child(root, "Layout_Up/BGTop1/mainScreenBar/Ucoin/Icon");
  announces = child(root, "Layout_Up/Announce/RollAnnounce/List");
  playerInfo = child(root, "Layout_Up/BGTop1/mainScreenBar/Player");
  backBtn = child(root, "Layout_Up/BGTop1/backButton");
  storeBtn = child(root, "Layout_Up/BGTop1/mainScreenBar/BtnBg");
  topAnnounceObj = child(root, "Layout_Up/Announce/RollAnnounce/RollAnnounceItem");
}

void StatusBar_View::SetAnchors() {
  const auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  // Without the manager, its needSetAnchor flag or the layout, the widgets keep the placement they
  // already have.
  if (!common || !common->needSetAnchor || !layout) return;
  static const AnchorRow kRows[] = {
      {&StatusBar_View::playerInfo, {{0, 30}, {0, 430}, {1, -90}, {1, -10}}},
      {&StatusBar_View::backBtn, {{0, 30}, {0, 102}, {1, -66}, {1, -5}}},
      {&StatusBar_View::storeBtn, {{1, -87}, {1, -39}, {1, -59}, {1, -11}}},
  };
  // The anchors are worked out against the size of Layout_Up; a layout without a widget passes 0
  // by 0.
  const auto* frame = layout->GetComponent<plat::ui::Widget>();
  const float w = frame ? static_cast<float>(frame->width) : 0.0f;
  const float h = frame ? static_cast<float>(frame->height) : 0.0f;
  for (const AnchorRow& row : kRows) {
    if (const plat::Ref<plat::GameObject>& object = this->*row.field) ApplyAnchor(*object, row.anchor, w, h);
  }
}

// The model exists once Awake has run; before that there is nothing to fill, so enabling does
// nothing.
void StatusBar_View::OnEnable() {
  if (!model) return;
  startEnergyIncr();
  show({});
}

void StatusBar_View::OnDisable() { StopRefreshBuff(); }

// Ignores its arguments and may run repeatedly, since OnEnable calls it as well as outside
// callers. Every step therefore sets a state anew or restarts it.
void StatusBar_View::show(const Corvane::UI::UIArgs&) {
  if (!model) return;
  model->activeProperty.set(true);
  RefreshHeadIcon();
  model->RefreshIconBuffs();
  model->m_RefreshSCV();
  UIInterface::show({});
  const StoreViewManager* store = StoreViewManager::Find();
  model->SCVPriceProperty.set(store ? store->GetSCVPrice() : std::string());
  // The slider loop has no end of its own, so without this stop each further show would leave one
  // more loop ticking every second.
  StopRoutine("RefreshSCVSlider");
  StartRoutine("RefreshSCVSlider", RefreshSCVSlider());
  if (mTween) mTween->Play(true);
  model->OnScvChange(0, 0);
  model->initVisible();
  // The main bar and the map's bar never show together.
  if (SLGStatusBar_View* mapBar = SLGStatusBar_View::instance.get()) mapBar->hide();
  // Both flags are cleared on each show, so a block or a hidden state set earlier does not carry
  // over.
  model->BlockPurchaseProperty.set(false);
  model->HideUIProperty.set(false);
}

void StatusBar_View::hide() { UIInterface::hide(); }

void StatusBar_View::switchStatusMode(std::int32_t mode) {
  if (model) model->StatusModeProperty.set(mode);
}

void StatusBar_View::showBackButton(bool shown) {
  if (model) model->ShowBackButtonProperty.set(shown);
}

void StatusBar_View::ShowEnergy(bool shown) {
  // Energy has no visibility property of its own here; its display is switched through
  // IsSoloProperty.
  if (model) model->IsSoloProperty.set(shown);
}

void StatusBar_View::RefreshHeadIcon() {
  if (!model) return;
  const auto& p = Player::player;
  // Without a player the rank icon is looked up for honor sid 0.
  model->HonorIconProperty.set(ResourceDefine::GetRankIconWithSid(p ? p->HonorSid() : 0));
  model->HeadIconProperty.set(Player::GetMyHead());
}

void StatusBar_View::showBuyScv() {
  StatusBar_View* bar = statusBar.get();
  // The limit is tested before the purchase: with 3 workers addScv still runs, with 4 the call
  // does nothing.
  if (bar && bar->model && SCVManager::TotalCount() <= 3) bar->model->addScv();
}

// Moves a purchase box under the widget it belongs to: type 1 is metal, 2 is crystal and 11 the
// worker list. Other types leave both references empty and move nothing.
void StatusBar_View::SetPos(std::int32_t resType) {
  plat::Ref<plat::GameObject> box;
  plat::Ref<plat::GameObject> mark;
  if (resType == 1) {
    box = quickBuy;
    mark = posMetal;
  } else if (resType == 2) {
    box = quickBuy;
    mark = posCrystal;
  } else if (resType == 11) {
    box = ScvList;
    mark = posScv;
  }
  if (!box || !mark) return;
  plat::Vector3 at = box->transform().position();
  // Just x is taken from the mark; y and z stay as the box had them.
  at.x = mark->transform().position().x;
  box->transform().setPosition(at);
}

// Each row takes the truncated cell height plus a gap of 2: 3 rows of 40.5 give 3 * (40 + 2) =
// 126. A count of 0 collapses the background to 0.
void StatusBar_View::SetBGSize(std::int32_t count) {
  setHeight(quickBuyBG, static_cast<float>(count) * (cellHeight(quickBuyGrid) + 2));
}

// Works like SetBGSize but with a gap of 3, so 3 rows of 40.5 give 129.
void StatusBar_View::SetscvBgSize(std::int32_t count) {
  setHeight(quickBuyScvBg, static_cast<float>(count) * (cellHeight(quickBuyScvGrid) + 3));
}

void StatusBar_View::startEnergyIncr() {
  const auto& p = Player::player;
  if (!p || !model) return;
  if (!p->Buildings()) {
    plat::log::error("building is null");
    return;
  }
  auto it = p->Buildings()->find(Player::BLD_COMMAND_CENTER);
  // Without a command center both the percentage and centerBuilding keep their earlier values.
  if (it == p->Buildings()->end()) return;
  const float now = plat::Engine::current().time().realtimeSinceStartup();
  const float next = p->nextEnergyIncrTime;
  model->EnergyIncrPercentProperty.set(next > 0 ? now / next : 0.0f);
  centerBuilding = it->second;
}

void StatusBar_View::StartRefreshBuff() {
  StopRoutine("RefreshBuffPercent");
  StartRoutine("RefreshBuffPercent", RefreshBuffPercent());
}

void StatusBar_View::StopRefreshBuff() { StopRoutine("RefreshBuffPercent"); }

void StatusBar_View::startAddExp(std::int32_t beforeExp, std::int32_t addExp) {
  StopRoutine("AddExp");
  // The starting experience is passed twice: the first copy advances, while the last stays fixed
  // as the origin that the end of the count is measured from.
  StartRoutine("AddExp", AddExp(static_cast<float>(beforeExp), static_cast<float>(addExp), static_cast<float>(beforeExp)));
}

void StatusBar_View::startDelayTime(std::int32_t cap, std::int32_t lastCap, std::int32_t step, std::int32_t state) {
  StopRoutine("DelayTime");
  StartRoutine("DelayTime", DelayTime(cap, lastCap, step, state));
}

void StatusBar_View::startAddCapacity(std::int32_t cap, std::int32_t shown, std::int32_t step, std::int32_t state) {
  StopRoutine("AddCapacity");
  StartRoutine("AddCapacity", AddCapacity(cap, shown, step, state));
}

void StatusBar_View::playAt(const std::string& effect, const plat::Ref<plat::GameObject>& at) {
  UIEffectManager::ShowTemporaryEffectAt(effect, at.get());
}

void StatusBar_View::playLevelEffect(bool shifted) {
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects || !playerLevel) return;
  plat::Vector3 at = playerLevel->transform().position();
  // The shifted variant plays slightly to the left of the level label.
  if (shifted) at.x -= 0.03f;
  effects->ShowTemporaryEffect("Eff_EXP-Access", at);
}

void StatusBar_View::setExpBarShown(bool shown) {
  if (expSlider) expSlider->SetActive(shown);
}

void StatusBar_View::playRankTip() {
  if (RankTipTween) RankTipTween->Play(true);
}

void StatusBar_View::playBuffList() {
  if (BuffListTween) BuffListTween->Play(true);
}

// Ends by itself once no buff is active and no worker is busy, so StartRefreshBuff has to be
// called again when either begins. Null events in the map do not count as buffs.
plat::Routine StatusBar_View::RefreshBuffPercent() {
  for (;;) {
    const auto& p = Player::player;
    bool anyBuff = false;
    if (p) {
      for (const auto& [sid, event] : p->BuffActiveEvents()) anyBuff = anyBuff || event != nullptr;
    }
    if (!anyBuff && !SCVManager::IsSCVWorking()) co_return;
    model->UpdateBuffPercent();
    co_await plat::WaitForSeconds{1.0f};
  }
}

plat::Routine StatusBar_View::RefreshSCVSlider() {
  for (;;) {
    model->RefreshScvSlider();
    co_await plat::WaitForSeconds{1.0f};
  }
}

// Counts up in tenths of the gain. From 100 with a gain of 50 and a maximum of 1000 it writes 105,
// 110 and so on to 150, ten steps of 0.02 s. A gain of 0 or less writes nothing.
plat::Routine StatusBar_View::AddExp(float exp, float addExp, float temp) {
  const auto& p = Player::player;
  const float maxExp = p ? static_cast<float>(p->ExpMax()) : 0.0f;
  // Without a level's experience there is nothing to count up to.
  if (maxExp <= 0) {
    model->writeExp(p ? static_cast<float>(p->Exp()) : 0.0f, 0);
    co_return;
  }
  while (exp < temp + addExp && exp < maxExp) {
    exp += addExp / 10.0f;
    model->writeExp(exp, static_cast<std::int32_t>(maxExp));
    // The maximum was read at the start and the player may have moved to another level since, so
    // the player's current pair replaces the counted value. The loop condition then ends the
    // routine.
    if (exp >= maxExp) {
      const auto& now = Player::player;
      if (now) model->writeExp(static_cast<float>(now->Exp()), now->ExpMax());
    }
    co_await plat::WaitForSeconds{kExpStepSeconds};
  }
}

plat::Routine StatusBar_View::DelayTime(std::int32_t cap, std::int32_t lastCap, std::int32_t step, std::int32_t state) {
  co_await plat::WaitForSeconds{kDelaySeconds};
  // Goes back through the model instead of starting AddCapacity here; lastCap becomes the value
  // the count starts from.
  model->StartAddCapacity(cap, lastCap, step, state);
}

plat::Routine StatusBar_View::RefreshEnergy(std::int64_t value, float duration) {
  constexpr int kSteps = 30;
  const auto [key, suffix] = NumberTexts::GetNumberAbbreviationPair(value);
  auto shown = static_cast<std::int64_t>(static_cast<double>(key) * 0.3);
  // Whole-number steps: a key of 200 starts at 60, gains 2 a step and reads 120 after the last
  // one, before the full value is written. A key below 100 gives a step of 0.
  const std::int64_t step = shown / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    shown += step;
    if (model) model->EnergyProperty.set(std::to_string(shown) + suffix);
    co_await plat::WaitForSeconds{duration / kSteps};
  }
  if (model) model->EnergyProperty.set(NumberTexts::GetNumberAbbreviation(value));
}

plat::Routine StatusBar_View::AddCapacity(std::int32_t cap, std::int32_t shown, std::int32_t step, std::int32_t state) {
  // State 1 selects metal, any other value crystal. The amount held is read anew on every write,
  // so income during the animation shows up in the fraction.
  auto write = [this, state](float divisor) {
    const auto& p = Player::player;
    if (!p) return;
    auto& percent = state == 1 ? model->MetalPercentProperty : model->CrystalPercentProperty;
    const float held = static_cast<float>(state == 1 ? p->Metal() : p->Crystal());
    percent.set(divisor > 0 ? held / divisor : 0.0f);
  };
  // A rise of 0 or less shows the final fraction at once; a small rise steps by at least 1, so it ends.
  if (cap <= shown) {
    write(static_cast<float>(cap));
    co_return;
  }
  const std::int32_t stride = step < 1 ? 1 : step;
  // The divisor grows, so the fraction falls. With 500 held, shown 1000, cap 2000 and step 300 the
  // divisors are 1300, 1600, 1900 and 2000, ending at 0.25. Clamping to cap makes the last write
  // exact.
  while (shown < cap) {
    co_await plat::WaitForSeconds{kCapStepSeconds};
    shown = shown + stride > cap ? cap : shown + stride;
    write(static_cast<float>(shown));
  }
}

// Until another view wakes, showBuyScv then finds no bar and does nothing.
void StatusBar_View::ResetForTests() { statusBar.reset(); }
