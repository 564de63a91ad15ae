#pragma once
// The store screen over the store rig: the package's "Store" panel made by the
// panel manager (beside probe panels for the main, formation and pass screens), goods
// rows written here put straight into the store manager's cache, the warning
// banner and the store's events read back.
#include <memory>
#include <string>
#include <vector>

#include "base/workers/SCVManager.h"
#include "commerce/store/StoreItemData.h"
#include "commerce/store/Store_View.h"
#include "core/boot/Platform.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/commerce/store/StoreRig.h"
#include "tests/support/ProbeView.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace store_tests {

// A goods row of the store's cache.
inline std::shared_ptr<Goods> goodsRow(std::int16_t sid, StoreType type, std::int32_t subType) {
  auto goods = std::make_shared<Goods>();
  goods->sid = sid;
  goods->name = "goods_" + std::to_string(sid);
  goods->type = static_cast<std::int32_t>(type);
  goods->subType = subType;
  goods->costValue = 10;
  goods->couldBuyCount = -1;
  return goods;
}

class StoreScreenRig : public StoreRig {
 public:
  StoreScreenRig() {
    InstallStoreScreen();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    addProbePanel("Formation", "Probe_View");
    // The pass screen listens for the host's price list too: a probe here, so that the
    // store's own listening is what the tests see.
    addProbePanel("BattlePass_View", "Probe_View");
    startManager();
  }
  ~StoreScreenRig() {
    stop();
    StoreItemData::paymentProductsLoaded = false;
    ChestItem::chestMode = false;
    Store_View::hooks = {};
    SCVManager::m_isAlreadyBuyScv = false;
    GameFramwork::Platform::Use(GameFramwork::Platform::Run::Android);
  }

  // The goods of a tab in the manager's cache, in this order.
  void cache(StoreType type, std::vector<std::shared_ptr<Goods>> rows) { store().m_storeCache[type] = std::move(rows); }

  Store_View& view() {
    Store_View* found = manager->GetView<Store_View>(Corvane::UI::UiTag::Store);
    if (!found) throw std::runtime_error("no store panel");
    return *found;
  }
  Store_Model& model() { return *view().model; }
  void open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(Corvane::UI::UiTag::Store, args);
    frame();
  }

  // The row ids of the cells in order.
  std::vector<std::int16_t> cells() {
    std::vector<std::int16_t> sids;
    for (const auto& cell : model().ItemList.items()) sids.push_back(cell->item() ? cell->item()->sid : -1);
    return sids;
  }
  // The selected tab's type, or NONE.
  StoreType selectedTab() {
    for (const auto& tab : model().StoreTabList.items()) {
      if (tab->BeSelected()) return tab->type;
    }
    return StoreType::NONE;
  }
};

}  // namespace store_tests
