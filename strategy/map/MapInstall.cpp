/*
 * Wires the strategic map into the game in one pass: it sets up the map manager, hands MapScreens
 * to the model as its view, and registers the templates and hooks the map's panels need.
 * UninstallMap takes back the view registration alone, so the loader hook and the templates
 * outlive it.
 */
#include "strategy/map/MapInstall.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/MapView.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/MapBarInstall.h"
#include "strategy/map/MapPanels.h"
#include "strategy/map/MapScreens.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgMapScene.h"
#include "strategy/war/InstallCampWar.h"
#include "strategy/war/MapWarPanels.h"
#include "ui/services/ResourcesLoader.h"

void InstallMap() {
  InstallSlgManager();
  mapView().Register(MapScreens::instance());
  // Slg is asked when the hook runs, not now, so the answer follows the player in and out of the
  // map.
  ResourcesLoader::SetSlgHook([] { return Slg::instance().InSlg(); });
  RegisterMapComponents();
  RegisterMapWarPanels();
  InstallCampWar();
  // The map panel.
  InstallMapPanels();
  // The fleet dispatch panel.
  plat::ui::TemplateRegistry::Register<SlgFleet_View>("SlgFleet_View");
  // The status bar, mark pointers and solo items.
  InstallMapBar();
}

void UninstallMap() { mapView().Unregister(MapScreens::instance()); }
