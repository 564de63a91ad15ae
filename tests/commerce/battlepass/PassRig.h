#pragma once
// The store rig with the battle pass manager registered beside the store's,
// as the client registers them; its replies go through the registered handlers.
#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "tests/commerce/store/StoreRig.h"

namespace pass_tests {

class PassRig : public store_tests::StoreRig {
 public:
  PassRig() {
    // The store rig made its managers already: made again with the pass among them.
    GeneralManager::ResetForTests();
    BattlePassManager::ResetForTests();
    StoreViewManager::Install();
    BattlePassManager::Install();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    store().Initialize();
  }
  ~PassRig() { BattlePassManager::ResetForTests(); }

  BattlePassManager& pass() { return GeneralManager::GetManager<BattlePassManager>(); }
};

}  // namespace pass_tests
