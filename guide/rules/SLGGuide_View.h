#pragma once
// The map-war rules guide (SLGGuide, 49), in three variants: the corps map war (Type_Slg,
// pages 0 to 15, never showing 6, 8 and 9 when paging), the solo mode (Type_Solo, 0 to
// 13) and the camp battle (Type_Camp, 0 to 13, never showing 8). Paging wraps; the tab
// buttons jump to a chapter; the last chapter's button shows the official player
// group's invitation. Closing sends E_SLG_Close_Rule. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/Guide_View.h"
#include "ui/shell/UIModel.h"

class SLGGuide_View;

class SLGGuide_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Slg = 0;
  static constexpr std::int32_t Type_Solo = 1;
  static constexpr std::int32_t Type_Camp = 2;
  static constexpr std::int32_t Page_Instruction_0 = 0;
  static constexpr std::int32_t Page_Instruction = 1;
  static constexpr std::int32_t Page_Rule = 2;
  static constexpr std::int32_t Page_Move = 3;
  static constexpr std::int32_t Page_Manager = 4;
  static constexpr std::int32_t Page_Basic = 5;
  static constexpr std::int32_t Page_Fleet = 7;
  static constexpr std::int32_t slgMax = 15;
  static constexpr std::int32_t soloMax = 13;

  explicit SLGGuide_Model(plat::Ref<SLGGuide_View> view);

  plat::Ref<SLGGuide_View> m_view;
  plat::bind::Property<std::int32_t> PageTypeProperty{Type_Slg};
  plat::bind::Property<std::int32_t> PageProperty{0};
  plat::bind::Property<std::int32_t> TabIndexProperty{0};
  // Bound by the layout, never set.
  plat::bind::Property<bool> ShowBtnProperty{false};
  plat::bind::Property<std::string> OfficialQQGroupProperty{std::string()};
  plat::bind::Property<bool> ShowQQGroupProperty{false};
  plat::bind::Property<bool> IsEnglishProperty{false};
  std::int32_t maxPage = slgMax;

  // Page n; a page 0 to 15 also lights its chapter's tab, any other leaves the tab.
  void ChangeIndex(std::int32_t page);
  // The last chapter, and the group's invitation when the server named a group.
  void Choose6();
  void PreClick();
  void NextClick();
  // The group's join, its key checked first (HostTools::JoinOfficialGroup).
  void JoinQQGroup();
  void Close();

 private:
  void leafTo(std::int32_t page);
};

class SLGGuide_View : public Guide_View {
 public:
  SLGGuide_View() = default;
  SLGGuide_View(const SLGGuide_View& other) : Guide_View(other) {}
  static void Register();

  std::shared_ptr<SLGGuide_Model> m_model;

  void Init() override;
  void setPage(std::int32_t page) override;
  // The base show; then the guide type (second argument) and the start page (first),
  // both 0 unless two arguments are given; the page count and the language flag.
  void show(const Corvane::UI::UIArgs& args) override;
};
