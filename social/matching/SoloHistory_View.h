#pragma once
// The solo history screen (SoloHistory, 75): the player's solo standing (name,
// corps, icon, segment and score, rank, wars won of joined) and one row per past
// war from the solo manager, rows refreshed in place on every show. The screen
// sends nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/matching/SoloHistoryItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SoloHistory_View;

class SoloHistory_Model : public Corvane::UI::UIModel {
 public:
  explicit SoloHistory_Model(plat::Ref<SoloHistory_View> view);

  plat::Ref<SoloHistory_View> view;

  plat::bind::Property<std::string> Selfname;
  plat::bind::Property<std::string> SelfCorp;
  plat::bind::Property<std::string> SelfIcon;
  plat::bind::Property<std::string> SelfSocre;
  plat::bind::Property<std::string> SelfRank;
  plat::bind::Property<std::string> SoloCount;
  plat::bind::ObservableList<SoloHistoryItem> SoloList;

  // The standing and the rows; without a segment row the score text keeps its value.
  void RefreshList();
  // The screen listens to nothing.
  void AddListener() {}
  void RemoveListener() {}
};

class SoloHistory_View : public Corvane::UI::UIInterface {
 public:
  SoloHistory_View() = default;
  SoloHistory_View(const SoloHistory_View& other) : UIInterface(other) {}

  std::shared_ptr<SoloHistory_Model> model;

  void Awake() override;
  // Refreshes, then shows; arguments unused.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override { UIInterface::hide(); }
  void back() override;
  void Clear() override {}
};
