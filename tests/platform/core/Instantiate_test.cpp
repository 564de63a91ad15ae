/*
 * Checks what a copy made by Instantiate takes over: the tree, names, tag, pose, fields,
 * references and active state. PanelView carries one reference into its own tree and one out of
 * it, and Unique stands for a component that cannot be copied.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;
using Calls = std::vector<std::string>;

// Holds a reference into its own tree, and checks on waking that the tree is complete.
class PanelView : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> button;
  plat::Ref<plat::GameObject> elsewhere;
  int value = 0;
  bool sawChildOnWake = false;
  // The result is true only if the child was already copied when the root woke.
  void Awake() override { sawChildOnWake = gameObject().childCount() == 1; }
  // Only the inner reference needs remapping; without this the copy would still point at the
  // original's button.
  void RemapReferences(const plat::CloneMap& map) override { map.Remap(button); }
};

class Unique : public plat::Behaviour {
 public:
  // Declaring the deleted copy constructor suppresses the implicit default one, which AddComponent
  // needs here.
  Unique() = default;
  Unique(const Unique&) = delete;
};

TEST(Instantiate, CopiesTheTreeAndNamesTheRootAsAClone) {
  testing_support::LogCapture log;
  Harness h;
  plat::Engine& e = h.engine();
  plat::GameObject& outside = e.CreateObject("outside");
  plat::GameObject& templateRoot = e.CreateObject("POP_Upgrade");
  plat::GameObject& button = e.CreateObject("Button", &templateRoot);
  PanelView& view = templateRoot.AddComponent<PanelView>();
  templateRoot.AddComponent<Unique>();
  view.button = button;
  view.elsewhere = outside;
  view.value = 7;
  templateRoot.transform().setLocalPosition({0, 1000, 0});
  templateRoot.setTag("Panel");

  // Passing a component copies its whole object and returns the matching component of the copy.
  PanelView& copiedView = plat::Instantiate(view);
  plat::GameObject& copy = copiedView.gameObject();
  EXPECT_EQ(copy.name(), "POP_Upgrade(Clone)");
  EXPECT_EQ(copy.GetChild(0)->name(), "Button");
  EXPECT_EQ(copy.tag(), "Panel");
  EXPECT_EQ(copy.transform().position(), plat::Vector3(0, 1000, 0));
  EXPECT_EQ(copiedView.value, 7);
  EXPECT_TRUE(copiedView.sawChildOnWake);
  EXPECT_EQ(copiedView.button.get(), copy.GetChild(0));
  EXPECT_EQ(copiedView.elsewhere.get(), &outside);
  // A component that cannot be copied is left out with a warning, and the rest of the tree is
  // still copied.
  EXPECT_EQ(copy.GetComponent<Unique>(), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Unique on \"POP_Upgrade\" cannot be copied"), 1);

  plat::GameObject& second = plat::Instantiate(copy, &outside);
  EXPECT_EQ(second.name(), "POP_Upgrade(Clone)(Clone)");
  EXPECT_EQ(second.parent(), &outside);
}

TEST(Instantiate, AnInactiveOriginalGivesAnInactiveCopyThatWakesWhenActivated) {
  CallList list;
  Harness h;
  plat::GameObject& original = h.engine().CreateObject("stage");
  original.AddComponent<Probe>(list, "P");
  original.SetActive(false);
  list.take();
  plat::GameObject& copy = plat::Instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  // The copy's probe writes to the same list, so an empty list shows that copying an inactive
  // object wakes nothing.
  EXPECT_TRUE(list.calls.empty());
  copy.SetActive(true);
  EXPECT_EQ(list.take(), (Calls{"P.Awake", "P.OnEnable"}));

  plat::DestroyImmediate(original);
  EXPECT_THROW(plat::Instantiate(original), plat::MissingReference);
}

}  // namespace
