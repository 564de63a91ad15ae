/*
 * Runs the paging, chapter tabs and group invitation of the map-war rules guide. Init builds the
 * model and binds it; show then sets the variant, the start page and the last page, which the
 * paging commands read from there on. The arrows go through leafTo, which sets the page and plays
 * the tween, while the tab buttons call ChangeIndex without a tween. The group's number and key
 * come from hooks kept on the 3v3 guide's model, whose chapter table is used here too.
 */
#include "guide/rules/SLGGuide_View.h"

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/HostTools.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "social/matching/POP_Match3V3Guide_View.h"

namespace {

// The official group's number and key: the one pair the app installs for every guide.
std::string officialGroupText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// The step by which paging leaves `page` in the variant, skipping the pages it lacks.
std::int32_t nextStep(std::int32_t type, std::int32_t page) {
  // In the corps war 5 + 2 = 7 passes over 6, and 7 + 3 = 10 passes over 8 and 9. In the camp
  // battle 7 + 2 = 9 passes over 8.
  if (type == SLGGuide_Model::Type_Slg && page == 5) return 2;
  if (type == SLGGuide_Model::Type_Slg && page == 7) return 3;
  if (type == SLGGuide_Model::Type_Camp && page == 7) return 2;
  return 1;
}

// The mirror of nextStep, keyed by the page on the far side of each gap: 10 - 3 = 7 and 7 - 2 = 5
// in the corps war, 9 - 2 = 7 in the camp battle. A change to one table needs the same change in
// the other, or going forward and back lands on different pages.
std::int32_t previousStep(std::int32_t type, std::int32_t page) {
  if (type == SLGGuide_Model::Type_Slg && page == 7) return 2;
  if (type == SLGGuide_Model::Type_Slg && page == 10) return 3;
  if (type == SLGGuide_Model::Type_Camp && page == 9) return 2;
  return 1;
}

}  // namespace

SLGGuide_Model::SLGGuide_Model(plat::Ref<SLGGuide_View> view) : m_view(std::move(view)) {
  registerProperty("PageType", PageTypeProperty);
  registerProperty("Page", PageProperty);
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("ShowBtn", ShowBtnProperty);
  registerProperty("OfficialQQGroup", OfficialQQGroupProperty);
  registerProperty("ShowQQGroup", ShowQQGroupProperty);
  registerProperty("IsEnglish", IsEnglishProperty);
  using Tabs = POP_Match3V3Guide_Model;
  static constexpr const char* kChooseCommands[] = {"Choose0", "Choose1", "Choose2", "Choose3", "Choose4", "Choose5"};
  for (std::size_t tab = 0; tab < std::size(kChooseCommands); ++tab) {
    // The chapter's first page is captured by value, because the loop variable is gone by the time
    // the command runs.
    registerCommand(kChooseCommands[tab], [this, first = Tabs::kTabs[tab]] { ChangeIndex(first); });
  }
  registerCommand("Choose6", [this] { Choose6(); });
  registerCommand("JoinQQGroup", [this] { JoinQQGroup(); });
  registerCommand("PreClick", [this] { PreClick(); });
  registerCommand("NextClick", [this] { NextClick(); });
  registerCommand("Close", [this] { Close(); });
}

void SLGGuide_Model::ChangeIndex(std::int32_t page) {
  PageProperty.set(page);
  // The chapters are those of the 3v3 guide, the last one running on to page 15.
  if (page >= Page_Instruction_0 && page <= slgMax) TabIndexProperty.set(POP_Match3V3Guide_Model::TabOf(page));
}

void SLGGuide_Model::Choose6() {
  // The chapter opens whether or not there is a group; only the invitation depends on the number.
  ChangeIndex(POP_Match3V3Guide_Model::TapIndex_ColonyShip);
  const std::string number = officialGroupText(POP_Match3V3Guide_Model::hooks.officialGroupNumber);
  if (number.empty()) {
    ShowQQGroupProperty.set(false);
    return;
  }
  ShowQQGroupProperty.set(true);
  std::string text = plat::ui::Localization::Get("Join_QQ_Group_2");
  // Only the first "{0}" is replaced, its 3 characters giving way to the number; a text without
  // one is shown as it is.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
  OfficialQQGroupProperty.set(text);
}

void SLGGuide_Model::NextClick() {
  const std::int32_t page = PageProperty.get();
  // The end is tested with page + 1, not with the variant's step: at 15 of 15 the next page is 0,
  // while at 7 in the corps war 8 passes the test and the step leads to 10.
  leafTo(page + 1 <= maxPage ? page + nextStep(PageTypeProperty.get(), page) : 0);
}

void SLGGuide_Model::PreClick() {
  const std::int32_t page = PageProperty.get();
  // Page 0 goes back to maxPage, which is 15 in the corps war and 13 in the other two variants.
  leafTo(page - 1 < 0 ? maxPage : page - previousStep(PageTypeProperty.get(), page));
}

void SLGGuide_Model::leafTo(std::int32_t page) {
  ChangeIndex(page);
  if (SLGGuide_View* view = m_view.get()) view->PlayTween();
}

void SLGGuide_Model::JoinQQGroup() {
  HostTools::JoinOfficialGroup(officialGroupText(POP_Match3V3Guide_Model::hooks.officialGroupNumber),
                               officialGroupText(POP_Match3V3Guide_Model::hooks.officialGroupKey));
}

void SLGGuide_Model::Close() {
  if (SLGGuide_View* view = m_view.get()) view->hide();
  // Sent even when the view reference is empty, and after the hide, so listeners run once the view
  // has been told to close.
  Messenger::Broadcast(EGameEvent::E_SLG_Close_Rule);
}

void SLGGuide_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("SLGGuide_View")) {
    plat::ui::TemplateRegistry::Register<SLGGuide_View>("SLGGuide_View");
  }
}

void SLGGuide_View::Init() {
  Guide_View::Init();
  m_model = std::make_shared<SLGGuide_Model>(plat::Ref<SLGGuide_View>(this));
  initContext(m_model);
}

void SLGGuide_View::setPage(std::int32_t page) {
  Guide_View::setPage(page);
  // Sets the page alone; the tab is moved only by ChangeIndex.
  if (m_model) m_model->PageProperty.set(page);
}

void SLGGuide_View::show(const Corvane::UI::UIArgs& args) {
  Guide_View::show(args);
  if (!m_model) return;
  std::int32_t type = SLGGuide_Model::Type_Slg;
  std::int32_t page = 0;
  if (args.size() > 1) {
    const auto* first = Corvane::UI::ArgAt<std::int32_t>(args, 0);
    const auto* second = Corvane::UI::ArgAt<std::int32_t>(args, 1);
    // Both arguments must be numbers: with one of the wrong type neither is used, and the
    // defaults, type 0 and page 0, stay.
    if (first && second) {
      page = *first;
      type = *second;
    } else {
      plat::log::warning("map-war guide: the page and type are not numbers; the first page of the map war shown");
    }
  }
  m_model->PageTypeProperty.set(type);
  m_model->ChangeIndex(page);
  m_model->maxPage = type != SLGGuide_Model::Type_Slg ? SLGGuide_Model::soloMax : SLGGuide_Model::slgMax;
  m_model->IsEnglishProperty.set(displayLanguageCode() != "CN");
}
