#pragma once
// The store road's stage: the real-money orders' stage (overlay, payment pop-up,
// recording host and purchase service, settings in memory) with the goods fixtures
// and the blueprint tables, the blueprint manager, a panel manager whose first panel
// is a probe main screen (the blueprint reveal a probe too), and a stand-in game
// server playing the store script for the player "me", reached by the loopback road
// client. After login the player holds 1000 coin, caps of 1000 metal and 500
// crystal, two workers. Android on a plain channel. Main thread only.
#include <memory>
#include <string>

#include "base/blueprints/BlueMapManager.h"
#include "base/workers/SCVManager.h"
#include "tests/base/turrets/DefenceInstall.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/commerce/store/StoreOrdersRig.h"
#include "tests/commerce/store/StoreRig.h"
#include "tests/support/BlueprintTables.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/RecordedRoad.h"
#include "tests/support/StoreScript.h"
#include "tests/support/TableRows.h"

namespace commerce_tests {

// The managers a gift grant files into (blueprints, workers, turrets and guards).
inline void installGiftManagers() {
  InstallBlueMapManager();
  InstallSCVManager();
  InstallDefence();
}

class StoreRoadRig : public StoreOrdersRig {
 public:
  using Script = testing_support::StoreScript;

  // What a road adds before the panel manager starts: rows of the tables (not yet
  // installed) and templates of its panels.
  using Prepare = void (*)(StoreRoadRig&, SampleFactory&);

  // The managers registered beside the store's, the gift grant's by default.
  explicit StoreRoadRig(InstallMore installMore = &installGiftManagers, Prepare prepare = nullptr)
      : StoreOrdersRig(installMore) {
    auto tables = testing_support::blueprintTables();
    base_tests::installDefenceForTests(*tables, warnings, sounds);
    tables->goodsSample = testing_support::readFixtureRows<Goods>("sample.goods.xml", "package");
    for (const auto& [sid, name] : {std::pair<std::int16_t, const char*>{Script::kGems, "goods_gems"},
                                    std::pair<std::int16_t, const char*>{Script::kGift, "goods_gift"}}) {
      auto goods = testing_support::row<Goods>(sid);
      goods->name = name;
      goods->type = sid == Script::kGems ? 1 : 3;
      tables->goodsSample.Add(goods);
    }
    if (prepare) prepare(*this, *tables);
    SampleFactoryComponent::setTables(tables);
    startWithRevealProbe();
    road.manager = manager;
    GameComponent::PLATFORM_TYPE = Platform::Android;
    Script::install(server);
  }
  ~StoreRoadRig() {
    road.close();
    base_tests::uninstallDefenceForTests();
  }

  // Logs in and gives the player the store's caps and workers; false when the login failed.
  bool login() {
    if (!road.login()) return false;
    store_tests::giveStoreCaps(*Player::player);
    SCVManager::TotalCount(2);
    SCVManager::AvaliableCount(2);
    return true;
  }

  StoreViewManager& store() { return GeneralManager::GetManager<StoreViewManager>(); }
  // The payment pop-up's model while it is shown, or null.
  POP_Pay_Model* payPopup() {
    for (POP_Pay_View* view : h.engine().FindObjectsOfType<POP_Pay_View>()) {
      if (view->model && view->model->UIState()) return view->model.get();
    }
    return nullptr;
  }

  std::vector<std::string> warnings, sounds;
  testing_support::FakeGameServer server{snapshot()};
  testing_support::RecordedRoad road{server, [this] { frame(); }};

 private:
  static testing_support::SnapshotValues snapshot() {
    testing_support::SnapshotValues s;
    s.userId = Script::kUserId;
    s.roleName = "Me";
    return s;
  }
};

}  // namespace commerce_tests
