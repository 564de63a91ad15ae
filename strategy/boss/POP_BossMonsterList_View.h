#pragma once
// The boss map's enemy list, "POP_BossMonsterList": the boss in its own fixed row
// and the monsters and forts in a list, sorted by row id with the forts among
// themselves by level. Opened from the raid screen (details) or from the boss map
// (in battle); a go-to on any row closes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/Object.pb.h"
#include "strategy/boss/MonsterListItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_BossMonsterList_View;

class POP_BossMonsterList_Model : public Corvane::UI::UIModel {
 public:
  // The widget object the boss row binds to.
  static constexpr const char* kBossRowPath = "ApplyList/MonsterInfo";

  explicit POP_BossMonsterList_Model(plat::Ref<POP_BossMonsterList_View> view = {});
  ~POP_BossMonsterList_Model() override;

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::ObservableList<MonsterListItem> MonsterList;
  // Made by the first RefreshPage, reused afterwards.
  std::shared_ptr<MonsterListItem> bossItem;

  void ExitPage();
  // Sorts the cells in place, then fills the boss row and one list row per monster
  // or fort, reusing rows and dropping the ones left over.
  void RefreshPage(std::vector<Proto::CorpsBossGrid>& cells);
  // By row id; then the forts, in the places they hold, by level (ties keep their order).
  static void SortCells(std::vector<Proto::CorpsBossGrid>& cells);

  void AddListener();
  void RemoveListener() { listener_ = {}; }

 private:
  void MakeBossItem(std::int32_t lineVis);

  plat::Ref<POP_BossMonsterList_View> view_;
  Messenger::Subscription listener_;
};

class POP_BossMonsterList_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTemplate = "POP_BossMonsterList";

  std::shared_ptr<POP_BossMonsterList_Model> model;
  bool m_IsInBattle = false;

  POP_BossMonsterList_View() = default;
  POP_BossMonsterList_View(const POP_BossMonsterList_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  // Arguments: in battle (bool) and the cells (std::vector<Proto::CorpsBossGrid>).
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up.
  void ExitPage();
};
