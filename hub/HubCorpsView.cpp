/*
 * Passes the corps replies' calls on to the status bar and the shipyard manager, through one
 * static view.
 */
#include "hub/HubCorpsView.h"

#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "hub/statusbar/StatusBar_Model.h"

void HubCorpsView::ToStoreCoin() { StatusBar_Model::ToStoreCoin(); }

void HubCorpsView::ReadOwnShips(Corvane::Net::ByteBuffer& body) {
  // The cast gives null both for no manager and for one of another type; either way the body stays
  // unread.
  if (auto* ships = dynamic_cast<ShipFactoryManager*>(GeneralManager::FindManager("ShipFactoryManager"))) {
    ships->BytesReadShips(body, false);
  }
}

namespace {

HubCorpsView& hubCorpsView() {
  static HubCorpsView view;
  return view;
}

}  // namespace

void InstallHubCorpsView() { corpsView().Register(hubCorpsView()); }

void UninstallHubCorpsView() { corpsView().Unregister(hubCorpsView()); }
