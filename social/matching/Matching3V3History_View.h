#pragma once
// The 3v3 history screen (Matching3V3History, 88): the player's season standing
// (icon, name, corps, rank, segment and score, the season text) and the past
// games from the history the matching manager holds, refilled on every show.
// The screen sends nothing; a line opens that game's result screen.
// Main thread only.
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/matching/Mat3v3HistoryItem.h"
#include "social/matching/MatchingManager.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Matching3V3History_View;

class Matching3V3History_Model : public Corvane::UI::UIModel {
 public:
  explicit Matching3V3History_Model(plat::Ref<Matching3V3History_View> view);

  plat::Ref<Matching3V3History_View> m_view;
  // The held history read by the last refresh; null before one arrived.
  std::shared_ptr<MatchingManager::History> info;

  plat::bind::Property<std::string> SelfIconProperty;
  plat::bind::Property<std::string> SelfnameProperty;
  plat::bind::Property<std::string> SelfCorpProperty;
  plat::bind::Property<std::string> SelfRankProperty;
  plat::bind::Property<std::string> SelfSocreProperty;
  plat::bind::Property<std::string> SoloCountProperty;
  plat::bind::ObservableList<Mat3v3HistoryItem> HistoryList;

  // The player's icon and name, then, with a held history, the rest and the list;
  // without one the other texts and the list keep what they showed.
  void RefreshPage();
  // The list from the held history's games, refreshed in place by position.
  void RefreshHIstoryList();
  // The screen listens to nothing: a game that ends while it is open shows
  // from the next show on.
  void Addlistener() {}
  void RemoveListener() {}

  // "slgindex" with the rank, "No_Rank" for rank 0.
  static std::string RankText(std::int32_t rank);
};

class Matching3V3History_View : public Corvane::UI::UIInterface {
 public:
  Matching3V3History_View() = default;
  Matching3V3History_View(const Matching3V3History_View& other) : UIInterface(other) {}

  std::shared_ptr<Matching3V3History_Model> m_model;

  void Awake() override;
  // Shows the panel and the top status bar, then refills the page; arguments unused.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Back to the screen before (the panel manager's back).
  void back() override;
  void Clear() override {}
};
