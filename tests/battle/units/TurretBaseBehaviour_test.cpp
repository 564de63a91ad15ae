// The turret mount's label: the level it shows, the installs it hears and the 1 s tap.
#include <gtest/gtest.h>

#include "battle/units/TurretBaseBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"
#include "player/Player.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "tests/battle/factories/UnitModels.h"

namespace {

using unit_models::UnitStage;

// A mount and its label widget, created as separate objects: the widget is no child of the mount,
// so the mount has to show and hide it itself.
struct MountStage : UnitStage {
  std::vector<std::int32_t> takenOut;
  TurretBaseBehaviour* mount = nullptr;
  plat::GameObject* widget = nullptr;

  MountStage() {
    // The static callback holds this stage's address. The destructor empties it, or a later
    // removal would write into a destroyed vector.
    TurretBaseBehaviour::unInstallTurret = [this](std::int32_t index) { takenOut.push_back(index); };
    // The object's name carries the slot: "3" reads back as Index() 3, and installs are matched
    // against it.
    mount = &plat::GameObject::Create("3").AddComponent<TurretBaseBehaviour>();
    widget = &plat::GameObject::Create("label");
    // The lookups by path below need this exact spelling.
    plat::GameObject& group = plat::GameObject::Create("uesed", widget);
    plat::GameObject::Create("level", &group).AddComponent<plat::ui::Label>();
  }
  ~MountStage() { TurretBaseBehaviour::unInstallTurret = {}; }

  std::string Text() const { return widget->FindChild("uesed/level")->GetComponent<plat::ui::Label>()->text; }
  bool GroupShown() const { return widget->FindChild("uesed")->activeSelf(); }
  // Calls the click handlers on the widget directly, with no pointer or hit test. The stage puts
  // none there itself, so a tap does something only once the mount is bound to the widget.
  void Tap() {
    for (auto* behaviour : widget->GetComponents<plat::Behaviour>()) {
      if (auto* handler = dynamic_cast<plat::ui::UiEventHandler*>(behaviour)) handler->OnUiClick();
    }
  }
};

TEST(TurretBaseBehaviour, TheLabelShowsTheLevelAndHidesTheGroupWithoutATurret) {
  MountStage stage;
  EXPECT_EQ(stage.mount->Index(), 3);
  stage.mount->SetLevel(4);  // remembered until a label is bound
  stage.mount->SetDuiVisible(true);
  stage.mount->contextBind(*stage.widget);
  EXPECT_TRUE(stage.widget->activeSelf());
  EXPECT_FALSE(stage.GroupShown()) << "no turret shown";
  EXPECT_EQ(stage.Text(), "");

  // A second bind shows the turret that was set after the first one, along with the level given
  // earlier.
  stage.mount->NormalResetTurret(UnitStage::Turret("turret_a"));
  stage.mount->contextBind(*stage.widget);
  EXPECT_TRUE(stage.GroupShown());
  EXPECT_EQ(stage.Text(), "LV-4");
  // Level 0 empties the text and leaves the group as it was.
  stage.mount->SetLevel(0);
  EXPECT_EQ(stage.Text(), "");
  EXPECT_TRUE(stage.GroupShown());

  // Removal hides the inner group and drops both object and record, while the widget stays shown
  // until SetDuiVisible(false).
  stage.mount->removeTurret();
  EXPECT_FALSE(stage.GroupShown());
  EXPECT_FALSE(stage.mount->turretObj);
  EXPECT_EQ(stage.mount->m_turret, nullptr);
  stage.mount->SetDuiVisible(false);
  EXPECT_FALSE(stage.widget->activeSelf());
}

TEST(TurretBaseBehaviour, InstallsOfItsSlotShowOnTheLabelAndATapWithinASecondIsIgnored) {
  MountStage stage;
  stage.mount->contextBind(*stage.widget);
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 31;
  auto other = UnitStage::Turret("turret_a");
  // The station accepts the install, so the mount stays empty because slot 2 is not its slot 3.
  ASSERT_TRUE(installTurret(station, 2, other));
  EXPECT_EQ(stage.mount->m_turret, nullptr) << "another slot";

  // Puts the install at 5 s on the clock. The tap at 5.9 s is refused although the stage is far
  // older than a second, so the second counts from the install; at 6.1 s the tap goes through.
  stage.rig.harness().advance(5.0f);
  auto turret = UnitStage::Turret("turret_a");
  turret->level = 3;
  ASSERT_TRUE(installTurret(station, 3, turret));
  EXPECT_EQ(stage.mount->m_turret, turret);
  EXPECT_EQ(turret->colonizeUid, 31);
  EXPECT_TRUE(stage.GroupShown());
  EXPECT_EQ(stage.Text(), "LV-3");

  stage.rig.harness().advance(0.9f);
  stage.Tap();
  EXPECT_TRUE(stage.takenOut.empty());
  EXPECT_EQ(stage.Text(), "LV-3");
  stage.rig.harness().advance(0.2f);
  stage.Tap();
  EXPECT_EQ(stage.takenOut, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(stage.Text(), "");

  // Disabled, the mount hears no install and hides its label.
  stage.mount->gameObject().SetActive(false);
  EXPECT_FALSE(stage.widget->activeSelf());
  (void)unInstallTurret(station, 3);
  // Slot 3 was freed first, so this install succeeds, and the mount still holding the old record
  // shows that it did not hear it.
  ASSERT_TRUE(installTurret(station, 3, other));
  EXPECT_EQ(stage.mount->m_turret, turret);
}

// Shown and upgraded turret share uid 70 but are separate records with levels 3 and 5. "LV-5" can
// therefore appear only if the mount looks the turret up again in the station.
TEST(TurretBaseBehaviour, AnUpgradeOfItsStationRereadsTheShownTurret) {
  struct Case {
    const char* what;
    bool success;
    std::int32_t stationUid;
    const char* label;
  };
  const Case cases[] = {
      {"done on its station", true, 31, "LV-5"},
      {"done on another station", true, 32, "LV-3"},
      {"failed", false, 31, "LV-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MountStage stage;
    auto station = std::make_shared<ColonizeStation>();
    station->uid = 31;
    auto other = std::make_shared<ColonizeStation>();
    other->uid = 32;
    Player::player = std::make_shared<Player>();
    Player::player->ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{station, other}));
    auto shown = UnitStage::Turret("turret_a");
    shown->uid = 70;
    shown->level = 3;
    stage.mount->NormalResetTurret(shown);
    stage.mount->SetLevel(3);
    stage.mount->contextBind(*stage.widget);
    // The station's own record of the turret after the upgrade.
    auto upgraded = UnitStage::Turret("turret_a");
    upgraded->uid = 70;
    upgraded->level = 5;
    // Inserted in all three cases, also when the broadcast names station 32 or a failure: an
    // unchanged label then shows that the message was ignored, not that there was nothing new to
    // read.
    station->forts->insert(3, upgraded);
    if (c.success) {
      Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, true, c.stationUid);
    } else {
      // A failure carries 0 in place of a station, whatever the case's stationUid says.
      Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, false, std::int32_t{0});
    }
    EXPECT_EQ(stage.Text(), c.label);
    EXPECT_EQ(stage.mount->m_turret, std::string(c.label) == "LV-5" ? upgraded : shown);
    Player::player.reset();
  }
}

// In a corps war the upgrade lands on the map's record of the station, not the player's.
TEST(TurretBaseBehaviour, InACorpsWarAnUpgradeRereadsTheMapsRecordOfTheStation) {
  MountStage stage;
  auto own = std::make_shared<ColonizeStation>();
  own->uid = 31;
  Player::player = std::make_shared<Player>();
  Player::player->ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{own}));
  auto shown = UnitStage::Turret("turret_a");
  shown->uid = 70;
  shown->level = 3;
  own->forts->insert(3, shown);
  stage.mount->NormalResetTurret(shown);
  stage.mount->SetLevel(3);
  stage.mount->contextBind(*stage.widget);

  auto mapRecord = std::make_shared<ColonizeStation>();
  mapRecord->uid = 31;
  auto upgraded = UnitStage::Turret("turret_a");
  upgraded->uid = 70;
  upgraded->level = 6;
  mapRecord->forts->insert(3, upgraded);
  auto march = std::make_shared<FleetMarch>();
  march->slgColonize = std::make_shared<FleetColon>(mapRecord, 0);
  Slg& map = Slg::instance();
  // The map finds the march by the station's uid, so the key has to equal the uid in the
  // broadcast.
  map.slgColonMarth.insert_or_assign(31, march);
  map.CurSlgType = SlgType::CorpsWar;

  Messenger::Broadcast(EGameEvent::E_TURRET_UPG_DONE_RSP, std::int32_t{31});
  EXPECT_EQ(stage.Text(), "LV-6");
  EXPECT_EQ(stage.mount->m_turret, upgraded);
  // Slg and Player::player are global; left filled, they would reach the next test.
  Slg::ResetForTests();
  Player::player.reset();
}

}  // namespace
