#include "strategy/map/SlgCellViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/FortressScale.h"
#include "strategy/map/NeedMarkUnit.h"
#include "strategy/map/SlgMapunitControl.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapTickRig.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/TableRows.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using testing_support::MapSceneRig;

struct CellViewStage {
  MapSceneRig rig;
  Slg& model = Slg::instance();
  SlgMapunitControl& units = rig.units();

  explicit CellViewStage(SlgType war = SlgType::CorpsWar) {
    model.CurSlgType = war;
    model.selfCorpsID = "blue";
  }
  plat::GameObject* view(std::int32_t x, std::int32_t y, ViewKind kind) {
    SlgCellViews* cell = units.Cell(GridPostion::KeyOf(x, y));
    return cell ? cell->GetBuild(kind) : nullptr;
  }
  void refresh(std::int32_t x, std::int32_t y) { units.RefreshCell(GridPostion::KeyOf(x, y)); }
};

// Own and other templates by the cell's owner, and the overlay's colour; a cell held by
// "NPC" gets no overlay.
TEST(SlgCellViews, TemplatesByOwner) {
  struct Case {
    SlgType war;
    const char* corps;
    std::int32_t type;
    bool base;  // the cell is the player's base
    ViewKind kind;
    const char* templateName;
  };
  const std::vector<Case> cases{
      {SlgType::CorpsWar, "blue", 2, false, ViewKind::FORTRESS, "Fortress"},
      {SlgType::CorpsWar, "red", 2, false, ViewKind::FORTRESS, "EnemyFortress"},
      {SlgType::SoloWar, "blue", 7, false, ViewKind::FORTRESS, "Fortress"},
      {SlgType::CorpsWar, "blue", 4, false, ViewKind::STARGATE, "StarGate"},
      {SlgType::CorpsWar, "red", 4, false, ViewKind::STARGATE, "EnemyStarGate"},
      {SlgType::CorpsWar, "blue", 1, true, ViewKind::BASE, "SlgCorpBase"},
      {SlgType::CorpsWar, "red", 1, false, ViewKind::BASE, "SlgCorpBase_enemy"},
      {SlgType::SoloWar, "blue", 1, true, ViewKind::BASE, "space_02"},
      {SlgType::SoloWar, "red", 1, false, ViewKind::BASE, "space_03"},
      {SlgType::CorpsWar, "NPC", 9, false, ViewKind::WORMHOLE, "wormhole_1"},
      {SlgType::CorpsWar, "NPC", 10, false, ViewKind::COMMON_FORTRESS, "fortress_Neutral"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    CellViewStage s(c.war);
    // In a solo war views need sight: an own cell next to the cell gives it.
    MapSceneRig::holdCell(4, 5, "blue");
    MapSceneRig::holdCell(4, 4, c.corps, c.type);
    if (c.base) s.model.basePosition = {4, 4};
    s.refresh(4, 4);
    plat::GameObject* shown = s.view(4, 4, c.kind);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(MapSceneRig::cameFrom(shown, c.templateName));
    EXPECT_EQ(shown->name(), std::string(viewKindName(c.kind)) + "404");
    plat::GameObject* overlay = s.view(4, 4, ViewKind::OWN);
    if (std::string(c.corps) == "NPC") {
      EXPECT_EQ(overlay, nullptr);
    } else {
      ASSERT_NE(overlay, nullptr);
      auto* mesh = overlay->GetChild(0)->GetComponent<plat::Renderer>();
      EXPECT_EQ(mesh->sharedMaterial(), std::string(c.corps) == "blue" ? s.units.ownBlue : s.units.ownRed);
    }
  }
}

// The unit root as the map is built carries the two overlay materials: own cells share
// the blue one, other cells the red one.
TEST(SlgCellViews, TheMapAsBuiltColoursOwnAndOtherOverlaysApart) {
  CellViewStage s;
  MapSceneRig::holdCell(2, 2, "blue");
  MapSceneRig::holdCell(3, 3, "blue");
  MapSceneRig::holdCell(4, 4, "red");
  for (std::int32_t key : {202, 303, 404}) s.units.RefreshCell(key);
  auto material = [&](std::int32_t x, std::int32_t y) {
    plat::GameObject* overlay = s.view(x, y, ViewKind::OWN);
    return overlay ? overlay->GetChild(0)->GetComponent<plat::Renderer>()->sharedMaterial() : nullptr;
  };
  const auto own = material(2, 2);
  const auto other = material(4, 4);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(own->name, "BlueOwn");
  EXPECT_EQ(other->name, "RedOwn");
  EXPECT_EQ(material(3, 3), own);
}

// The neutral view by the cell's row: the row's template, none without a row or a name,
// and a view that no longer fits goes.
TEST(SlgCellViews, NeutralViewByTheCellsRow) {
  CellViewStage s;
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto fortressKind = testing_support::row<SlgGridConfig>(10);
  fortressKind->modelName = "SLG_Fortress_01";
  tables->slgGridUnitSample.Add(fortressKind);
  tables->slgGridUnitSample.Add(testing_support::row<SlgGridConfig>(11));
  SampleFactoryComponent::setTables(tables);
  auto viewed = MapSceneRig::holdCell(2, 2, "NPC");
  viewed->set_sid(10);
  auto plain = MapSceneRig::holdCell(3, 3, "NPC");
  plain->set_sid(11);
  MapSceneRig::holdCell(4, 4, "NPC");  // no row
  for (std::int32_t key : {202, 303, 404}) s.units.RefreshCell(key);
  EXPECT_TRUE(MapSceneRig::cameFrom(s.view(2, 2, ViewKind::NPC_VIEW), "SLG_Fortress_01"));
  EXPECT_EQ(s.view(3, 3, ViewKind::NPC_VIEW), nullptr);
  EXPECT_EQ(s.view(4, 4, ViewKind::NPC_VIEW), nullptr);
  viewed->set_sid(11);
  s.units.RefreshCell(202);
  EXPECT_EQ(s.view(2, 2, ViewKind::NPC_VIEW), nullptr);
  SampleFactoryComponent::setTables(nullptr);
}

TEST(SlgCellViews, WormholesPairByTheEntryAddedLast) {
  CellViewStage s;
  MapSceneRig::holdCell(1, 1, "NPC", 9);
  MapSceneRig::holdCell(8, 8, "NPC", 9);
  s.refresh(1, 1);
  ASSERT_EQ(s.model.Wormhole.size(), 1u);
  EXPECT_EQ(*s.model.Wormhole.find(101), -1);
  s.refresh(8, 8);
  EXPECT_EQ(*s.model.Wormhole.find(101), 808);
  EXPECT_EQ(s.model.Wormhole.size(), 1u);
}

// The entry's two wormholes pair when the map opens on them; the same war entered again
// redraws the cells in place and keeps the pair.
TEST(SlgCellViews, TheEntrysWormholesPairWhenTheMapOpens) {
  testing_support::MapTickRig r;
  Player::player = std::make_shared<Player>();
  Player::player->UserId("pilot");
  r.scene.map.root->SetActive(false);
  const std::vector<std::uint8_t> entry = testing_support::MapWarScript::entry();
  testing_support::deliverMapReply(entry);
  EXPECT_TRUE(r.model.Wormhole.empty()) << "no views before the map opens";

  SlgManager& manager = *SlgManager::Find();
  manager.m_minGrid = GridPostion(0, 0);
  manager.m_maxGrid = GridPostion(9, 9);
  r.scene.map.root->SetActive(true);
  r.scene.grid().RefreshMap(true);
  ASSERT_EQ(r.model.Wormhole.size(), 1u);
  EXPECT_EQ(*r.model.Wormhole.find(301), 606);
  EXPECT_TRUE(r.model.canUseWormhole(301));

  testing_support::deliverMapReply(entry);
  ASSERT_EQ(r.model.Wormhole.size(), 1u);
  EXPECT_EQ(*r.model.Wormhole.find(301), 606);
  Player::player.reset();
}

// The map tells the loader when a war is on: what the views rent then is recorded for
// the war's clean-up; outside a war nothing is.
TEST(SlgCellViews, WhatAWarRentsIsRecordedForItsCleanUp) {
  testing_support::MapTickRig r;
  auto recorded = [](const char* name) {
    const std::vector<std::string>& rented = ResourcesLoader::slgSrc();
    return std::find(rented.begin(), rented.end(), name) != rented.end();
  };
  MapSceneRig::holdCell(2, 2, "blue", 2);
  r.scene.units().RefreshCell(202);
  EXPECT_TRUE(recorded("Fortress"));

  r.model.CurSlgType = SlgType::None;
  MapSceneRig::holdCell(3, 3, "blue", 4);
  r.scene.units().RefreshCell(303);
  ASSERT_NE(r.scene.units().Cell(303)->GetBuild(ViewKind::STARGATE), nullptr);
  EXPECT_FALSE(recorded("StarGate"));
}

// A foreign fortress in sight shows at scale 1, shrinks to 0 out of sight and shows again
// with sight, the same object throughout.
TEST(SlgCellViews, SightHidesAndShowsBuildingsWithoutRenting) {
  CellViewStage s;
  MapSceneRig::holdCell(5, 5, "blue");
  MapSceneRig::holdCell(6, 5, "red", 2);
  s.refresh(6, 5);
  plat::Ref<plat::GameObject> fortress = s.view(6, 5, ViewKind::FORTRESS);
  ASSERT_TRUE(fortress);
  EXPECT_TRUE(fortress->transform().localScale().Equals(plat::Vector3::one));

  s.model.SlgAllGrid.erase(505);
  s.units.CheckLight(605);
  EXPECT_TRUE(fortress->transform().localScale().Equals(plat::Vector3::zero));
  s.model.CorpCanSee.push_back(605);  // the corps shares its sight
  s.refresh(6, 5);
  EXPECT_EQ(s.view(6, 5, ViewKind::FORTRESS), fortress.get());
  EXPECT_TRUE(fortress->transform().localScale().Equals(plat::Vector3::one));
}

// Removal: each building explodes by its kind and the war (queued while the map panel is
// not current), every view goes, the fortress and star-gate records go.
TEST(SlgCellViews, RemovalExplodesByKindAndWarAndQueues) {
  struct Case {
    SlgType war;
    std::int32_t type;
    bool ownBase;
    std::int32_t boom;
  };
  for (const Case& c : {Case{SlgType::CorpsWar, 1, true, 1}, Case{SlgType::CorpsWar, 1, false, 2},
                        Case{SlgType::Slg3V3War, 1, true, 7}, Case{SlgType::CampBattle, 1, false, 8},
                        Case{SlgType::CorpsWar, 2, false, 5}, Case{SlgType::CorpsWar, 4, false, 3}}) {
    SCOPED_TRACE(c.boom);
    CellViewStage s(c.war);
    MapSceneRig::holdCell(3, 2, "blue", c.type);
    if (c.ownBase) s.model.basePosition = {3, 2};
    s.refresh(3, 2);
    ASSERT_FALSE(s.units.Cell(302)->m_slgBuildDic.empty());
    s.units.RemoveAllBuilding(302);
    ASSERT_EQ(s.model.Booms.size(), 1u);
    EXPECT_EQ(s.model.Booms[0].key, 302);
    EXPECT_EQ(s.model.Booms[0].type, c.boom);
    EXPECT_TRUE(s.units.Cell(302)->m_slgBuildDic.empty());
    EXPECT_FALSE(s.model.slgFortress.contains(302));
    EXPECT_FALSE(s.model.slgStargate.contains(302));
  }
}

TEST(SlgCellViews, BasesAreRefreshedOffTheWindow) {
  CellViewStage s;
  const GridPostion low{0, 0};
  const GridPostion high{2, 2};
  const auto base = MapSceneRig::holdCell(9, 9, "red", 1);
  const auto plain = MapSceneRig::holdCell(9, 8, "red", 0);
  EXPECT_TRUE(s.units.InRange(*base, &low, &high));
  EXPECT_FALSE(s.units.InRange(*plain, &low, &high));
  EXPECT_TRUE(s.units.InRange(*plain, nullptr, nullptr));
  // The corps-war margin of the settings (3 cells).
  EXPECT_TRUE(SlgMapunitControl::InRange(5, 0, 2));
  EXPECT_FALSE(SlgMapunitControl::InRange(6, 0, 2));
  EXPECT_TRUE(SlgMapunitControl::InRange(-3, 0, 2));
}

// A marked cell gets an info point; out of sight and unmarked it goes.
TEST(SlgCellViews, InfoPointsFollowTheModel) {
  CellViewStage s;
  MapSceneRig::holdCell(7, 7, "red");
  auto mark = std::make_shared<SlgMark>();
  mark->x = 7;
  mark->y = 7;
  s.model.slgMark.insert_or_assign(707, mark);
  s.refresh(7, 7);
  plat::Ref<NeedMarkUnit>* point = s.units.UnitInfo.find(707);
  ASSERT_TRUE(point && *point);
  EXPECT_EQ((*point)->key, 707);
  s.model.slgMark.erase(707);
  s.units.RemoveInfo(707);
  EXPECT_FALSE(s.units.UnitInfo.contains(707));
}

}  // namespace

namespace {

// A neutral fortress's looks as its holder changes: first held by "NPC" it keeps the
// template's look, silently; taken by the player it shows the change, heard, then its own
// look.
TEST(SlgCellViews, NeutralFortressTurnsToItsHolder) {
  CellViewStage s;
  plat::Engine& e = s.rig.h.engine();
  plat::GameObject& view = e.CreateObject("COMMON_FORTRESS404", s.rig.map.units);
  auto& scale = view.AddComponent<FortressScale>();
  scale.self = e.CreateObject("self", &view);
  scale.enermy = e.CreateObject("enermy", &view);
  scale.common = e.CreateObject("common", &view);
  scale.change = e.CreateObject("change", &view);
  scale.change->SetActive(false);
  GameComponent::m_isFXSoundOpen = true;
  CommonFortress fortress;
  fortress.key = 404;
  fortress.fortress = view;

  SetCommonFortressCorps(fortress, "NPC");
  EXPECT_EQ(fortress.corpsID, "NPC");
  EXPECT_EQ(scale.color, FortressScale::kNone);
  EXPECT_FALSE(scale.change->activeSelf());
  EXPECT_EQ(SoundKit::latest("bld_boom"), nullptr);

  SetCommonFortressCorps(fortress, "blue");
  EXPECT_EQ(scale.color, FortressScale::kOwn);
  EXPECT_TRUE(scale.change->activeSelf());
  EXPECT_FALSE(scale.self->activeSelf());
  EXPECT_NE(SoundKit::latest("bld_boom"), nullptr);
  scale.Color();
  EXPECT_TRUE(scale.self->activeSelf());
  EXPECT_FALSE(scale.change->activeSelf());
  EXPECT_FALSE(scale.common->activeSelf());
  GameComponent::m_isFXSoundOpen = false;
}

}  // namespace
