#pragma once
// The blueprint info panel ("Layout/InfoPanel"): seven grade buttons, the ranges of
// the five attributes a blueprint of the chosen grade rolls, and the skills it may
// carry. On the grade of the blueprint it was opened for, what that blueprint has is
// highlighted and listed first. Rows of a grade are found by ship type and grade.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"
#include "platform/ui/ScrollView.h"
#include "strategy/blueprints/BlueprintLevelItem.h"
#include "strategy/blueprints/InfoItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Blueprint;
class InfoPanel_view;
class Ship;

class InfoPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int16_t kShownKeys[] = {11, 12, 13, 15, 16};
  static constexpr std::int32_t kGrades = 7;

  explicit InfoPanel_Model(plat::Ref<InfoPanel_view> view);

  plat::Ref<InfoPanel_view> m_view;
  std::shared_ptr<Blueprint> data;
  std::shared_ptr<Blueprint> selectShipData;
  std::int32_t selectLevel = 0;
  std::int32_t selectBlueprintSid = 0;
  std::shared_ptr<Ship> ship;
  std::vector<std::shared_ptr<Blueprint>> blueprintList;

  plat::bind::ObservableList<InfoItem> PropertyInfoList;
  plat::bind::ObservableList<InfoItem> SkillInfoList;
  plat::bind::ObservableList<BlueprintLevelItem> LevelList;
  plat::bind::Property<bool> NotHasSkillProperty{false};
  bool NotHasSkill() const { return NotHasSkillProperty.get(); }

  // The five attribute rows and the seven grade buttons, once.
  void InitInfoList();
  void RefreshInfoPanel(std::int32_t grade);
  void RefreshShopInfoPanel(const std::shared_ptr<Blueprint>& blueprint);
  void RefreshLevelList(std::int32_t grade);
  void RefreshPropertyList();
  void RefreshSkillList();
  void CloseInfoPanel();

  void AddListener();
  void RemoveListener();

 private:
  // The row of the ship type at the grade, or none.
  std::shared_ptr<Blueprint> rowOfGrade(std::int32_t grade) const;
  // The shown grade is the blueprint's own.
  bool onOwnGrade() const;
  void SortPropertyInfoList(const Blueprint& row);
  void addSkills(const Blueprint& row, std::int32_t highlighted);

  std::vector<Messenger::Subscription> subscriptions_;
};

class InfoPanel_view : public UISubInterface {
 public:
  static constexpr float kSpringStrength = 8.0f;

  InfoPanel_view() = default;
  InfoPanel_view(const InfoPanel_view& other) : UISubInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void back() override {}
  void hide() override;
  // Once while hidden: rows made when missing, listeners, the blueprint's own grade.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: the listeners removed.
  void HideMySelf() override;
  // The skill list's drag: where it started, and a spring back there when the list
  // cannot scroll vertically.
  void DragStart();
  void DragFinished();

  std::shared_ptr<InfoPanel_Model> m_model;
  plat::Ref<plat::ui::ScrollView> scrollView;
  plat::Vector3 dragPos;

 private:
  plat::ui::Connection dragStarted_;
  plat::ui::Connection dragFinished_;
};
