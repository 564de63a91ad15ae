/*
 * Keeps the boss map panel's texts current and reacts to raid events while the panel is shown. The
 * view calls AddListener on show and RemoveListener on hide; in between, cell pushes update the
 * counts, state pushes may close the panel, and taps are remembered in m_LastSelGrid. When the
 * map's rebuild ends, that remembered cell is used to move the camera and announce the position
 * again.
 */
#include "strategy/boss/BossMapView_Model.h"

#include <utility>

#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "strategy/boss/BossCellType.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossMapView_View.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "strategy/boss/POP_BossMonsterList_View.h"
#include "ui/shell/UIManager.h"

namespace {


}  // namespace

BossMapView_Model::BossMapView_Model(plat::Ref<BossMapView_View> view) : m_View(std::move(view)) {
  registerProperty("EnemyshipCount", EnemyshipCountProperty);
  registerProperty("RemainCount", RemainCountProperty);
  registerProperty("RemainTime", RemainTimeProperty);
  registerCommand("EnemyInfo", [this] { EnemyInfo(); });
  registerCommand("ContributionRank", [this] { ContributionRank(); });
  registerCommand("Back", [this] { GoBack(); });
}

// The listeners capture this, so they are dropped before the model goes away.
BossMapView_Model::~BossMapView_Model() { RemoveListener(); }

void BossMapView_Model::GoBack() {
  if (BossMapView_View* view = m_View.get()) view->back();
}

bool BossMapView_Model::RefreshButtonInfo() {
  using plat::ui::Localization;
  const CorpsBossManager* manager = CorpsBossManager::Find();
  // True means only that the panel did not go back, so the caller carries on even without a
  // manager.
  if (!manager) return true;
  // Shows the challenges used, not those left: with 10 in all and 3 remaining it reads 7/10.
  RemainCountProperty.set(plat::text::Format("{0}:{1}/{2}", Localization::Get("Channege_Count"),
                                             manager->m_BossAllChangeCount - manager->m_BossRemainChangeCount,
                                             manager->m_BossAllChangeCount));
  std::int32_t alive = 0, dead = 0, all = 0;
  manager->GetEnemyCount(alive, dead, all);
  // Going back hides the panel, and the false result tells the view not to start its countdown.
  if (alive < 1) {
    GoBack();
    return false;
  }
  EnemyshipCountProperty.set(plat::text::Format("{0}：{1}/{2}", Localization::Get("Enemy_Ships"), alive, all));
  return true;
}

void BossMapView_Model::EnemyInfo() {
  CorpsBossManager* manager = CorpsBossManager::Find();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!manager || !ui) return;
  // BossView_Model::Details sets the same field to 1 before it asks for its list.
  manager->lineVis = 0;
  std::vector<Proto::CorpsBossGrid> enemies;
  for (const auto& [key, cell] : manager->m_CorpsBossMonsterDic) {
    // Cells are copied, so the popup's list does not change with the manager's dictionary.
    if (boss_cell::IsEnemy(cell.type())) enemies.push_back(cell);
  }
  ui->LoadOtherView<POP_BossMonsterList_View>(POP_BossMonsterList_View::kTemplate, {true, std::move(enemies)});
}

void BossMapView_Model::ContributionRank() {
  if (const CorpsBossManager* manager = CorpsBossManager::Find()) {
    CorpsBossManager::GetPersonContributionRank(manager->m_CurAtkBossSid);
  }
}

void BossMapView_Model::OnBossState() {
  const CorpsBossManager* manager = CorpsBossManager::Find();
  if (!manager) return;
  const auto& timer = manager->m_BossTimeEvent;
  // The pushed sid is not used; the manager's own timer and state decide.
  if (!timer || timer->isOver() || manager->m_BossCurState != CorpsBoss::State_Atk) GoBack();
}

void BossMapView_Model::OnMapRefreshOver() {
  if (!m_LastSelGrid) return;
  // Copied before the broadcast, because a listener that goes back resets m_LastSelGrid.
  const std::int32_t x = m_LastSelGrid->x(), y = m_LastSelGrid->y();
  if (BossMapBehaviour* map = BossMapBehaviour::Instance()) map->MoveToPoint(x, y);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT, x, y);
  // The listeners may have hidden the map: it is looked up again.
  BossMapBehaviour* map = BossMapBehaviour::Instance();
  CorpsBossGridBehaviour* grid = map ? map->GetGridBehaviour(x, y) : nullptr;
  // The tapped copy may be out of date, so the damage flag is read from the rebuilt cell object.
  if (grid && grid->m_Data.is_damage()) grid->HandleDie(true);
}

void BossMapView_Model::AddListener() {
  // Clearing first keeps a repeated call from subscribing each handler twice.
  listeners_.clear();
  using Cell = Proto::CorpsBossGrid;
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID,
      Listener<Cell>(this, "RefreshButtonInfo", [this](const Cell&) { RefreshButtonInfo(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS,
      Listener<std::int32_t>(this, "OnBossState", [this](const std::int32_t&) { OnBossState(); })));
  // Stores the cell's data rather than its object, since a rebuild destroys the objects.
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ONCLICK_BOSS_MAP,
      Listener<Cell>(this, "SelectGrid", [this](const Cell& cell) { m_LastSelGrid = cell; })));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_BOSSMAP_REFRESH_OVER,
                                                 Listener<>(this, "OnMapRefreshOver", [this] { OnMapRefreshOver(); })));
}
