#pragma once
// The 3v3 guide pop-up (POP_Match3V3Guide, 104): fourteen pages, 0 to 13, under seven
// tabs, leafed through with wrap-round, a tab jump per tab, and a button that joins the
// official chat group. Opened with an optional first page (none: page 0). Made by each
// opening, destroyed by Close. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/Guide_View.h"
#include "ui/shell/UIModel.h"

class POP_Match3V3Guide_View;

class POP_Match3V3Guide_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Page_Instruction_0 = 0;
  static constexpr std::int32_t Page_ColonizeFactroy = 9;
  static constexpr std::int32_t Page_BluePrint = 11;
  static constexpr std::int32_t kLastPage = 13;
  // Each tab is named by its first page.
  static constexpr std::int32_t TapIndex_Rule = 0;
  static constexpr std::int32_t TapIndex_Basic = 1;
  static constexpr std::int32_t TapIndex_QuadrantDetails = 4;
  static constexpr std::int32_t TapIndex_SpecialOperations = 7;
  static constexpr std::int32_t TapIndex_Report = 11;
  static constexpr std::int32_t TapIndex_AttackSquad = 12;
  static constexpr std::int32_t TapIndex_ColonyShip = 13;
  // The tabs in order: command ChooseN opens tab N.
  static constexpr std::array<std::int32_t, 7> kTabs{TapIndex_Rule,   TapIndex_Basic,       TapIndex_QuadrantDetails,
                                                     TapIndex_SpecialOperations, TapIndex_Report, TapIndex_AttackSquad,
                                                     TapIndex_ColonyShip};

  // Where the official chat group's number and key come from (the login settings,
  // installed by the app); empty hooks read as empty texts.
  struct Hooks {
    std::function<std::string()> officialGroupNumber;
    std::function<std::string()> officialGroupKey;
  };
  static inline Hooks hooks;

  explicit POP_Match3V3Guide_Model(plat::Ref<POP_Match3V3Guide_View> view);

  plat::Ref<POP_Match3V3Guide_View> m_view;
  plat::bind::Property<std::int32_t> PageProperty{0};
  plat::bind::Property<std::int32_t> TabIndexProperty{0};
  // Bound by the layout, never set.
  plat::bind::Property<bool> ShowBtnProperty{false};

  // Page n; a page 0 to 13 also selects its tab, any other keeps the tab shown.
  void ChangeIndex(std::int32_t page);
  // One page back, from the first to the last; plays the pop-up's tween.
  void PreClick();
  // One page on, from the last to the first; plays the pop-up's tween.
  void NextClick();
  void Close();
  // The official chat group's join, its key checked (HostTools::JoinOfficialGroup).
  void JoinQQGroup();

  // The first page of page n's tab; n must lie in 0 to 13.
  static std::int32_t TabOf(std::int32_t page);

 private:
  void leafTo(std::int32_t page);
};

class POP_Match3V3Guide_View : public Guide_View {
 public:
  POP_Match3V3Guide_View() = default;
  POP_Match3V3Guide_View(const POP_Match3V3Guide_View& other) : Guide_View(other) {}

  static void Register();

  std::shared_ptr<POP_Match3V3Guide_Model> m_model;

  // The base set-up, then the model made and bound.
  void Init() override;
  // The base show, then the page the first argument names (an int32), else page 0.
  void show(const Corvane::UI::UIArgs& args) override;
  // Sets the page alone; the tab stays.
  void setPage(std::int32_t page) override;
  // Hides and destroys the pop-up.
  void ExitPage();
};
