#pragma once
// The weapon tech upgrade panel, a sub-panel of the weapon production panel: the
// tech of one weapon with its level and name, the preconditions of the next level
// and the lines it unlocks, and the upgrade request. It listens to the player's
// metal and crystal and to the upgrade reply only while shown. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/upgrade/UpgradeItems.h"
#include "core/Messenger.h"
#include "core/tables/rows/Techs.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

class DetailAmmoUpPanel_View;

class DetailAmmoUpPanel_Model : public Corvane::UI::UIModel {
 public:
  explicit DetailAmmoUpPanel_Model(plat::Ref<DetailAmmoUpPanel_View> view);

  plat::Ref<DetailAmmoUpPanel_View> m_view;
  std::shared_ptr<AmmoTech> m_curammo;

  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<bool> CanUpgradeProperty{false};
  plat::bind::Property<bool> isShowFinishProperty{false};
  plat::bind::ObservableList<UpgradeRequirementItem> Requirements;
  plat::bind::ObservableList<UpgradeRewardItem> Rewards;

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Nothing without a tech.
  void RefreshAll();
  void RefreshRequirement();
  void RefreshRewards();
  void Clear();

  // Commands.
  void Upgrade();
  void Close();

 private:
  std::vector<Messenger::Subscription> listeners_;
};

class DetailAmmoUpPanel_View : public UISubInterface {
 public:
  DetailAmmoUpPanel_View() = default;
  DetailAmmoUpPanel_View(const DetailAmmoUpPanel_View& other) : UISubInterface(other), pre(other.pre) {}

  std::shared_ptr<DetailAmmoUpPanel_Model> model;
  plat::Ref<plat::GameObject> finishButton;
  Corvane::UI::UiTag pre = Corvane::UI::UiTag::None;

  void Awake() override;
  // The first argument is the weapon (std::shared_ptr<Ammo>); its tech is looked up
  // among the weapon service's techs (none: logged, no tech shown).
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void Clear() override { model->Clear(); }
  bool shown() const { return model && model->UIState(); }

  static void Register();
};
