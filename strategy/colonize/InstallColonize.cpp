#include "strategy/colonize/InstallColonize.h"

#include <memory>

#include "base/colonize/ColonizeOrbitChange.h"
#include "base/equipment/Equip_Model.h"
#include "base/items/popups/POP_DestroyDialog.h"
#include "base/refinery/RefineRules.h"
#include "base/refinery/RefineryScene.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/workers/SCVManager.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/GeneralManager.h"
#include "fleet/defend/ColonizeChangeShipButton.h"
#include "fleet/defend/DefendEditShape.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendEdit_View.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/colonize/ColonUpgrade_View.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/DefendHomeStation.h"
#include "strategy/colonize/POP_ChangeColoNmae.h"
#include "strategy/colonize/ShipStateManger.h"
#include "strategy/colonize/ShownStation.h"
#include "strategy/colonize/ShownStationUnits.h"
#include "strategy/colonize/SkinManager.h"
#include "strategy/colonize/StationRefresh.h"
#include "strategy/rankings/RankChallengeManager.h"

void InstallColonize() {
  GeneralManager::SetFactory("ColonizeManager", [] { return std::make_unique<ColonizeManager>(); });
  GeneralManager::SetFactory("ShipStateManger", [] { return std::make_unique<ShipStateManger>(); });
  GeneralManager::SetFactory("SkinManager", [] { return std::make_unique<SkinManager>(); });
  InstallRankChallengeManager();
  // The 3D ship sends its settled shape through the shape manager; the manager
  // asks the shown ship which station it shows and rebuilds it on a change.
  ColonizeShipBehaviour::sendShipState = [](std::int32_t uid, std::int32_t shape) {
    ShipStateManger::SendShipState(uid, shape);
  };
  ColonizeShipBehaviour::skinOf = [](std::int16_t sid) -> std::shared_ptr<Skin> {
    std::shared_ptr<Skin>* skin = SkinManager::Skins.find(sid);
    return skin ? *skin : nullptr;
  };
  ShipStateManger::hooks.shownStation = ShownColonizeStation;
  // A switch under way shapes the model itself: its keyframe moves the mounts and flames.
  ShipStateManger::hooks.refreshShownModel = [] {
    if (BattleManager::isTranslating) return;
    if (ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get()) shown->InitState();
  };
  ColonizeOrbitChange::refreshRes = sendRefreshRes;
  SCVManager::hooks.colonizeFinishUpgrade = ColonizeManager::sendFinishUpgrade;
  Equip_Model::colonizeFactoryStations = ColonizeManager::GetColonizeInColonizeFactory;
  ColonizeShips::sendDelete = ColonizeManager::SendDelete;
  DefendEdit_View::hooks.defendEditShown = [](bool shown) { ColonizeManager::defendEditIsShow = shown; };
  DefendEditShape::editorShown = [] { return ColonizeManager::defendEditIsShow; };
  DefendManager::fightUnits = ShownStationFightUnits;
  // The dredgers collect hulks while the colonize ship screen has switched collection on,
  // and hand each emptied one to the manager.
  RefineryScene& refinery = RefineryScene::hooks();
  refinery.collectingHulks = [] { return ColonizeManager::m_incollect; };
  refinery.collectHulk = [](DebrisBehaviour& hulk) { ColonizeManager::CollectHulk(&hulk); };
  // The templates of the embedded upgrade pop-up and the rename pop-up name their views.
  ColonUpgrade_View::Register();
  POP_ChangeColoNmae::Register();
  // The colonize ship screen and its rows.
  if (!plat::ui::TemplateRegistry::Has("ColonizeShip_View")) plat::ui::TemplateRegistry::Register<ColonizeShip_View>("ColonizeShip_View");
  ColonizeChangeShipButton::openChangeName = ColonizeManager::CreateChangeNamePage;
  ColonizeFactory_View::Register();
  // The station defending home raises the refineries by its equipment and takes
  // ship population for its fleet.
  RefineRules::defendStationBonus = DefendHomeEquipmentShare;
  ShipFactoryManager::stationFleetPopulation = DefendHomeFleetPopulation;
}
