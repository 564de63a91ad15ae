// The corps boss raid against the stand-in game server over a loopback socket, as a
// corps member meets it: the battle-mode hub's boss entry opens the raid screen, whose
// show asks for the list; the main button chooses the open boss, whose choice asks for
// the map; the map's reply fades into the boss map, rebuilt cell by cell; a tap selects
// the boss, whose ship battle readies the raid's battle, whose units see a boss battle;
// the ready panel's start reaches the server through the raid's own request, whose answers destroy the boss and open the end page; its close
// asks for the contribution ranking and goes back to the raid screen. Every request is
// checked by its bytes. Each phase is a function.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/UnitServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossView_Model.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "strategy/boss/BossView_View.h"
#include "strategy/boss/POP_AtkBossContribution_View.h"
#include "strategy/boss/POP_BossBattleEnd_View.h"
#include "tests/hub/BossRaidWireRig.h"

namespace boss_raid_end_to_end {

using Corvane::UI::UiTag;
using hub_testing::BossRaidWireRig;
using testing_support::BossRaidScript;

constexpr std::int16_t kRaid = 3063, kBattle = 3006;
constexpr const char* kBossEntry = "Expedition_View/Layout/BattleModelList2/battleModelList/Model9";
constexpr const char* kStartButton = "UIRoot/UIManager/Battle/Layout/Start/READY/StartButton";
// A request without fields: its message's size 0.
const std::vector<std::uint8_t> kEmpty{0, 0, 0, 0};
// The choice of boss 2, and the ranking of boss 2: the size 2, then field 1.
const std::vector<std::uint8_t> kBossTwo{2, 0, 0, 0, 0x08, 0x02};

template <class View>
View* openedPopup(BossRaidWireRig& rig) {
  const auto found = rig.manager->cachePopView.find(std::type_index(typeid(View)));
  return found == rig.manager->cachePopView.end() ? nullptr : dynamic_cast<View*>(found->second.get());
}

bool popupShown(plat::Component* view) { return view && view->gameObject().activeSelf(); }

// The hub's boss entry with a corps: the mode, the raid screen, its list request.
BossView_Model* enterFromTheHub(BossRaidWireRig& rig) {
  rig.manager->Enter(UiTag::Expedition_View);
  rig.step();
  EXPECT_EQ(rig.current(), UiTag::Expedition_View);
  EXPECT_TRUE(rig.ui.click(BossRaidWireRig::panelPath(kBossEntry)));
  EXPECT_EQ(BattleManager::battleMode, BattleType::BOSS_BATTLE);
  EXPECT_TRUE(rig.until([&] { return rig.current() == UiTag::BossView; }));
  EXPECT_TRUE(rig.arrived(kRaid, 1));
  EXPECT_EQ(rig.lastBody(kRaid, 1), kEmpty);
  auto* view = rig.manager->GetView<BossView_View>(UiTag::BossView);
  EXPECT_NE(view, nullptr);
  return view ? view->m_Model.get() : nullptr;
}

// 7072: both bosses listed, none engaged; boss 2 selected, as the one before the end.
void readTheList(BossRaidWireRig& rig, BossView_Model& model) {
  ASSERT_TRUE(rig.until([&] { return model.BossList.size() == 2; }));
  const CorpsBossManager& bosses = *CorpsBossManager::Find();
  EXPECT_FALSE(bosses.m_HasBossAtk());
  EXPECT_EQ(bosses.m_UnLockedMaxLevel, BossRaidScript::kFreshMaxLevel);
  ASSERT_NE(model.LastBoss(), nullptr);
  EXPECT_EQ(model.LastBoss()->m_Data->sid, BossRaidScript::kBoss);
  EXPECT_FALSE(model.LastBoss()->IsLockProperty.get()) << "prelevel 3 below the corps's level 5";
  EXPECT_TRUE(model.ShowInfoProperty.get());
  EXPECT_EQ(model.BestCorpsProperty.get(), "Vanguard");
  EXPECT_EQ(model.ChangeCountProperty.get(), "Channege_Count:3/5");
  EXPECT_EQ(model.AtkBtnTextProperty.get(), "Start_Channege");
  EXPECT_EQ(model.Awardlist.size(), 2u) << "the award naming a missing prop is left out";
  rig.stepFor(1.1f);
  EXPECT_FALSE(model.RemainTimeProperty.get().empty()) << "the phase's countdown";
}

// The main button: the choice 3063/8, its 7076 asks for the map 3063/4, the push 7079
// engages boss 2 on the screen; the map's 7073 fades for 3 s before the map opens.
void chooseAndFadeIntoTheMap(BossRaidWireRig& rig, BossView_Model& model) {
  ASSERT_TRUE(rig.ui.click(BossRaidWireRig::panelPath("BossView", "Layout/EnterBoss")));
  ASSERT_TRUE(rig.arrived(kRaid, 8));
  EXPECT_EQ(rig.lastBody(kRaid, 8), kBossTwo);
  ASSERT_TRUE(rig.arrived(kRaid, 4));
  EXPECT_EQ(rig.lastBody(kRaid, 4), kEmpty);
  CorpsBossManager& bosses = *CorpsBossManager::Find();
  ASSERT_TRUE(rig.until([&] { return bosses.m_CorpsBossMonsterDic.size() == 4 && bosses.m_HasBossAtk(); }));
  EXPECT_EQ(bosses.m_CurAtkBossSid, BossRaidScript::kBoss);
  EXPECT_EQ(model.AtkBtnTextProperty.get(), "Enter_Map") << "the push refreshed the selected boss";

  rig.stepFor(CorpsBossManager::kMapFadeSeconds - 0.5f);
  EXPECT_EQ(rig.current(), UiTag::BossView) << "the map waits for the fade";
  rig.stepFor(1.0f);
  EXPECT_EQ(rig.current(), UiTag::BossMapView);
}

struct RebuildWatch {
  int over = 0;
  void Over() { ++over; }
};

// The map rebuilt under its panel: one cell object per cell, the base and the boss
// first, then E_BOSSMAP_REFRESH_OVER. A tap on the boss cell selects it.
CorpsBossGridBehaviour* rebuildAndTapTheBoss(BossRaidWireRig& rig, const RebuildWatch& rebuild) {
  BossMapBehaviour* map = BossMapBehaviour::Instance();
  EXPECT_NE(map, nullptr);
  if (!map) return nullptr;
  EXPECT_TRUE(rig.until([&] { return rebuild.over == 1; }));
  std::vector<std::int32_t> types;
  for (const auto& grid : map->corpsBossGrids) types.push_back(grid->m_Data.type());
  EXPECT_EQ(types, (std::vector<std::int32_t>{0, 2, 1, 3})) << "the base and the boss at once, then in order";
  CorpsBossGridBehaviour* boss = map->GetGridBehaviour(BossRaidScript::kBossX, BossRaidScript::kBossY);
  EXPECT_NE(boss, nullptr);
  if (!boss) return nullptr;
  plat::Gesture tap;
  tap.eventName = "OnTap";
  boss->gameObject().SendGesture(tap.eventName, tap);
  rig.step();
  EXPECT_TRUE(map->m_SelObj && map->m_SelObj->activeSelf()) << "the marker on the tapped cell";
  return boss;
}

// The boss cell's ship battle: 3006/42 with the cell and the type, its ready reply opens
// the battle screen after its fade. The raid screen's hide left the mode NONE: the
// request itself makes the battle the raid's.
void attackTheBoss(BossRaidWireRig& rig, CorpsBossGridBehaviour& boss) {
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE) << "the raid screen's hide";
  boss.OnclickShipBattle();
  EXPECT_EQ(BattleManager::battleMode, BattleType::BOSS_BATTLE);
  ASSERT_TRUE(rig.arrived(kBattle, 42));
  EXPECT_EQ(rig.lastBody(kBattle, 42), (std::vector<std::uint8_t>{6, 0, 0, 0, 0x08, 0x09, 0x10, 0x05, 0x18, 0x01}));
  ASSERT_TRUE(rig.until([] { return BattleManager::sceneState == BattleState::BATTLE_READY; }));
  rig.stepFor(1.1f);
  ASSERT_EQ(rig.current(), UiTag::Battle);
  ASSERT_TRUE(unitServices().inBossBattle);
  EXPECT_TRUE(unitServices().inBossBattle()) << "a unit read in the raid's battle keeps its damage";
}

// The ready panel's start: the raid's 3006/43 rather than the battle's start; its 7077
// marks the boss destroyed, its 7080 opens the end page with the corps and the awards.
POP_BossBattleEnd_View* startAndKillTheBoss(BossRaidWireRig& rig) {
  EXPECT_TRUE(rig.ui.click(kStartButton));
  EXPECT_TRUE(rig.arrived(kBattle, 43));
  EXPECT_EQ(rig.lastBody(kBattle, 43), kEmpty);
  EXPECT_EQ(rig.sentCount(kBattle, testing_support::ScriptedBattle::kStart), 0u);
  EXPECT_TRUE(rig.until([&] { return popupShown(openedPopup<POP_BossBattleEnd_View>(rig)); }));
  const CorpsBossManager& bosses = *CorpsBossManager::Find();
  const auto* boss = bosses.m_CorpsBossMonsterDic.find(CorpsBossManager::GetKey(BossRaidScript::kBossX, BossRaidScript::kBossY));
  EXPECT_TRUE(boss && boss->is_damage());
  POP_BossBattleEnd_View* end = openedPopup<POP_BossBattleEnd_View>(rig);
  if (!end) return nullptr;
  EXPECT_TRUE(end->model->IsWinProperty.get());
  EXPECT_EQ(end->model->Awardlist.size(), 2u) << "one store cell per icon";
  return end;
}

// The end page closed after its first second: the ranking 3063/3, the raid screen again,
// the ranking's 7075 in the contribution pop-up in the order received; its own close.
void closeIntoTheRanking(BossRaidWireRig& rig) {
  POP_BossBattleEnd_View* end = openedPopup<POP_BossBattleEnd_View>(rig);
  const plat::GameObject* button = end ? end->gameObject().FindChild("Close") : nullptr;
  ASSERT_NE(button, nullptr);
  rig.stepFor(1.1f);
  ASSERT_TRUE(rig.ui.click(BossRaidWireRig::pathOf(*button)));
  ASSERT_TRUE(rig.arrived(kRaid, 3));
  EXPECT_EQ(rig.lastBody(kRaid, 3), kBossTwo);
  POP_AtkBossContribution_View* ranking = nullptr;
  ASSERT_TRUE(rig.until([&] {
    ranking = openedPopup<POP_AtkBossContribution_View>(rig);
    return popupShown(ranking) && ranking->model->RankList.size() == 2;
  }));
  std::vector<std::string> names;
  for (const auto& row : ranking->model->RankList.items()) names.push_back(row->PersonNameProperty.get());
  EXPECT_EQ(names, (std::vector<std::string>{"Ada", "Bo"}));
  EXPECT_FALSE(popupShown(openedPopup<POP_BossBattleEnd_View>(rig)));
  EXPECT_EQ(rig.current(), UiTag::BossView) << "the end page goes back to the raid screen";

  const plat::GameObject* exit = ranking->gameObject().FindChild("Close");
  ASSERT_NE(exit, nullptr);
  const plat::Ref<POP_AtkBossContribution_View> held(ranking);
  ASSERT_TRUE(rig.ui.click(BossRaidWireRig::pathOf(*exit)));
  rig.step();
  EXPECT_FALSE(held) << "the ranking closes by going";
  EXPECT_EQ(rig.sentCount(kRaid, 3), 1u);
}

TEST(BossRaidEndToEnd, FromTheHubThroughTheMapAndTheBattleToTheRanking) {
  BossRaidWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
  BossView_Model* raid = enterFromTheHub(rig);
  ASSERT_NE(raid, nullptr);
  ASSERT_NO_FATAL_FAILURE(readTheList(rig, *raid));
  RebuildWatch rebuild;
  const Messenger::Subscription watching(
      Messenger::AddListener(EGameEvent::E_BOSSMAP_REFRESH_OVER, &rebuild, &RebuildWatch::Over));
  ASSERT_NO_FATAL_FAILURE(chooseAndFadeIntoTheMap(rig, *raid));
  CorpsBossGridBehaviour* boss = rebuildAndTapTheBoss(rig, rebuild);
  ASSERT_NE(boss, nullptr);
  ASSERT_NO_FATAL_FAILURE(attackTheBoss(rig, *boss));
  ASSERT_NE(startAndKillTheBoss(rig), nullptr);
  ASSERT_NO_FATAL_FAILURE(closeIntoTheRanking(rig));
}

}  // namespace boss_raid_end_to_end
