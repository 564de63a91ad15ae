/*
 * Clicks two buttons whose ClickCommandBinding names a command by path, before and after the
 * panel's DataContext gets a model, and tells the outcome from the model's counter and the log.
 */
#include "platform/ui/binding/ClickCommandBinding.h"

#include <gtest/gtest.h>

#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/UiTestModels.h"

namespace {

using plat::ui::TemplateBuilder;

TEST(ClickCommandBindingTest, RunsTheCommandItNamesAndWarnsOtherwise) {
  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  auto button = [](const char* name, float x, const char* path) {
    return TemplateBuilder(name)
        .position({x, 0, 0})
        .component("Widget")
        .component("Collider")
        .component("Button")
        .component("ClickCommandBinding", {{"path", path}});
  };
  plat::GameObject& panel = ui.show(*TemplateBuilder("Panel")
                                         .component("DataContext")
                                         .child(button("Ok", -200, "Confirm"))
                                         .child(button("Typo", 0, "Confirn"))
                                         .build());
  // The click lands on the button and so returns true although there is no context to find a
  // command in; the warning is the sign of that.
  EXPECT_TRUE(ui.click("UIRoot/Panel/Ok"));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no context"), 1);

  testing_support::DialogModel model;
  panel.GetComponent<plat::ui::DataContext>()->SetContext(&model);
  EXPECT_TRUE(ui.click("UIRoot/Panel/Ok"));
  EXPECT_TRUE(ui.click("UIRoot/Panel/Typo"));
  // Two clicks, one confirm: the path Confirn matches no command on the model, and its warning
  // carries the path as written.
  EXPECT_EQ(model.confirmed, 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Confirn"), 1);
}

}  // namespace
