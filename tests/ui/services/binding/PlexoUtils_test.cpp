/*
 * Tests the UI helpers that deal with text, binding paths and object trees. The text and path
 * cases are tables of inputs and results, while the tree cases build objects through the fixture
 * and inspect contexts, parents, visibility or visiting order. The visibility test is the most
 * involved: it hides and then shows one tree that mixes plain widgets with a bound child, an
 * excepted name and a slider.
 */
#include "ui/services/binding/PlexoUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Collider.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::GameObject;

class PlexoUtilsTest : public ::testing::Test {
 protected:
  // The localization table is shared by the whole process, so it is reset here to keep one test's
  // keys out of the next.
  ~PlexoUtilsTest() override { plat::ui::Localization::Reset(); }

  GameObject& make(const std::string& name, GameObject* parent = nullptr) {
    return h.engine().CreateObject(name, parent);
  }
  // Adds both a sprite and a collider, because the visibility test expects the two to be disabled
  // together.
  GameObject& widget(const std::string& name, GameObject* parent) {
    GameObject& object = make(name, parent);
    object.AddComponent<plat::ui::Sprite>();
    object.AddComponent<plat::ui::Collider>();
    return object;
  }
  static bool shown(const GameObject& object) { return object.GetComponent<plat::ui::Widget>()->enabled(); }

  testing_support::Harness h;
};

TEST_F(PlexoUtilsTest, LocalizeFormatReplacesDollarKeys) {
  plat::ui::Localization::SetTable("EN", {{"level", "Level"}});
  struct Case {
    const char* text;
    const char* expected;
  };
  // A pair of dollars yields one literal dollar, and a closed key is replaced by its translation
  // or, if unknown, by the key itself. So "Lv $level$: $$5" becomes "Lv Level: $5". A key that is
  // never closed is dropped with the rest of the text: "ab$cd" gives "ab".
  for (const Case& c : {Case{"Lv $level$: $$5", "Lv Level: $5"}, Case{"a$$b", "a$b"}, Case{"cost$$", "cost$"},
                        Case{"ab$cd", "ab"}, Case{"plain", "plain"}, Case{"$unknown$!", "unknown!"}, Case{"", ""}}) {
    EXPECT_EQ(PlexoUtils::LocalizeFormat(c.text), c.expected) << c.text;
  }
}

TEST_F(PlexoUtilsTest, PathDepthAndCleanPath) {
  struct Case {
    const char* path;
    std::int32_t depth;
    const char* clean;
    bool warns;
  };
  testing_support::LogCapture log;
  // Only a leading hash part is a depth prefix: "#2.Name" splits into 2 and "Name", while
  // "Owner.Name" keeps its dot and has depth 0. A hash followed by something that is not a number
  // falls back to depth 0 with a warning, yet the prefix is still removed from the clean path.
  for (const Case& c : {Case{"#2.Name", 2, "Name", false}, Case{"##.Name", 100500, "Name", false},
                        Case{"Name", 0, "Name", false}, Case{"Owner.Name", 0, "Owner.Name", false},
                        Case{"#x.Name", 0, "Name", true}}) {
    // Clearing per case keeps the warning of one row from satisfying or spoiling the check of
    // another.
    log.clear();
    EXPECT_EQ(PlexoUtils::GetPathDepth(c.path), c.depth) << c.path;
    EXPECT_EQ(PlexoUtils::GetCleanPath(c.path), c.clean) << c.path;
    EXPECT_EQ(log.contains("Failed to get binding context depth for: "), c.warns) << c.path;
  }
}

TEST_F(PlexoUtilsTest, RootContextCountsContextsUpward) {
  struct Model : plat::bind::Context {};
  auto outer = std::make_shared<Model>();
  auto middle = std::make_shared<Model>();
  auto inner = std::make_shared<Model>();
  GameObject& top = make("Top");
  GameObject& mid = make("Mid", &top);
  // This object gets no context and is not counted, so depth 1 from the leaf is Mid's context, two
  // parents up.
  GameObject& plain = make("Plain", &mid);
  GameObject& leaf = make("Leaf", &plain);
  top.AddComponent<plat::ui::DataContext>().SetContext(outer);
  mid.AddComponent<plat::ui::DataContext>().SetContext(middle);
  leaf.AddComponent<plat::ui::DataContext>().SetContext(inner);
  struct Case {
    std::int32_t depth;
    plat::bind::Context* expected;
  };
  // A depth beyond the number of contexts, such as 7 with three present, ends at the outermost one
  // instead of returning null.
  for (const Case& c : {Case{0, inner.get()}, Case{1, middle.get()}, Case{2, outer.get()}, Case{7, outer.get()},
                        Case{PlexoUtils::MaxPathDepth, outer.get()}}) {
    EXPECT_EQ(PlexoUtils::FindRootContext(leaf, c.depth), c.expected) << c.depth;
  }
  EXPECT_EQ(PlexoUtils::FullName(leaf), "Top.Mid.Plain.Leaf");
  GameObject* candidates[] = {&top, &mid};
  // The nearest ancestor wins, not the first entry of the candidate list, in which Top comes
  // before Mid.
  EXPECT_EQ(PlexoUtils::FindParent(&leaf, candidates), &mid);
  // Mid has a context of its own, so getting the outer one shows that the search begins at its
  // parent.
  EXPECT_EQ(PlexoUtils::GetComponentInParentsExcluding<plat::ui::DataContext>(&mid)->context(), outer.get());
}

TEST_F(PlexoUtilsTest, SetVisibleFollowsChildBindingsAndTheGamesExceptions) {
  GameObject& root = widget("Root", nullptr);
  GameObject& child = widget("Child", &root);
  GameObject& grandchild = widget("Grand", &child);
  GameObject& bound = widget("Bound", &root);
  bound.AddComponent<plat::ui::VisibilityBinding>();  // unresolved: says hidden
  GameObject& boundChild = widget("BoundChild", &bound);
  GameObject& flash = widget("ClickEffect", &root);
  GameObject& slider = make("Bar", &root);
  // The value 0 is what makes the slider count as empty; the expectations on its fill rest on it.
  slider.AddComponent<plat::ui::Slider>().setValue(0.0f);
  GameObject& fill = widget("fb", &slider);
  GameObject& knob = widget("Slider", &slider);

  PlexoUtils::SetVisible(&root, false);
  for (GameObject* object : {&root, &child, &grandchild, &bound, &boundChild}) {
    EXPECT_FALSE(shown(*object)) << object->name();
    EXPECT_FALSE(object->GetComponent<plat::ui::Collider>()->enabled()) << object->name();
  }
  EXPECT_TRUE(shown(flash)) << "ClickEffect keeps its state";
  EXPECT_TRUE(shown(fill)) << "the fill of an empty slider is left alone";
  EXPECT_FALSE(knob.activeSelf()) << "a slider's knob object is deactivated";

  // Since hiding left the fill enabled, it is switched off by hand here. Only then can the next
  // call show that making the tree visible leaves the fill alone as well.
  fill.GetComponent<plat::ui::Widget>()->setEnabled(false);
  PlexoUtils::SetVisible(&root, true);
  for (GameObject* object : {&root, &child, &grandchild}) EXPECT_TRUE(shown(*object)) << object->name();
  EXPECT_FALSE(shown(bound)) << "a bound child keeps its binding's visibility";
  // This child has no binding of its own; it stays hidden because the bound object above it does.
  EXPECT_FALSE(shown(boundChild));
  EXPECT_FALSE(shown(fill));
  EXPECT_TRUE(knob.activeSelf());
}

TEST_F(PlexoUtilsTest, SubtreeWalkVisitsEachObjectBeforeItsChildren) {
  GameObject& a = make("A");
  GameObject& b = make("B", &a);
  make("C", &b);
  // D is created after C but is a direct child of A, so the expected order separates a depth-first
  // walk from a level-by-level one, which would give A, B, D, C.
  make("D", &a);
  std::vector<std::string> order;
  PlexoUtils::ForObjectsSubTree(&a, [&](GameObject& object) { order.push_back(object.name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
  // For a null root the visitor must not run. It would clear the list, so the four names still
  // being there proves that it did not.
  PlexoUtils::ForObjectsSubTree(nullptr, [&](GameObject&) { order.clear(); });
  EXPECT_EQ(order.size(), 4u);
}

}  // namespace
