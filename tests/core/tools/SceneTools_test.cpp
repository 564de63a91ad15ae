/*
 * Builds a small object tree and checks name search, path text and layer changes on it. The search
 * starts with the given object itself and goes depth first.
 */
#include "core/tools/SceneTools.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

TEST(SceneToolsTest, SearchesPathsAndLayers) {
  testing_support::Harness h;
  plat::GameObject& root = h.engine().CreateObject("Root");
  plat::GameObject& panel = h.engine().CreateObject("Panel", &root);
  plat::GameObject& deep = h.engine().CreateObject("Button", &panel);
  plat::GameObject& later = h.engine().CreateObject("Button", &root);
  // Being inactive does not hide the panel's subtree from the search: deep is still found through
  // it.
  panel.SetActive(false);

  EXPECT_EQ(SceneTools::findChild(root, "Root"), &root);
  EXPECT_EQ(SceneTools::findChild(root, "Button"), &deep);  // a child's subtree before its next sibling
  EXPECT_EQ(SceneTools::findChild(later, "Button"), &later);
  EXPECT_EQ(SceneTools::findChild(root, "Missing"), nullptr);
  EXPECT_EQ(SceneTools::GetPath(root), "/Root");
  EXPECT_EQ(SceneTools::GetPath(deep), "/Root/Panel/Button");

  // The change goes down to children, not up to the parent or across to siblings.
  SceneTools::ChangeLayers(panel, 5);
  EXPECT_EQ(panel.layer(), 5);
  EXPECT_EQ(deep.layer(), 5);
  EXPECT_EQ(root.layer(), 0);
  EXPECT_EQ(later.layer(), 0);
}

}  // namespace
