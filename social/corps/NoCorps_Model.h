#pragma once
// The model of the no-corps panel (NoCorps, 35): the corps list with its details,
// search, language filter and ordering (NoCorps_Model.cpp), and the pages that found
// a corps or edit the own one (NoCorps_Edit.cpp). It lives as long as the panel, so
// rows, texts and choices survive closing and reopening; it listens only while shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "ui/services/widgets/LocationItem.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "social/corps/CorpsButton.h"
#include "social/corps/CorpsEditRows.h"
#include "social/corps/CorpsLanguageItem.h"
#include "ui/shell/UIModel.h"

namespace plat {
class GameObject;
}

class NoCorps_View;

class NoCorps_Model : public Corvane::UI::UIModel {
 public:
  // MyUIState.
  static constexpr std::int32_t STATE_SEARCH = 1, STATE_CREATE = 2, STATE_EDIT = 3;
  // EditState.
  static constexpr std::int32_t PAGE_NAME = 0, PAGE_LANGUAGE = 1, PAGE_INTRODUCE = 2, PAGE_ICON = 3, PAGE_LIMIT = 4;
  static constexpr std::int32_t kLanguages = 15, kIcons = 10;
  static constexpr std::int32_t kLevelStep = 5, kMaxLevelLimit = 95, kMaxHonorLimit = 15;
  // The emblem colour of a new corps, as its preview shows it.
  static constexpr std::int32_t kNewCorpsColor = static_cast<std::int32_t>(0xDCDCDCFFu);
  // Rows made or refreshed per frame by the loading routine.
  static constexpr std::size_t kLoadBatch = 5;

  explicit NoCorps_Model(plat::Ref<NoCorps_View> view);
  ~NoCorps_Model() override;

  plat::Ref<NoCorps_View> m_view;

  // List side.
  std::size_t loadIndex = 0;
  std::weak_ptr<CorpsButton> lastSelectCorps;
  std::weak_ptr<CorpsLanguageItem> languageItem;
  std::uint8_t filterLocationIndex = 1;

  plat::bind::Property<std::int32_t> MyUIStateProperty{STATE_SEARCH};
  plat::bind::Property<bool> IsDesendProperty{true};
  plat::bind::Property<bool> InSearchProperty{false};
  plat::bind::Property<std::string> SearchStrProperty;
  plat::bind::Property<bool> SelectAnyCorpsProperty{false};
  plat::bind::Property<std::string> CropsZoneProperty;
  plat::bind::Property<std::string> PlayerZoneProperty;
  plat::bind::Property<std::string> ApplyCorpsNameProperty;
  plat::bind::Property<std::string> SelectCorpsNameProperty;
  plat::bind::Property<std::string> SelectCorpsInfoProperty;
  plat::bind::Property<std::string> SelectJoinTypeProperty;
  plat::bind::Property<std::string> SelectLocationProperty;
  plat::bind::Property<std::int32_t> SelectPlayerLevelLimitProperty{0};
  plat::bind::Property<std::int32_t> SelectHonorLevelLimitProperty{0};
  plat::bind::Property<std::string> SelectLimitHonorIconProperty;
  plat::bind::Property<std::int32_t> CorpsHonorProperty{0};
  plat::bind::Property<std::int32_t> CorpsCoinProperty{0};
  plat::bind::Property<std::int32_t> CorpsTaxProperty{0};
  plat::bind::Property<bool> ShowLanguageListProperty{false};
  std::int32_t MyUIState() const { return MyUIStateProperty.get(); }

  // Selects automatically (first row added, first remaining row after a removal).
  plat::bind::ObservableList<CorpsButton> CorpsList;
  plat::bind::ObservableList<CorpsLanguageItem> CorpsLocations;

  // Create and edit side.
  std::uint8_t SelectLocationIndex = 1;
  std::uint8_t SelectConditionIndex = 1;
  std::uint8_t selectedIconIndex = 1;
  std::int32_t corpsColorInt = 0;
  std::weak_ptr<LocationItem> lastSelLocation;
  std::weak_ptr<ConditionItem> lastSelCondition;
  std::weak_ptr<CheckPointItem> lastSelCheckPoint;
  std::weak_ptr<IconButton> lastSelIcon;

  plat::bind::Property<std::int32_t> EditStateProperty{PAGE_NAME};
  plat::bind::Property<std::string> EditCorpsNameProperty;
  plat::bind::Property<std::string> EditCorpsInfoProperty;
  plat::bind::Property<std::string> NameWarningProperty;
  plat::bind::Property<bool> NameIsOkProperty{false};
  plat::bind::Property<std::int32_t> LimitPlayerLevelProperty{0};
  plat::bind::Property<std::int32_t> HonorLimitLevelProperty{0};
  plat::bind::Property<std::string> HornorLimitIconProperty;
  plat::bind::Property<std::int32_t> CreateCostProperty{0};
  plat::bind::Property<std::string> SelectedCorpsIconProperty;
  plat::bind::Property<std::string> SelectCorpsColorProperty;
  std::int32_t EditState() const { return EditStateProperty.get(); }

  plat::bind::ObservableList<LocationItem> Locations;
  plat::bind::ObservableList<IconButton> IconList;
  plat::bind::ObservableList<ConditionItem> Conditions;
  plat::bind::ObservableList<CheckPointItem> CheckPointList;

  // Opening, closing and the panel's clear.
  // The panel's show (after the base show) and hide (after the base hide).
  void open(const Corvane::UI::UIArgs& args);
  void close();
  void Clear();
  void AddListener();
  void RemoveListener() { listeners_.clear(); }

  // List commands and steps.
  void Search();
  void SortCorps();
  void ShowLanguage();
  void InitLocations();
  // Returns the scroll to its start and sorts the manager's list by level (stable).
  void InitLoadCorpsList();
  // Makes or refreshes one batch of rows; false when no corps remain after it.
  bool SortCorpsListByLevel();
  // Removes the rows from the last one down to loadIndex.
  void TrimCorpsRows();
  void CorpsSelectedCallback(CorpsButton& row);
  void refreshSelectedCorpsInfo(const CorpsButton& row);
  void OnSelectLanguage(std::int32_t position);
  void OnApplyReply(bool joined, const std::string& corpsName);

  // Create and edit commands and steps.
  void CreateCorps();
  void initCropsEditView();
  void SetPage(std::int32_t page);
  void RightClick();
  void LeftClick();
  void incrPlayerLevel();
  void decrPlayerLevel();
  void incrHonorLevel();
  void decrHonorLevel();
  void SetHonorLimitLevel(std::int32_t level);
  void FinishEdit();
  void refreshCorpsEditInfo();
  void CreateCancel() {}
  void CreateCorpsNow();
  void EditCorpsDone();
  void OnNameInputChange(const std::string& text);
  void CheckName();
  void OnVerifyName(bool valid, const std::string& warning);
  void SetLanguage();
  void SetLanguageSelected(std::int32_t number);
  void OnLanguageSelected(const plat::GameObject& centred);
  void SetIconSelected(std::int32_t number);
  void OnIconSelected(const plat::GameObject& centred);
  // The colour picker's colour: channels × 255 rounded half to even, R<<24 | G<<16 | B<<8 | A.
  void onCorpsColorChange(const plat::Color& color);
  void OnIconColorChange();
  void SetConditionSelected(std::int32_t number);
  void OnConditionsSelected();

 private:
  void onCorpsSelectionChanged();
  void onCorpsListChanged(const plat::bind::CollectionChange& change);
  void selectCheckPoint(std::int32_t position);
  void openCorps();

  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription corpsSelection_;
  plat::bind::Subscription corpsChanges_;
  plat::bind::Subscription conditionSelection_;
};

// The 32 bits of a colour, each channel × 255 rounded half to even (NaN 0), red on top.
std::int32_t PackCorpsColor(const plat::Color& color);
