/*
 * Fills the shop's slots from the blueprint rows of one ship type and carries a purchase from slot
 * to request. A slot's command arrives as a broadcast, BuyBlueprint checks it against darkmatter
 * and asks for confirmation, and the manager sends it; the success event then starts the reveal.
 * The panel drives the model: showing adds the listeners and then makes and fills the slots,
 * hiding removes the listeners. selectShip and darkmatter are set from outside before the panel is
 * shown.
 */
#include "strategy/blueprints/BlueMapShopPanel.h"

#include <string>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "player/PlayerView.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

BlueMapShopPanel_Model::BlueMapShopPanel_Model(plat::Ref<BlueMapShopPanel> view) : m_view(std::move(view)) {
  registerCollection("ShopList", ShopList);
}

void BlueMapShopPanel_Model::InitBlueMapShopItem() {
  // Slots are reused across openings, so a second call adds none.
  if (ShopList.size() != 0) return;
  std::shared_ptr<Ship> ship = selectShip;
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  if (!ship && yard) ship = yard->GetShipByShipType(1);
  // The slot type comes from selectShip, else from the yard's ship of type 1, else it is 0. The
  // fallback ship is not stored in selectShip.
  const std::int16_t type = ship ? ship->type : 0;
  for (std::size_t i = 0; i < kSlots; ++i) ShopList.add(std::make_shared<BlueMapShopItem>(type));
}

void BlueMapShopPanel_Model::RefreshShopItem(const std::shared_ptr<Ship>& ship) {
  selectShip = ship;
  RefreshShopItem();
}

void BlueMapShopPanel_Model::RefreshShopItem() {
  if (!selectShip) {
    const ShipFactoryManager* yard = ShipFactoryManager::Find();
    const auto all = yard ? yard->GetAllShip() : ShipFactoryManager::ShipList{};
    if (!all.empty()) selectShip = all.front();
  }
  BlueMapManager* manager = BlueMapManager::Find();
  std::vector<std::shared_ptr<Blueprint>> rows;
  if (selectShip && manager) rows = manager->GetBlueMapByShipType(selectShip->type);
  std::size_t slot = 0;
  for (const auto& row : rows) {
    // slot advances only on affordable rows. With five slots and rows flagged no, yes, yes, no,
    // yes, rows 1, 2 and 4 land in slots 0, 1 and 2, and the loop after this one hides slots 3 and
    // 4. If no slots were made yet, this stops at the first row.
    if (slot == ShopList.size()) break;
    if (!row->affordable) continue;
    auto item = ShopList.at(slot++);
    item->SetOffer(*row, selectShip->buildIconPath());
    // Has to follow SetOffer, which replaces the whole of data, shipType included.
    item->data.shipType = selectShip->type;
  }
  for (; slot < ShopList.size(); ++slot) ShopList.at(slot)->ShowAllProperty.set(false);
}

void BlueMapShopPanel_Model::BuyBlueprint(std::int32_t sid, std::int32_t price) {
  BlueMapManager* manager = BlueMapManager::Find();
  // A price equal to the balance passes: with 300 dark matter a price of 300 goes on to the
  // dialog, 301 warns. The refusal also resets the manager's hasOperator.
  if (darkmatter < price) {
    Corvane::UI::UITopManager::popWarning("DarkMatterNotEnough");
    if (manager) manager->hasOperator = false;
    return;
  }
  auto tables = SampleFactoryComponent::RowTables();
  auto row = tables ? tables->blueMapsSample.getInstance(static_cast<std::int16_t>(sid)) : nullptr;
  if (!row) return;
  const std::string shipName = selectShip ? localizedText(selectShip->name) : std::string();
  const auto rowId = static_cast<std::int16_t>(sid);
  Corvane::UI::UITopManager::popDialog(
      LocalizedFormat("BuyBlueprintTip", price, row->RealLevel(), shipName), {},
      [rowId] {
        // The dialog answers later, so the callback holds only the row id and looks the manager up
        // again instead of keeping a pointer to it.
        if (BlueMapManager* found = BlueMapManager::Find()) {
          found->hasOperator = true;
          found->SendBlueprintBuy(rowId);
        }
      },
      true);
}

void BlueMapShopPanel_Model::BuyBlueprintSuccess(const std::shared_ptr<Blueprint>& bought) {
  if (!bought) return;
  if (PlayerView* view = playerView().For("PlayBlueprintReveal")) view->PlayBlueprintReveal({bought}, nullptr);
  // BlueMap_Model hears both events, and their order counts: the first marks the ship type as new,
  // the second, with true, runs DeleteTheNewBp, which drops the marks of types whose owned
  // blueprints include no new one.
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, bought->type);
  Messenger::Broadcast(EGameEvent::E_blueprint_RefreshShipList, true);
}

void BlueMapShopPanel_Model::AddListener() {
  // Clearing first keeps a repeated call from handling each event twice, which for a buy would
  // open two dialogs.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SelectShipWithShip,
      Listener<std::shared_ptr<Ship>>(this, "shop ship", [this](const std::shared_ptr<Ship>& ship) { RefreshShopItem(ship); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_blueprint_BuyBlueprint,
      Listener<std::int32_t, std::int32_t>(this, "shop buy",
                                           [this](std::int32_t sid, std::int32_t price) { BuyBlueprint(sid, price); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_blueprint_BuyBlueprintSuccess,
      Listener<std::shared_ptr<Blueprint>>(this, "shop bought",
                                           [this](const std::shared_ptr<Blueprint>& bought) { BuyBlueprintSuccess(bought); })));
}

void BlueMapShopPanel_Model::RemoveListener() { subscriptions_.clear(); }

void BlueMapShopPanel::Awake() {
  m_model = std::make_shared<BlueMapShopPanel_Model>(plat::Ref<BlueMapShopPanel>(this));
  initContext(m_model);
  tween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
}

void BlueMapShopPanel::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void BlueMapShopPanel::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

void BlueMapShopPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  m_model->AddListener();
  // Type 0 adds no mark; it only makes BlueMap_Model recompute the badges.
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{0});
  // Slots must exist before RefreshShopItem, which fills the list it finds and adds nothing to it.
  m_model->InitBlueMapShopItem();
  m_model->RefreshShopItem();
  if (plat::ui::PlayTween* forward = tween.get()) forward->Play(true);
  if (BlueMapManager* manager = BlueMapManager::Find()) manager->hasOperator = false;
}

void BlueMapShopPanel::HideMySelf() {
  if (!CanHide()) return;
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  m_model->RemoveListener();
}
