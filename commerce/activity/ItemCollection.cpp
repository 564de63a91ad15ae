/*
 * Runs a reward page on which a chest falls, opens and reveals what it held. Showing the page
 * subscribes to the compensation answer, resets the model from the arguments and starts the drop
 * together with a timeout; whichever reports first runs the landing step, which picks the rewards
 * by page type. The compensation page lists its cells on landing and opens the chest once a claim
 * succeeds, while the other two open the chest first and list from that callback. Closing ends the
 * subscription and invalidates the drop before the page's object is destroyed.
 */
#include "commerce/activity/ItemCollection.h"

#include <utility>

#include <fmt/format.h>

#include "commerce/activity/PanelParts.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "core/EGameEvent.h"
#include "core/WiringInventory.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "strategy/campaign/StarMapManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UITopManager.h"

namespace {

// An argument's text form read as a decimal integer; 0 (with a warning) when it is none.
std::int32_t amountAt(const Corvane::UI::UIArgs& args, std::size_t index) {
  // An argument left out altogether is also 0, but without the warning.
  if (index >= args.size()) return 0;
  const std::optional<std::string> text = Corvane::UI::ArgText(args[index]);
  const auto value = text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
  if (!value) plat::log::warning(fmt::format("item collection: argument {} is not an integer; 0 is shown", index));
  return value.value_or(0);
}

}  // namespace

ItemCollection_Model::ItemCollection_Model(plat::Ref<ItemCollection_View> view) : m_view(std::move(view)) {
  registerProperty("IsShowExit", IsShowExitProperty);
  registerProperty("Received", ReceivedProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("BtnLable", BtnLableProperty);
  registerCollection("ArcitleList", ArcitleList);
  registerCommand("Receive", [this] { Receive(); });
  registerCommand("ExitPage", [this] { ExitPage(); });
}

void ItemCollection_Model::AddListener() {
  // The view pairs this with RemoveListener(): subscribed in show(), released in hide().
  listener_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ResourceCompensation_RSP,
      Listener<bool>(this, "ResourceCompensation_RSP", [this](bool success) { ResourceCompensation_RSP(success); })));
}

void ItemCollection_Model::ShowPage(const Corvane::UI::UIArgs& args) {
  isClisk = false;
  ReceivedProperty.set(false);
  pageType = amountAt(args, 0);
  // Cleared for every page type, so values of an earlier call cannot reach a page that takes no
  // amounts.
  argTitle_.clear();
  amount1_ = amount2_ = 0;
  if (pageType == Type_Compensatione) {
    amount1_ = amountAt(args, 1);
    amount2_ = amountAt(args, 2);
  } else if (pageType == Type_ShareSuc) {
    argTitle_ = args.size() > 1 ? Corvane::UI::ArgText(args[1]).value_or(std::string()) : std::string();
    amount2_ = amountAt(args, 2);
  }
  RefreshTitle();
  ArcitleList.clear();
  // The landing step runs once per drop: from the stage, or after the wait when the stage never says.
  const std::uint64_t drop = ++drop_;
  // Must be false before the wait and the drop start, because both callbacks test it.
  landed_ = false;
  // Example of the count: if drop 4 is followed by drop 5, a late callback of drop 4 finds drop_
  // at 5 and returns, so it adds nothing to the newer list.
  landingWait_.start(kLandingWait, [this, drop] {
    if (drop != drop_ || landed_) return;
    plat::log::info("item collection: the chest did not land in time; its rewards are listed");
    onLanded();
  });
  const bool falling = panel_parts::dropChest(*this, kChest, [this, drop] {
    if (drop == drop_ && !landed_) onLanded();
  });
  // With no chest falling there is no landing to wait for, so the step runs at once and cancels
  // the timeout.
  if (!falling) onLanded();
}

// Raising the count turns away callbacks that hold the old number, and landed_ stops them a second
// time. hide() calls this before it empties the list, so a late landing cannot refill it.
void ItemCollection_Model::ForgetDrop() {
  ++drop_;
  landed_ = true;
  landingWait_.cancel();
}

void ItemCollection_Model::RefreshTitle() {
  using plat::ui::Localization;
  switch (pageType) {
    case Type_Compensatione:
      TitleProperty.set(Localization::Get("FederalAid"));
      BtnLableProperty.set(Localization::Get("MainScreen_get"));
      // Leaving without claiming is possible on this page; on the other two, Receive() itself
      // closes the page.
      IsShowExitProperty.set(true);
      break;
    case Type_ColonizlOutput: {
      IsShowExitProperty.set(false);
      BtnLableProperty.set(Localization::Get("Login_submit"));
      const StarMapManager* starMap = StarMapManager::Find();
      // The title shows whole hours: 9000 seconds give 2, and anything below 3600, or no colony
      // output at all, gives 0.
      const std::int32_t seconds =
          starMap && starMap->colonialOutPut ? starMap->colonialOutPut->m_timer : 0;
      TitleProperty.set(FormatOrText(Localization::Get("Customs_Output_Prompt"), seconds / 3600));
      break;
    }
    case Type_ShareSuc:
      IsShowExitProperty.set(false);
      BtnLableProperty.set(Localization::Get("Login_submit"));
      TitleProperty.set(argTitle_);
      break;
    default: break;
  }
}

// Reached from the stage's callback, from the timeout, or directly when nothing falls. Setting the
// flag and cancelling the wait first keeps the rewards from being listed twice.
void ItemCollection_Model::onLanded() {
  landed_ = true;
  landingWait_.cancel();
  switch (pageType) {
    case Type_Compensatione:
      if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->SetBoxDisable();
      // Both cells are added even for an amount of 0, since flyResources() later starts its
      // effects from them. The chest is not opened here; that waits for a successful answer.
      add(ArcitleItem::TYPE_METAL, amount1_);
      add(ArcitleItem::TYPE_CRYTAL, amount2_);
      break;
    case Type_ColonizlOutput: panel_parts::openChest(*this, [this] { listColonyOutput(); }); break;
    case Type_ShareSuc:
      panel_parts::openChest(*this, [this] {
        if (amount2_ > 0) add(ArcitleItem::TYPE_COIN, amount2_);
      });
      break;
    default: break;
  }
}

// Reads the output when the chest opens, not when the page does. If the manager or its output is
// missing by then, the list stays empty.
void ItemCollection_Model::listColonyOutput() {
  const StarMapManager* starMap = StarMapManager::Find();
  if (!starMap || !starMap->colonialOutPut) return;
  const ColonialOutPut& output = *starMap->colonialOutPut;
  if (output.metalCount != 0) add(ArcitleItem::TYPE_METAL, output.metalCount);
  if (output.crystalCount != 0) add(ArcitleItem::TYPE_CRYTAL, output.crystalCount);
  for (const auto& prop : output.m_props) {
    // Null entries are skipped, but a material with number 0 still gets a cell, unlike metal and
    // crystal above.
    if (prop) add(ArcitleItem::TYPE_MATERIAL, prop->number(), prop.get());
  }
}

void ItemCollection_Model::add(std::int32_t type, std::int32_t amount, const Props* prop) {
  ArcitleList.add(std::make_shared<ArcitleItem>(type, amount, prop));
}

void ItemCollection_Model::Receive() {
  if (pageType == Type_ColonizlOutput || pageType == Type_ShareSuc) {
    ReceivedProperty.set(true);
    ExitPage();
    return;
  }
  // Only the compensation page claims.
  if (pageType != Type_Compensatione || isClisk) return;
  // Blocks further taps while a claim is out. The two storage checks below reset it, so the player
  // can try again after making room.
  isClisk = true;
  const Player* player = Player::player.get();
  // Refuses only when the store is already at its cap: with a cap of 5000, an amount of 4999
  // passes however large the claim is. Crystal is tested first, so with both stores full just its
  // warning appears.
  if (player && player->Crystal() >= player->getCrystalCap()) {
    isClisk = false;
    Corvane::UI::UITopManager::popWarning("CrystalFull");
    return;
  }
  if (player && player->Metal() >= player->getMetalCap()) {
    isClisk = false;
    Corvane::UI::UITopManager::popWarning("MetalFull");
    return;
  }
  const ItemCollection_View* view = m_view.get();
  UIEffectManager::ShowFinishNowAt(view ? view->receiveBtn.get() : nullptr);
  if (!hooks.sendReceiveCompensation) {
    plat::log::warning("item collection: no compensation claim is wired; nothing sent");
    return;
  }
  hooks.sendReceiveCompensation();
}

void ItemCollection_Model::ResourceCompensation_RSP(bool success) {
  // Reset on failure too, so a refused claim can be sent again.
  isClisk = false;
  if (!success) return;
  // Exit() later broadcasts this value, which tells listeners whether the compensation was
  // received.
  ReceivedProperty.set(true);
  panel_parts::openChest(*this, [this] { flyResources(); });
}

void ItemCollection_Model::flyResources() {
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects) return;
  for (const auto& cell : ArcitleList.items()) {
    const std::int32_t type = cell->ArcitleTypeProperty.get();
    if (type != ArcitleItem::TYPE_METAL && type != ArcitleItem::TYPE_CRYTAL) continue;
    // A cell whose start object does not exist is passed over, and the others still fly.
    if (const plat::GameObject* start = cell->effectTrans.get()) effects->ShowReceiveRes(cell->effectType, *start);
  }
}

void ItemCollection_Model::ExitPage() {
  if (ItemCollection_View* view = m_view.get()) view->Exit();
}

void ItemCollection_View::Awake() {
  // The model is created here, so Awake() has to run before show(), hide() or Exit(), which use it
  // unchecked.
  m_model = std::make_shared<ItemCollection_Model>(plat::Ref<ItemCollection_View>(this));
  initContext(m_model);
  receiveBtn = panel_parts::childRef(gameObject(), kReceivePath);
  viewPort_tl = panel_parts::childRef(gameObject(), "viewPort_tl");
  viewPort_br = panel_parts::childRef(gameObject(), "viewPort_br");
}

void ItemCollection_View::show(const Corvane::UI::UIArgs& args) {
  m_model->AddListener();
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) {
    // The stage is fitted to the page's rectangle and shown before ShowPage() drops the chest onto
    // it.
    stage->PointViewport(viewPort_tl, viewPort_br);
    stage->ShowStage();
  }
  m_model->ShowPage(args);
  // The model has already read the arguments, so the base gets an empty set.
  Corvane::UI::UIInterface::show({});
}

void ItemCollection_View::hide() {
  m_model->RemoveListener();
  m_model->ForgetDrop();
  m_model->ArcitleList.clear();
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->HideStage();
  Corvane::UI::UIInterface::hide();
}

void ItemCollection_View::Exit() {
  const bool received = m_model->ReceivedProperty.get();
  // The page is hidden before the broadcast, so listeners that react to the closing no longer find
  // it listening or holding the stage.
  hide();
  if (m_model->pageType == ItemCollection_Model::Type_Compensatione) {
    Messenger::Broadcast(EGameEvent::E_Compensation_Hide, received);
  }
  // The delay holds a reference that is looked up again when it ends, so an object destroyed in
  // the meantime is left alone.
  TimeEventManager::Instance().DelyAction(1.0f, [page = plat::Ref<plat::GameObject>(gameObject())] {
    if (plat::GameObject* object = page.get()) plat::Destroy(*object);
  });
}

CORVANE_HOOK_TABLE(ItemCollection_Model::Hooks, "ItemCollection_Model::hooks", ItemCollection_Model::hooks, sendReceiveCompensation);
