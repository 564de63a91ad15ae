#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/buildings/BuildingManager.h"
#include "base/screens/CommandCenter_View.h"
#include "base/screens/Hangar_View.h"
#include "base/storage/StorageManager.h"
#include "base/storage/Storage_View.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/BindingCheck.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

class InfoScreensTest : public ::testing::Test {
 protected:
  InfoScreensTest() {
    // The economy's wiring registers the storage screen in the client.
    if (!plat::ui::TemplateRegistry::Has("Storage_View")) {
      plat::ui::TemplateRegistry::Register<Storage_View>("Storage_View");
    }
    rig.startManager();
  }
  CommandCenter_Model& centre() { return *rig.panelComponent<CommandCenter_View>(UiTag::CommandCenter)->model; }

  screens_testing::ScreensRig rig;
};

TEST_F(InfoScreensTest, TheCentreScreenShowsItsCapsAndFollowsAFinishedCentreWhileHidden) {
  rig.own(102);
  rig.manager->Enter(UiTag::CommandCenter);
  rig.frame();
  EXPECT_EQ(rig.ui.text("UIRoot/UIManager/CommandCenter/Layout/Metal"), "2000");
  CommandCenter_Model& m = centre();
  EXPECT_EQ(m.CrystalCapProperty.get(), 1000);
  EXPECT_EQ(m.EnergyCapProperty.get(), 100);
  EXPECT_EQ(m.EnergyProProperty.get(), 10);
  EXPECT_EQ(m.MineCapProperty.get(), 600);
  EXPECT_EQ(testing_support::UnresolvedBindings(*rig.manager->GetUIObject(UiTag::CommandCenter)),
            std::vector<std::string>{});

  rig.manager->Enter(UiTag::MainScreen);
  const std::shared_ptr<Building> next = rig.own(103);
  Messenger::Broadcast(EGameEvent::E_BuildOver, rig.tables->buildingSample.getInstance(572));
  EXPECT_EQ(m.MetalCapProperty.get(), 2000) << "another kind of building";
  Messenger::Broadcast(EGameEvent::E_BuildOver, next);
  EXPECT_EQ(m.MetalCapProperty.get(), 3000) << "hidden, and still current";
  Messenger::Broadcast(EGameEvent::E_BuildOver, std::shared_ptr<Building>());
  EXPECT_EQ(m.MineCapProperty.get(), 900);
}

TEST_F(InfoScreensTest, WithoutACentreTheScreenLogsAndKeepsItsValues) {
  rig.own(102);
  rig.manager->Enter(UiTag::CommandCenter);
  rig.manager->Enter(UiTag::MainScreen);
  rig.player().Buildings(std::make_shared<Player::BuildingMap>());
  rig.manager->Enter(UiTag::CommandCenter);
  EXPECT_EQ(centre().MetalCapProperty.get(), 2000);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no command centre"), 1);
  Player::player.reset();
  centre().refreshCap();
  EXPECT_EQ(centre().CrystalCapProperty.get(), 1000);
}

TEST_F(InfoScreensTest, TheHangarReadsOnShowAndKeepsItsValueWithoutAHangar) {
  rig.manager->Enter(UiTag::hangar);
  Hangar_Model& m = *rig.panelComponent<Hangar_View>(UiTag::hangar)->model;
  EXPECT_EQ(m.HangarCapProperty.get(), 0);
  rig.own(572);
  rig.manager->Enter(UiTag::MainScreen);
  rig.manager->Enter(UiTag::hangar);
  EXPECT_EQ(m.HangarCapProperty.get(), 40);
  EXPECT_EQ(rig.ui.text("UIRoot/UIManager/hangar/HangarCap"), "40") << "the package's template";
  EXPECT_EQ(rig.bindingWarnings(), 0);
  rig.own(571);
  EXPECT_EQ(m.HangarCapProperty.get(), 40) << "read on show only";
}

TEST_F(InfoScreensTest, TheStorageScreenShowsTheStorageItWasOpenedOn) {
  auto storage = std::make_shared<StoreBuilding>();
  storage->type = Player::BLD_METAL_STORE;
  storage->metalCap = 4000;
  storage->mineralExchangeMax = 300;
  BuildingManager::currentBuilding = storage;
  rig.manager->Enter(UiTag::Storage);
  rig.frame();
  auto* view = rig.panelComponent<Storage_View>(UiTag::Storage);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->model->CapProperty.get(), 4000);
  EXPECT_EQ(rig.ui.text("UIRoot/UIManager/Storage/Layout/Capacity/Value"), "4000");
  EXPECT_EQ(testing_support::UnresolvedBindings(view->gameObject()), std::vector<std::string>{});
  BuildingManager::currentBuilding.reset();
}

TEST_F(InfoScreensTest, TheConversionSliderChoosesTheAmountWhenItsDragEnds) {
  constexpr const char* kSlider = "UIRoot/UIManager/Storage/Layout/Convert/Slider";
  // The storage service, as the economy's wiring installs it in the client.
  struct Managers {
    Managers() {
      GeneralManager::ResetForTests();
      EXPECT_TRUE(InstallStorageManager());
      GeneralManager::InitManager();
    }
    ~Managers() { GeneralManager::ResetForTests(); }
  } managers;
  struct Case {
    std::int8_t type;
    int dragEvents;
  };
  for (const Case& c : {Case{Player::BLD_METAL_STORE, 0}, Case{Player::BLD_CRYSTAL_STORE, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    rig.player().Mine(500);
    auto storage = std::make_shared<StoreBuilding>();
    storage->type = c.type;
    storage->mineralExchangeMax = 301;
    BuildingManager::currentBuilding = storage;
    rig.manager->Enter(UiTag::Storage);
    rig.frame();
    int dragged = 0;
    auto heard = Messenger::AddListener(EGameEvent::E_OnDrageCrystal, Listener<>(this, "drag", [&] { ++dragged; }));
    ASSERT_TRUE(rig.ui.slide(kSlider, 0.5f));
    Messenger::RemoveListener(heard);
    const Storage_Model& m = *rig.panelComponent<Storage_View>(UiTag::Storage)->model;
    EXPECT_EQ(m.ConvertNumProperty.get(), 150) << "half of a conversion of at most 301";
    EXPECT_EQ(rig.ui.text("UIRoot/UIManager/Storage/Layout/Convert/Num"), "150");
    EXPECT_EQ(dragged, c.dragEvents);
    rig.manager->Enter(UiTag::MainScreen);
  }
  BuildingManager::currentBuilding.reset();
}

}  // namespace
