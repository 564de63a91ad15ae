#pragma once
// One cell of the refinery screen: a small live view of the refinery's model, its name
// and level, production, stock cap, repair speed and life with the next level's gains,
// and the next upgrade's cost and time or the running upgrade's progress and finish-now
// price; its commands upgrade, finish for coin, open the speed-up pop-up and cancel.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Refinery.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/Player.h"

namespace plat {
class Skybox;
}
class ViewPortCamera;

class RefineBuildingBox : public plat::ui::ItemContext {
 public:
  static constexpr const char* kFinishButton = "inUp/upButton";
  // The speed-up pop-up's page type of a refinery upgrade.
  static constexpr std::int32_t Type_Refine_Up = 7;

  RefineBuildingBox(const std::shared_ptr<RefineBuilding>& row, std::int32_t colonizeUid);

  std::shared_ptr<RefineBuilding> m_refine;
  std::int32_t m_colonizeUid = 0;
  plat::Ref<ViewPortCamera> m_viewPort;
  // The sky box on the model view's camera, if it has one.
  plat::Ref<plat::Skybox> m_skybox;
  plat::Ref<plat::GameObject> _finishBtn;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> ResProNowProperty;
  plat::bind::Property<std::string> CapacityProperty;
  plat::bind::Property<std::string> CostCountProperty;
  plat::bind::Property<std::string> TimeCostProperty;
  plat::bind::Property<std::string> ResIconProperty;
  plat::bind::Property<bool> IsMaxProperty{false};
  plat::bind::Property<bool> InUpgradeProperty{false};
  plat::bind::Property<float> UpPercentProperty{0.0f};
  plat::bind::Property<std::string> UpTimeProperty;
  plat::bind::Property<std::int32_t> CoinCostProperty{0};
  plat::bind::Property<std::string> LevelLimitProperty;
  plat::bind::Property<bool> IsLevelLimitProperty{false};
  plat::bind::Property<std::string> ResProLabelProperty;
  plat::bind::Property<std::string> repairSpeedProperty;
  plat::bind::Property<std::string> armorProperty;
  plat::bind::Property<std::string> ArmorIconProperty;

  // Nothing without a row.
  void Refresh(const std::shared_ptr<RefineBuilding>& row, std::int32_t colonizeUid);
  // Nothing without a row or an upgrade timer.
  void RefreshUpProgress();
  // Recolours the cost of that resource against the new amount.
  void RefreshCost(std::int32_t amount, PlayerResType type);
  void InitCamera(plat::ui::UiCamera* uiCamera, std::int32_t skyBoxType);

  void Upgrade();
  void FinishNow();
  void StepUpProduction();
  void CanelUpgrade();
  void ShowFinishNowEffect();

  void ItemObjectInit(plat::GameObject& object) override;

 private:
  void showCost();
};
