/*
 * Opens the command centre, hangar and storage screens through the UI manager and compares the
 * model's values with the texts drawn on the panel. The first two read the buildings the player
 * owns. The storage screen shows whatever BuildingManager::currentBuilding points to, so a test
 * sets that before entering and clears it at the end. Conversions are tested by passing reply
 * bytes to the handlers that StorageService registers, then looking at the sounds and effects they
 * cause.
 */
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
#include "net/ByteBuffer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/BindingCheck.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/SoundsOn.h"
#include "tests/support/UiEffects.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// The storage service with its reply handlers, as the economy's wiring installs it in
// the client.
struct StorageService {
  // The order matters: the reset clears managers left by earlier tests, the storage manager is
  // installed before InitManager starts the managers, and the net handlers are registered last.
  StorageService() {
    GeneralManager::ResetForTests();
    EXPECT_TRUE(InstallStorageManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
  }
  // The managers are static, so they are cleared for the next test.
  ~StorageService() { GeneralManager::ResetForTests(); }
};

class InfoScreensTest : public ::testing::Test {
 protected:
  InfoScreensTest() {
    // The economy's wiring registers the storage screen in the client.
    if (!plat::ui::TemplateRegistry::Has("Storage_View")) {
      // The registry is static and keeps the entry after the fixture is gone, so only the first
      // test to get here registers it. It has to be in place before the manager starts.
      plat::ui::TemplateRegistry::Register<Storage_View>("Storage_View");
    }
    rig.startManager();
  }
  // Opens the storage screen on a storage of the type converting at most `most` of
  // the player's 500 minerals.
  void openStorage(std::int8_t type, std::int32_t most) {
    // 500 is more than the limits the tests pass in, so the storage's own maximum decides the
    // amount.
    rig.player().Mine(500);
    auto storage = std::make_shared<StoreBuilding>();
    storage->type = type;
    storage->mineralExchangeMax = most;
    // Set before entering, since the screen takes its storage from here and not from an argument.
    BuildingManager::currentBuilding = storage;
    rig.manager->Enter(UiTag::Storage);
    rig.frame();
  }
  // Dereferences the panel's view, so the centre screen must have been entered before.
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
  // Makes the player own the level 3 centre while the screen is hidden; its caps are read only
  // when a message about a centre arrives.
  const std::shared_ptr<Building> next = rig.own(103);
  // Row 572 is a hangar. The player already owns 103 at this point, so a refresh would give 3000,
  // and the unchanged 2000 shows that the message was ignored.
  Messenger::Broadcast(EGameEvent::E_BuildOver, rig.tables->buildingSample.getInstance(572));
  EXPECT_EQ(m.MetalCapProperty.get(), 2000) << "another kind of building";
  Messenger::Broadcast(EGameEvent::E_BuildOver, next);
  EXPECT_EQ(m.MetalCapProperty.get(), 3000) << "hidden, and still current";
  // A message without a building must do no harm: the value stays at the 900 of the level 3
  // centre.
  Messenger::Broadcast(EGameEvent::E_BuildOver, std::shared_ptr<Building>());
  EXPECT_EQ(m.MineCapProperty.get(), 900);
}

TEST_F(InfoScreensTest, WithoutACentreTheScreenLogsAndKeepsItsValues) {
  rig.own(102);
  rig.manager->Enter(UiTag::CommandCenter);
  rig.manager->Enter(UiTag::MainScreen);
  // An empty map takes the centre away while the screen is hidden, so the next show finds none and
  // has only the old values to keep.
  rig.player().Buildings(std::make_shared<Player::BuildingMap>());
  rig.manager->Enter(UiTag::CommandCenter);
  EXPECT_EQ(centre().MetalCapProperty.get(), 2000);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no command centre"), 1);
  // Goes one step further, with no player at all. refreshCap must cope with the null pointer and
  // leave the 1000 crystal as it was.
  Player::player.reset();
  centre().refreshCap();
  EXPECT_EQ(centre().CrystalCapProperty.get(), 1000);
}

TEST_F(InfoScreensTest, TheHangarReadsOnShowAndKeepsItsValueWithoutAHangar) {
  rig.manager->Enter(UiTag::hangar);
  Hangar_Model& m = *rig.panelComponent<Hangar_View>(UiTag::hangar)->model;
  EXPECT_EQ(m.HangarCapProperty.get(), 0);
  rig.own(572);
  // The hangar was gained while the screen showed, and leaving and entering again is what makes
  // the model read it.
  rig.manager->Enter(UiTag::MainScreen);
  rig.manager->Enter(UiTag::hangar);
  EXPECT_EQ(m.HangarCapProperty.get(), 40);
  EXPECT_EQ(rig.ui.text("UIRoot/UIManager/hangar/HangarCap"), "40") << "the package's template";
  EXPECT_EQ(rig.bindingWarnings(), 0);
  // Changes the player's hangar while the screen is open, without a new show.
  rig.own(571);
  EXPECT_EQ(m.HangarCapProperty.get(), 40) << "read on show only";
}

TEST_F(InfoScreensTest, TheStorageScreenShowsTheStorageItWasOpenedOn) {
  auto storage = std::make_shared<StoreBuilding>();
  // For a storage of this type the capacity shown is metalCap.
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
  // Declared before the storage opens and kept to the end of the test, so the manager is there for
  // each round.
  const StorageService service;
  struct Case {
    std::int8_t type;
    int dragEvents;
  };
  // Both kinds convert the same way, but only the crystal storage announces the drag with
  // E_OnDrageCrystal.
  for (const Case& c : {Case{Player::BLD_METAL_STORE, 0}, Case{Player::BLD_CRYSTAL_STORE, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // An odd maximum shows the rounding: half of 301 is 150.5, and the slider must give 150, not
    // 151.
    openStorage(c.type, 301);
    int dragged = 0;
    // The listener writes to a local of this loop, so it is removed right after the slide.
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

// The storage screen's sounds reach the sound kit and its conversion effects the effect
// layer: the opening sound of the storage kind, the conversion's effect at the slider,
// the delivery's effect of the resource it yields.
TEST_F(InfoScreensTest, TheStoragePlaysItsSoundsAndTheConversionsEffects) {
  const StorageService service;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  const testing_support::SoundsOn sounds;
  // Delivers a server reply without a connection: it copies the bytes into a buffer and calls the
  // handler of that id. The handler is called unchecked, so the service above must have registered
  // it.
  const auto reply = [](std::int16_t id, const testing_support::Bytes& body) {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    GeneralManager::FindHandler(id)(id, b);
  };
  // Lists the running effects in order, so comparing with one name also proves there is no second
  // effect.
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& unit : effects.temporaryEffects) out.push_back(unit->name);
    return out;
  };
  struct Case {
    std::int8_t type;
    std::uint8_t line;
    const char* opening;
    std::int32_t metal, crystal;
    const char* delivery;
  };
  for (const Case& c : {Case{Player::BLD_METAL_STORE, 1, "SE_ad_res_metal", 30, 0, "UI_Eff_mine_transform_2"},
                        Case{Player::BLD_CRYSTAL_STORE, 2, "SE_ad_res_crystal", 0, 40, "UI_Eff_mine_transform_1"}}) {
    SCOPED_TRACE(c.opening);
    // Forgets the sounds of the round before; otherwise its SE_Convert and SE_button_finish would
    // satisfy the checks of this one.
    SoundKit::ResetForTests();
    openStorage(c.type, 300);
    EXPECT_NE(SoundKit::latest(c.opening), nullptr);

    // Away from the effect layer's centre, so that the effect shows it follows the slider.
    Storage_View& view = *rig.panelComponent<Storage_View>(UiTag::Storage);
    ASSERT_TRUE(view.slider);
    view.slider->transform().setPosition({0.25f, -0.125f, 0.0f});
    testing_support::Bytes converted;
    // The fields are written in the order the handler reads them, metal before crystal, with the
    // conversion's timer last.
    converted.b(true).i8(0).i32(250).i32(250).u8(c.line).i32(c.metal).i32(c.crystal).timer(50, 60);
    reply(1202, converted);
    EXPECT_NE(SoundKit::latest("SE_Convert"), nullptr);
    ASSERT_EQ(names(), std::vector<std::string>{"UI_Eff_mine_transform"});
    EXPECT_EQ(effects.temporaryEffects[0]->obj->transform().position(), view.slider->transform().position());
    // Clears the conversion's effect, so that the list after the delivery holds the delivery's
    // effect alone.
    effects.HideAllEffect();

    testing_support::Bytes finished;
    // Here crystal comes before metal, the reverse of the reply above. Swapping them would yield
    // the other resource and with it the other effect.
    finished.b(true).i32(5).b(true).i32(c.crystal).i32(c.metal);
    reply(1203, finished);
    EXPECT_NE(SoundKit::latest("SE_button_finish"), nullptr);
    EXPECT_EQ(names(), std::vector<std::string>{c.delivery});
    effects.HideAllEffect();
    // Leaves the screen so that the next round opens it anew and plays that storage's opening
    // sound.
    rig.manager->Enter(UiTag::MainScreen);
  }
  // Static as well, so it is cleared to keep this storage from the tests that follow.
  BuildingManager::currentBuilding.reset();
}
