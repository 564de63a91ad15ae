/*
 * Presents one gift pack and leads on to the store. The view passes its arguments to the model,
 * which looks up the pack by row id, then fills the texts and the item cells from it. GetGears
 * must run before the two refresh steps, since they read the goods and gear list it sets. Both
 * ways out go through the view's ExitPage, whose hide tells the hooks and listeners that the
 * pop-up is done.
 */
#include "commerce/store/POP_GiftReminder_View.h"

#include <utility>

#include "commerce/store/POP_FirstCharge_View.h"
#include "commerce/store/StoreTexts.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "platform/bind/ListRefresh.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

POP_GiftReminder_Model::POP_GiftReminder_Model(plat::Ref<POP_GiftReminder_View> view) : m_view(std::move(view)) {
  registerProperty("GiftsName", GiftsNameProperty);
  registerProperty("LimitPurchases", LimitPurchasesProperty);
  registerProperty("LastedTime", LastedTimeProperty);
  registerCollection("GoodsList", GoodsList);
  registerCommand("ExitPage", [this] {
    if (POP_GiftReminder_View* view = m_view.get()) view->ExitPage();
  });
  registerCommand("SeeDetails", [this] { SeeDetails(); });
}

void POP_GiftReminder_Model::ShowPage(const Corvane::UI::UIArgs& args) {
  // A missing argument, one without text and text that does not parse all end as an empty sid. The
  // lookup then runs with row id 0 after the warning, so the goods and gear list are still
  // replaced.
  const auto text = args.empty() ? std::nullopt : Corvane::UI::ArgText(args[0]);
  const auto sid = text ? plat::text::TryParse<std::int16_t>(*text) : std::nullopt;
  if (!sid) plat::log::warning("POP_GiftReminder: argument 0 is not a goods row id");
  GetGears(sid.value_or(0));
  RefreshInfo();
  RefreshList();
}

// PackGears also sets goods through its last parameter; passing false keeps the blueprint props in
// the list.
void POP_GiftReminder_Model::GetGears(std::int16_t sid) { gearList = PackGears(sid, false, goods); }

void POP_GiftReminder_Model::RefreshInfo() {
  // Without goods the three texts keep their earlier values.
  if (!goods) return;
  GiftsNameProperty.set(plat::ui::Localization::Get(goods->name));
  LimitPurchasesProperty.set(FillLocalized("Purchase_Limit", std::int32_t{goods->couldBuyCount}));
  const StoreViewManager* store = StoreViewManager::Find();
  // The store manager's remaining time is preferred; the goods row's own remainTime serves when
  // there is no manager.
  const std::int32_t left = store ? store->OfferLeft(*goods) : goods->remainTime;
  // Below 1 the line is emptied instead of showing a finished countdown: 0 gives an empty text, 90
  // a formatted time.
  LastedTimeProperty.set(left < 1 ? std::string() : FillLocalized("Activity_Remaining", Player::getRemainTime(left)));
}

void POP_GiftReminder_Model::RefreshList() {
  // The first callback builds a cell for a prop, the second refills an existing cell.
  RefreshListInPlace(
      GoodsList, gearList, [](const std::shared_ptr<Props>& prop) { return std::make_shared<GiftItem>(*prop); },
      [](GiftItem& cell, const std::shared_ptr<Props>& prop) { cell.Refresh(*prop); });
}

void POP_GiftReminder_Model::SeeDetails() {
  // Copied to a local before ExitPage, which destroys the panel; from there on no member of this
  // model is read.
  const std::shared_ptr<Goods> shown = goods;
  if (POP_GiftReminder_View* view = m_view.get()) view->ExitPage();
  auto* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  if (!shown) {
    ui->Enter(Corvane::UI::UiTag::Store, {});
    return;
  }
  // The store type and row id tell the store page which pack to open on; without goods it is
  // entered with no arguments.
  ui->Enter(Corvane::UI::UiTag::Store, {shown->storeType(), shown->sid});
}

void POP_GiftReminder_View::Awake() {
  m_model = std::make_shared<POP_GiftReminder_Model>(plat::Ref<POP_GiftReminder_View>(this));
  initContext(m_model);
}

void POP_GiftReminder_View::show(const Corvane::UI::UIArgs& args) {
  // Rearms the closing notice, so a pop-up that is shown again reports its next closing too.
  closed_ = false;
  Corvane::UI::UIInterface::show(args);
  m_model->ShowPage(args);
}

void POP_GiftReminder_View::hide() {
  Corvane::UI::UIInterface::hide();
  // Once per showing, however often it is hidden.
  if (std::exchange(closed_, true)) return;
  // The flag is already set here, so a hide called from within a hook or listener returns early
  // and reports nothing twice. The announced pack is forgotten before the queue moves on. A hook
  // that was not set is skipped.
  if (hooks.clearGiftSid) hooks.clearGiftSid();
  if (hooks.closePopView) hooks.closePopView();
  Messenger::Broadcast(EGameEvent::E_Close_GiftReminder);
}

void POP_GiftReminder_View::ExitPage() {
  // Hiding comes first so that the hooks and the broadcast run before the object's destruction is
  // requested.
  hide();
  plat::Destroy(gameObject());
}

// Each name is checked separately, so one template already registered does not keep the other from
// being added.
void InstallStorePopups() {
  using plat::ui::TemplateRegistry;
  if (!TemplateRegistry::Has("POP_FirstCharge_View")) TemplateRegistry::Register<POP_FirstCharge_View>("POP_FirstCharge_View");
  if (!TemplateRegistry::Has("POP_GiftReminder_View")) {
    TemplateRegistry::Register<POP_GiftReminder_View>("POP_GiftReminder_View");
  }
}

CORVANE_HOOK_TABLE(POP_GiftReminder_View::Hooks, "POP_GiftReminder_View::hooks", POP_GiftReminder_View::hooks, clearGiftSid, closePopView);
