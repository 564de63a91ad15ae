// The rename pop-up of a colonize station, loaded by its template name.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "platform/core/GameObject.h"
#include "strategy/colonize/ColonizeManager.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/ProbeView.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"

namespace {

using testing_support::Probe_View;

// The panel manager, with a template for the rename pop-up with or without a view.
struct RenamePageRig : testing_support::UiRig {
  // Registers the probe once per process: Has guards the call because the registry is static and
  // outlasts the rig. With a view, the template name yields a panel holding a Probe_View; without
  // one it yields an object with just a DataContext, so the load succeeds but no view is found.
  explicit RenamePageRig(bool withView) {
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    if (withView) {
      addProbePanel("POP_ChangeColoNmae", "Probe_View");
    } else {
      addStandIn("POP_ChangeColoNmae", nlohmann::json::array({{{"type", "DataContext"}}}));
    }
    start();
    makeManager();
    // openedPages is static, so it is emptied here and again in the destructor; otherwise a name
    // recorded by one test would show up in the next.
    ColonizeManager::openedPages.clear();
  }
  ~RenamePageRig() { ColonizeManager::openedPages.clear(); }

  // Null has two causes: no clone under the panel manager, or a clone that carries no Probe_View.
  Probe_View* page() const {
    plat::GameObject* object = manager->gameObject().FindChild("POP_ChangeColoNmae(Clone)");
    return object ? object->GetComponent<Probe_View>() : nullptr;
  }
};

TEST(ColonizeRenamePage, LoadsUnderThePanelManagerAtScaleOneAndShowsTheArguments) {
  RenamePageRig rig(true);
  // The uid is spelled as std::int32_t because ArgAt reads an argument back by its type.
  ColonizeManager::CreateChangeNamePage({std::int32_t{31}});
  Probe_View* view = rig.page();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shows, 1);
  ASSERT_EQ(view->lastArgs.size(), 1u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(view->lastArgs, 0), 31);
  EXPECT_EQ(view->transform().localScale(), plat::Vector3::one);
  EXPECT_TRUE(ColonizeManager::openedPages.empty());
}

TEST(ColonizeRenamePage, WithoutItsViewTheRequestIsLoggedAndRecorded) {
  RenamePageRig rig(false);
  ColonizeManager::CreateChangeNamePage({});
  EXPECT_EQ(rig.page(), nullptr);
  EXPECT_EQ(ColonizeManager::openedPages, std::vector<std::string>{"POP_ChangeColoNmae"});
  EXPECT_TRUE(rig.log.contains("POP_ChangeColoNmae"));
}

}  // namespace
