#include "base/storage/material/ShopPanel_View.h"

#include "base/items/EquipStorageManager.h"
#include "base/turrets/tabs/UnitTab_Model.h"

ShopPanel_Model::ShopPanel_Model() {
  registerCollection("GoodsList", GoodsList);
  registerProperty("LevelTab", LevelTabProperty);
  registerProperty("SelectedGoods", SelectedGoodsProperty);
  registerProperty("RefreshMinutes", RefreshMinutesProperty);
  registerCommand("Buy", [this] { Buy(); });
  registerCommand("Close", [this] { Close(); });
}

void ShopPanel_Model::Open(const Corvane::UI::UIArgs& args) {
  LevelTabProperty.set(UidArgument(args, 0).value_or(0));
  SelectedGoodsProperty.set(0);
  subscriptions_.clear();
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_MATERIAL_REFRESH, Listener<>(this, "refresh", [this] { FillGoods(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_BUY_MATERIAL_RSP, Listener<std::int16_t>(this, "bought", [this](const std::int16_t&) { FillGoods(); })));
  FillGoods();
  if (const auto material = UidArgument(args, 1)) {
    for (const auto& cell : GoodsList.items()) {
      if (cell->goods && cell->goods->propSid == *material) SelectedGoodsProperty.set(cell->goods->sid);
    }
  }
  UIState(true);
  EquipStorageManager::SendRefreshMaterial();
}

void ShopPanel_Model::Close() {
  subscriptions_.clear();
  UIState(false);
}

void ShopPanel_Model::Tick() {
  EquipStorageManager* shop = EquipStorageManager::Find();
  if (!shop) return;
  --shop->goodsRfreshTime;
  if (shop->goodsRfreshTime < 0) {
    shop->goodsRfreshTime = 0;
    EquipStorageManager::SendRefreshMaterial();
  }
  RefreshMinutesProperty.set(shop->goodsRfreshTime / 60);
}

void ShopPanel_Model::FillGoods() {
  EquipStorageManager* shop = EquipStorageManager::Find();
  GoodsList.clear();
  if (!shop) return;
  RefreshMinutesProperty.set(shop->goodsRfreshTime / 60);
  for (const auto& [sid, goods] : shop->MilitaryGoodSampleCache()) {
    const auto material = shop->GoodsMaterial(sid);
    if (!material || material->quality - 1 != LevelTabProperty.get()) continue;
    auto cell = std::make_shared<MaterialButton>();
    cell->goods = goods;
    cell->SetMaterial(material);
    GoodsList.add(cell);
  }
}

void ShopPanel_Model::Buy() {
  if (SelectedGoodsProperty.get() == 0) return;
  EquipStorageManager::SendBuyMaterial(static_cast<std::int16_t>(SelectedGoodsProperty.get()), 1);
}

void ShopPanel_View::Awake() {
  model = std::make_shared<ShopPanel_Model>();
  initContext(model);
}

void ShopPanel_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  model->Open(args);
  StopRoutine("CountDown");
  StartRoutine("CountDown", CountDown());
}

void ShopPanel_View::hide() {
  StopRoutine("CountDown");
  if (model) model->Close();
}

plat::Routine ShopPanel_View::CountDown() {
  for (;;) {
    co_await plat::WaitForSeconds{1.0f};
    model->Tick();
  }
}
