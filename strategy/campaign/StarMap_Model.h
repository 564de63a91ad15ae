#pragma once
// The model of the campaign star screen (StarMap, 20): the chosen star's info panel
// (name, description, state line, rewards or hourly output, recommended gear, flagship
// piloting), the attack command and the campaign's hourly output panel. It listens only
// while the screen is shown. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/screens/ready/StarMap_Recomand.h"
#include "core/Messenger.h"
#include "core/PveType.h"
#include "core/tables/rows/MapRows.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/campaign/TranscriptInfo.h"
#include "ui/shell/UIModel.h"

class StarMap_View;

class StarMap_Model : public Corvane::UI::UIModel {
 public:
  explicit StarMap_Model(plat::Ref<StarMap_View> view = {});
  ~StarMap_Model() override;

  plat::Ref<StarMap_View> m_view;
  // The chosen star's scene object, which the info panel follows.
  plat::Ref<plat::GameObject> starBehavior;
  // The campaign the screen last showed.
  PveType cur = PveType::None;
  // The star map scene has been set up once.
  bool initStar = false;

  plat::bind::Property<std::string> StarNameProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::string> StarStateProperty;
  plat::bind::Property<bool> IsShowAttackProperty{false};
  plat::bind::Property<bool> IsDefPassedProperty{false};
  plat::bind::Property<bool> ShowOutPutProperty{false};
  plat::bind::Property<bool> ColonOutPutShowProperty{false};
  plat::bind::Property<bool> ShowStarInfoProperty{false};
  plat::bind::Property<bool> MayPilotFlagShipProperty{false};
  plat::bind::Property<bool> HaveCommandProperty{false};
  plat::bind::Property<bool> ShowRecommendProperty{false};
  plat::bind::Property<std::string> CrystalCountProperty;
  plat::bind::Property<std::string> MetalCountProperty;
  plat::bind::ObservableList<TranscriptInfo> TranscriptInfoList;
  plat::bind::ObservableList<StarMap_Recomand> RecommendList;
  plat::bind::Property<bool> ShowOutputPanelProperty{false};
  plat::bind::Property<std::string> MetalOutputSpeedProperty;
  plat::bind::Property<std::string> CrystalOutputSpeedProperty;
  plat::bind::ObservableList<TranscriptInfo> MaterialOutputList;
  // The star whose battle was last requested from this screen.
  plat::bind::Property<std::int16_t> CurrentStarSidProperty{0};

  const std::string& StarName() const { return StarNameProperty.get(); }
  const std::string& Info() const { return InfoProperty.get(); }
  const std::string& StarState() const { return StarStateProperty.get(); }
  bool IsShowAttack() const { return IsShowAttackProperty.get(); }
  bool IsDefPassed() const { return IsDefPassedProperty.get(); }
  bool ShowOutPut() const { return ShowOutPutProperty.get(); }
  bool ColonOutPutShow() const { return ColonOutPutShowProperty.get(); }
  bool ShowStarInfo() const { return ShowStarInfoProperty.get(); }
  bool MayPilotFlagShip() const { return MayPilotFlagShipProperty.get(); }
  // Also sets the PilotFlagShip object active when it differs.
  void MayPilotFlagShip(bool value);
  bool HaveCommand() const { return HaveCommandProperty.get(); }
  bool ShowRecommend() const { return ShowRecommendProperty.get(); }
  const std::string& CrystalCount() const { return CrystalCountProperty.get(); }
  const std::string& MetalCount() const { return MetalCountProperty.get(); }
  bool ShowOutputPanel() const { return ShowOutputPanelProperty.get(); }
  const std::string& MetalOutputSpeed() const { return MetalOutputSpeedProperty.get(); }
  const std::string& CrystalOutputSpeed() const { return CrystalOutputSpeedProperty.get(); }
  std::int16_t CurrentStarSid() const { return CurrentStarSidProperty.get(); }

  // The chosen star; none hides the info panel. The owned record replaces a row copy.
  const std::shared_ptr<FieldStar>& CurrentStar() const { return currentStar_; }
  void CurrentStar(std::shared_ptr<FieldStar> star);
  // Start the chosen star's battle as soon as a star is chosen.
  bool autoEnterBattle = false;

  // The chosen star's info; nothing without one.
  void RefreshInfo();
  void SetInfo();

  // Commands.
  void battle();
  void ColonialOutput();
  // Opens and fills the hourly output panel (GET_STARMAP_OUTPUT_RSP).
  void OnOutputRates(std::int32_t crystal, std::int32_t metal, std::map<std::int32_t, std::int32_t> props);

  void AddListener();
  void RemoveListener();

 private:
  void onSelectStar(std::shared_ptr<FieldStar> star);
  void onStarRefresh(std::shared_ptr<FieldStar> star);
  void showRewards(FieldStar& star, const std::optional<FieldStar::PropCounts>*& props);

  std::shared_ptr<FieldStar> currentStar_;
  std::vector<Messenger::Subscription> listeners_;
};
