/*
 * Registers the base screens and checks that the template registry then knows five type names,
 * printing the name of one that fails.
 */
#include "base/BaseComponents.h"

#include <gtest/gtest.h>

#include "platform/ui/template/TemplateRegistry.h"

namespace {

TEST(BaseComponents, TheRefineryScreenAndTheStationRefineryPartsResolveFromTemplates) {
  RegisterBaseScreens();
  for (const char* type : {"Refines_View", "ViewPortCamera", "DredgerBehaviour", "Aircraft", "Asteroid"}) {
    EXPECT_TRUE(plat::ui::TemplateRegistry::Has(type)) << type;
  }
}

}  // namespace
