#pragma once
// The model of the map panel "SLG": the show mode, the two fleet lists of the
// player with their commands and status lines, the colonize-ship choice, the
// solo energy, the badges and the share. The show mode is one value for the
// process (slgMode), kept across showings; the rigs reset it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "player/map/Slg.h"
#include "strategy/map/ColonData.h"
#include "strategy/map/SlgView_AtkItem.h"
#include "strategy/map/SlgViewConItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class FleetMarch;
class Slg_View;
class SoloEnergyItem;
namespace plat {
class GameObject;
}
namespace Proto {
class LOGIC_CLIENT_GET_COLLECTION_INFO;
class LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO;
}  // namespace Proto

enum class SlgShowMode : std::int32_t { None = -1, slg = 0, slgColon = 1, slgAtk = 2, playerColon = 3 };

class Slg_Model : public Corvane::UI::UIModel {
 public:

  static inline SlgShowMode slgMode = SlgShowMode::None;
  // The rigs' reset of the process value.
  static void ResetForTests() { slgMode = SlgShowMode::None; }

  Slg_Model();
  ~Slg_Model() override;

  // Mode machine; the same mode does nothing.
  void ChangeMode(SlgShowMode mode);
  void FleetSelect(const std::shared_ptr<FleetMarch>& march);
  void MoveToView(const std::shared_ptr<FleetMarch>& march, plat::GameObject* modelObject);
  void GotoPos(std::int32_t x, std::int32_t y);
  bool CanEditFleet(const std::shared_ptr<FleetMarch>& march) const;

  void RefreshAtkFleet();
  void RefreshAtkFleetItem(std::shared_ptr<FleetMarch> march, std::size_t index, std::int32_t kind);
  void RefreshSlgColon();
  void RefreshList();
  void ClearPlayerColon();
  void StartRefreshMarchTime();
  void StopRefreshMarchTime();
  // One pass of the status routine over the open list.
  void RefreshMarchWarTime();

  // Commands (bound by name).
  void ShowAttacker();
  void ShowColon();
  void ShowPlayerColon();
  void SetColonFleet();
  void PlayerCancel();
  void EditColon();
  void EditAtk();
  void RemoveFleet();
  void GoHome();
  void BackLast();
  void StationClick();
  void CorpsBtnClick();
  void ClickSmallMap();
  void GoReport();
  void GoToBuildingView();
  void Show3V3Ships();
  void Share();
  void EnergyBtnClick();

  // Show-time listeners, dropped by RemoveListener and by destruction.
  void AddListener();
  void RemoveListener();
  bool listening() const { return !listeners_.empty(); }

  // Handlers of the listened events.
  void SLG_SETFLEET_RSP(bool success);
  void SLG_REMOVEFLEET_RSP(std::int32_t kind);
  void SLG_Refresh_Mineral_Rsp(const Proto::LOGIC_CLIENT_GET_COLLECTION_INFO& info);
  void Get_Slg_Notice(std::int32_t type);
  void SOLO_ENERGY_CHANGE(std::int32_t energy);
  void Solo_Energy_Refresh(const Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO& info);
  void SlgFleetUi_Show(bool show);
  void Send_Exit_Slg();

  // The attack list's selection changed / the colonize list's did.
  void OnSelectAtk();
  void OnSelectColon();
  void buy();

  std::shared_ptr<SlgView_AtkItem> LastSelectAtkItem() const { return lastSelectAtkItem_.lock(); }
  void LastSelectAtkItem(const std::shared_ptr<SlgView_AtkItem>& item);

  bool ifShowFleet() const { return ifShowFleetProperty.get(); }
  void ifShowFleet(bool value);
  bool showSlgColonFleet() const { return showSlgColonFleetProperty.get(); }
  void showSlgColonFleet(bool value);
  bool showSlgAtkFleet() const { return showSlgAtkFleetProperty.get(); }
  void showSlgAtkFleet(bool value);
  std::int32_t ShowIndex() const { return ShowIndexProperty.get(); }
  void ShowIndex(std::int32_t value);
  bool ShowSlgFleetUI() const { return ShowSlgFleetUIProperty.get(); }
  void ShowSlgFleetUI(bool value);

  std::shared_ptr<FleetMarch> curFleet;
  // The choice of colonize ships (colonLst) and its current entry, shared with its items.
  std::shared_ptr<ColonList> colonChoice = std::make_shared<ColonList>();
  std::shared_ptr<ColonData> curColon() const { return colonChoice->curColon.lock(); }
  bool showEnergy = false;
  plat::Ref<Slg_View> view;
  plat::Ref<Corvane::UI::UIInterface> shipsView;

  plat::bind::Property<std::int32_t> CurSlgTypeProperty{0};
  plat::bind::Property<bool> HideUIProperty{false};
  plat::bind::Property<bool> CanShareProperty{false};
  plat::bind::Property<bool> ShowSlgFleetUIProperty{false};
  plat::bind::Property<std::int32_t> ShowIndexProperty{0};
  plat::bind::Property<bool> ShowSoloProperty{false};
  plat::bind::Property<bool> ShowCorpsProperty{false};
  plat::bind::Property<bool> CanEditProperty{false};
  plat::bind::Property<bool> ifShowFleetProperty{false};
  plat::bind::Property<bool> showSlgColonFleetProperty{false};
  plat::bind::Property<bool> showSlgAtkFleetProperty{false};
  plat::bind::Property<std::string> backColorProperty;
  plat::bind::Property<std::string> removeBackColorProperty;
  plat::bind::Property<bool> ShowRemoveColonizeProperty{false};
  plat::bind::Property<bool> Notice1Property{false};
  plat::bind::Property<bool> Notice2Property{false};
  plat::bind::Property<std::int32_t> ucoinProperty{0};
  plat::bind::Property<std::string> EnergyCountProperty;
  plat::bind::Property<std::int32_t> baseEnergyProperty{0};

  plat::bind::ObservableList<SlgView_AtkItem> atkFleet;
  plat::bind::ObservableList<SlgViewConItem> colonFleetsLst;
  plat::bind::ObservableList<ColonData> colonLst;
  plat::bind::ObservableList<SoloEnergyItem> EnergyList;

 private:
  void hideSelectionRing();
  // RefreshList over one open list: each entry takes the table's record of its uid,
  // and the chosen entry of that kind is chosen again.
  template <class Item>
  void refreshMarches(plat::bind::ObservableList<Item>& list, const Slg::MarchMap& table, std::int32_t kind);
  std::weak_ptr<SlgView_AtkItem> lastSelectAtkItem_;
  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> selections_;
};
