/*
 * Lists the boss and its enemies and closes when a move to a map point is broadcast. show
 * subscribes the model to that event and passes it a copy of the cells; the model sorts them,
 * sends boss cells to the separate bossItem and enemy cells to the list rows, and passes over
 * other cells. The subscription's callback holds a bare pointer to the model, so it is dropped on
 * hide, on destruction of the view and in the model's destructor.
 */
#include "strategy/boss/POP_BossMonsterList_View.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/DataContext.h"
#include "strategy/boss/BossCellType.h"
#include "strategy/boss/MonsterListItem.h"

namespace {


std::int32_t managerLineVis() {
  const CorpsBossManager* manager = CorpsBossManager::Find();
  return manager ? manager->lineVis : 0;
}

}  // namespace

POP_BossMonsterList_Model::POP_BossMonsterList_Model(plat::Ref<POP_BossMonsterList_View> view)
    : view_(std::move(view)) {
  registerProperty("Title", TitleProperty);
  registerCollection("MonsterList", MonsterList);
  registerCommand("ExitPage", [this] { ExitPage(); });
}

POP_BossMonsterList_Model::~POP_BossMonsterList_Model() { RemoveListener(); }

void POP_BossMonsterList_Model::ExitPage() {
  if (POP_BossMonsterList_View* view = view_.get()) view->ExitPage();
}

void POP_BossMonsterList_Model::AddListener() {
  RemoveListener();  // shown again while open
  listener_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT,
      Listener<std::int32_t, std::int32_t>(this, "ExitPage", [this](const std::int32_t&, const std::int32_t&) {
        ExitPage();
      })));
}

void POP_BossMonsterList_Model::SortCells(std::vector<Proto::CorpsBossGrid>& cells) {
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Proto::CorpsBossGrid& a, const Proto::CorpsBossGrid& b) { return a.sid() < b.sid(); });
  // Holds the forts' places, not the forts, so the other cells stay put while forts trade places.
  // Sids 1 (fort, level 9), 2 (monster) and 3 (fort, level 4) give places 0 and 2; 4 is below 9,
  // so the two swap and the order becomes 3, 2, 1.
  std::vector<std::size_t> forts;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].type() == boss_cell::kFort) forts.push_back(i);
  }
  // Insertion sort over the forts' places: a fort moves ahead only of a higher level.
  for (std::size_t i = 1; i < forts.size(); ++i) {
    for (std::size_t j = i; j > 0 && cells[forts[j]].fleet_level() < cells[forts[j - 1]].fleet_level(); --j) {
      std::swap(cells[forts[j]], cells[forts[j - 1]]);
    }
  }
}

void POP_BossMonsterList_Model::MakeBossItem(std::int32_t lineVis) {
  // Set before the widget is looked up, so that RefreshPage can use bossItem even when the row is
  // missing and a warning is logged.
  bossItem = std::make_shared<MonsterListItem>(nullptr, false, lineVis);
  POP_BossMonsterList_View* view = view_.get();
  plat::ui::DataContext* row =
      view ? plat::FindChildComponent<plat::ui::DataContext>(view->gameObject(), kBossRowPath) : nullptr;
  if (row) {
    row->SetContext(bossItem);
  } else {
    plat::log::warning(std::string("boss monster list: no boss row at ") + kBossRowPath);
  }
}

void POP_BossMonsterList_Model::RefreshPage(std::vector<Proto::CorpsBossGrid>& cells) {
  const std::int32_t lineVis = managerLineVis();
  if (!bossItem) MakeBossItem(lineVis);
  POP_BossMonsterList_View* view = view_.get();
  const bool inBattle = view && view->m_IsInBattle;
  TitleProperty.set(plat::ui::Localization::Get(inBattle ? "Battle_Info" : "Detailed_Information"));
  SortCells(cells);
  // The next list row to fill, and in the end the number of enemies placed. With 5 old rows and 3
  // enemies it ends at 3, so the last two rows are removed and rows 0 to 2 remain.
  std::size_t row = 0;
  for (const Proto::CorpsBossGrid& cell : cells) {
    // Tested before the type, so a boss cell takes no list row whatever its type. Of several boss
    // cells the last in sorted order is shown; with none, the boss row keeps its former values.
    if (cell.is_boss()) {
      bossItem->Refresh(&cell, inBattle, lineVis);
    } else if (boss_cell::IsEnemy(cell.type())) {
      if (auto item = MonsterList.at(row)) {
        item->Refresh(&cell, inBattle, lineVis);
      } else {
        MonsterList.add(std::make_shared<MonsterListItem>(&cell, inBattle, lineVis));
      }
      ++row;
    }
  }
  while (MonsterList.size() > row) MonsterList.removeAt(MonsterList.size() - 1);
}

void POP_BossMonsterList_View::Awake() {
  model = std::make_shared<POP_BossMonsterList_Model>(plat::Ref<POP_BossMonsterList_View>(this));
  // Until the first refresh binds the boss row, its widget holds a blank row, so that its
  // bindings do not look their values up in the panel's model.
  if (auto* row = plat::FindChildComponent<plat::ui::DataContext>(gameObject(), POP_BossMonsterList_Model::kBossRowPath)) {
    row->SetContext(std::make_shared<MonsterListItem>(nullptr, false, 0));
  }
  initContext(model);
}

void POP_BossMonsterList_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void POP_BossMonsterList_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  model->AddListener();
  // A show without arguments listens again but keeps the rows, the title and the battle flag as
  // they are.
  if (args.empty()) return;
  if (const bool* inBattle = Corvane::UI::ArgAt<bool>(args, 0)) m_IsInBattle = *inBattle;
  using Cells = std::vector<Proto::CorpsBossGrid>;
  Cells cells;
  // Copied because RefreshPage sorts in place and the arguments are const. If no cells were given,
  // the vector stays empty and the enemy rows are cleared.
  if (const Cells* given = Corvane::UI::ArgAt<Cells>(args, 1)) cells = *given;
  model->RefreshPage(cells);
}

void POP_BossMonsterList_View::hide() {
  model->RemoveListener();
  UIInterface::hide();
}

void POP_BossMonsterList_View::ExitPage() {
  hide();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
