#pragma once
// The boss raid manager's rig with the boss map object made from the fixture
// package's "SceneObj/BossMapBehaviour", the boss map's tables (BossMapTables.h), and
// every template looked up at that package's root first, then in the rig's own sources
// (the cell's card and award item are the sample package's).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/factories/UnitComponents.h"
#include "battle/raid/CorpsBossManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "proto/Object.pb.h"
#include "scene/camera/CameraComponents.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossMapComponents.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "tests/battle/raid/BossRaidRig.h"
#include "tests/strategy/boss/BossMapTables.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"

namespace boss_raid_tests {

// A cell of the map: type 0 own base, 1 member, 2 monster, 3 fortress.
inline Proto::CorpsBossGrid cellAt(std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t sid = 0) {
  Proto::CorpsBossGrid cell;
  cell.set_x(x);
  cell.set_y(y);
  cell.set_type(type);
  cell.set_sid(sid);
  return cell;
}

class BossMapRig : public BossRaidRig {
 public:
  BossMapRig() {
    RegisterServiceComponents();
    RegisterCameraComponents();
    RegisterBossMapComponents();
    RegisterUnitComponents();
    // With the ship's own field reader, as the client registers it: a later template
    // of the process still reads its fields.
    if (!plat::ui::TemplateRegistry::Has("ColonizeShipBehaviour")) {
      plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
    }
    if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
      plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
    }
    ResourcesLoader::Hooks hooks;
    hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (auto found = fromBook(path)) return found;
      return LoadTemplateFromPackage(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    SampleFactoryComponent::setTables(bossMapTables());
    card_ = LoadTemplateFromPackage("BossMapGridCard");
    plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance("SceneObj/BossMapBehaviour");
    if (made) made->SetActive(true);
    map = BossMapBehaviour::Instance();
  }

  // The manager's map: its size and these cells, in this order.
  void setCells(std::int32_t width, std::int32_t height, const std::vector<Proto::CorpsBossGrid>& cells) {
    CorpsBossManager& m = bosses();
    m.m_MapX = width;
    m.m_MapY = height;
    m.m_CorpsBossMonsterDic.clear();
    for (const Proto::CorpsBossGrid& cell : cells) {
      m.m_CorpsBossMonsterDic.insert_or_assign(CorpsBossManager::GetKey(cell.x(), cell.y()), cell);
    }
  }

  // Shows the map, runs the rebuild to its end and gives every cell still without one
  // its card, as the card layer does when a cell starts.
  void showWithCards() {
    map->ShowStage();
    h.fixedSteps(static_cast<int>(bosses().m_CorpsBossMonsterDic.size()) + 1);
    for (const plat::Ref<CorpsBossGridBehaviour>& ref : map->corpsBossGrids) {
      CorpsBossGridBehaviour* grid = ref.get();
      DUIAdapter* adapter = grid ? grid->gameObject().GetComponent<DUIAdapter>() : nullptr;
      if (!adapter || adapter->uiObj) continue;
      adapter->uiPerfab = card_;
      if (adapter->init()) adapter->IsVisiable(adapter->defaultActive);
    }
  }

  BossMapBehaviour* map = nullptr;

 private:
  std::shared_ptr<const plat::ui::Template> card_;
};

}  // namespace boss_raid_tests
