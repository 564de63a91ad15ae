// Component lookups that find nothing on objects built from package templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/LookupMisses.h"
#include "platform/res/Package.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"

namespace {

using plat::GameObject;
using plat::ui::Template;

// componentMisses() expects each recorded miss to carry exactly this string as its asker, so the
// path must be changed here too if the file moves.
constexpr const char* kHere = "tests/platform/ui/template/TemplateLookups_test.cpp";

// The record of misses is reached through free functions and outlives any one test. The fixture
// therefore forgets old entries before it switches counting on, and switches counting off before
// it forgets its own, so that no test sees the counts of another.
class TemplateLookupsTest : public ::testing::Test {
 protected:
  TemplateLookupsTest() {
    plat::lookups::Forget();
    plat::lookups::Enable(true);
  }
  ~TemplateLookupsTest() override {
    plat::lookups::Enable(false);
    plat::lookups::Forget();
  }
  // "NAME on ON xCOUNT" for each component miss, by this file.
  static std::vector<std::string> componentMisses() {
    std::vector<std::string> out;
    for (const plat::lookups::Miss& m : plat::lookups::Misses()) {
      // The asker is checked before the kind is filtered, so a miss of another kind that names a
      // different file fails the test as well.
      EXPECT_EQ(m.asker, kHere) << m.name;
      if (m.kind == plat::lookups::Kind::Component) out.push_back(m.name + " on " + m.on + " x" + std::to_string(m.count));
    }
    return out;
  }
  testing_support::Harness h;
  plat::Package package{CORVANE_TEST_DATA_DIR "/package"};
};

// Two lookups of Button on Cancel, one direct and one by child name, add up to a single entry with
// x2. The expected list stands in text order, not call order: the Toggle miss happens before the
// one on Msg but is listed last.
TEST_F(TemplateLookupsTest, EachNullLookupOnAPackageCopyNamesTheTemplateThePathAndTheType) {
  std::shared_ptr<const Template> dialog = Template::Load(package, "uikit/Dialog");
  ASSERT_NE(dialog, nullptr);
  GameObject& root = dialog->Instantiate(h.engine());
  GameObject& cancel = *root.FindChild("Cancel");
  GameObject& msg = *root.FindChild("Msg");

  // A lookup that succeeds must leave no entry, which is why neither this one nor the Label search
  // below appears in the expected list.
  EXPECT_NE(root.FindChild("Ok")->GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(cancel.GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(plat::FindChildComponent<plat::ui::Button>(root, "Cancel"), nullptr);
  EXPECT_NE(root.GetComponentInChildren<plat::ui::Label>(), nullptr);
  // The search covers the whole tree but is recorded once, on the object it started from. That is
  // the root, so the entry has no path before the type.
  EXPECT_EQ(root.GetComponentInChildren<plat::ui::Toggle>(), nullptr);
  EXPECT_EQ(msg.GetComponentInParent<plat::ui::Button>(), nullptr);
  // The lists and the engine's searches are not lookups by name.
  EXPECT_TRUE(cancel.GetComponents<plat::ui::Toggle>().empty());
  EXPECT_TRUE(root.GetComponentsInChildren<plat::ui::Toggle>().empty());
  EXPECT_EQ(h.engine().FindObjectOfType<plat::ui::Toggle>(), nullptr);

  EXPECT_EQ(componentMisses(), (std::vector<std::string>{"Cancel:plat::ui::Button on uikit/Dialog x2",
                                                         "Msg:plat::ui::Button on uikit/Dialog x1",
                                                         "plat::ui::Toggle on uikit/Dialog x1"}));
}

// Three misses share the entry "Cancel" because each is named from the nearest Dialog root: the
// copy placed in Bg, the engine's copy of the outer one, and the Dialog nested in that copy.
TEST_F(TemplateLookupsTest, CopiesKeepTheirTemplateAndANestedCopyIsNamedFromItsOwnRoot) {
  std::shared_ptr<const Template> dialog = Template::Load(package, "uikit/Dialog");
  ASSERT_NE(dialog, nullptr);
  GameObject& outer = dialog->Instantiate(h.engine());
  GameObject& inner = dialog->Instantiate(h.engine(), outer.FindChild("Bg"));
  // Copying has to come after the inner Dialog was placed in Bg, otherwise "Bg/Dialog/Cancel"
  // would not exist in the copy.
  GameObject& copy = h.engine().Instantiate(outer);
  // Only a part of the dialog is copied here, and it goes under Msg. It still belongs to
  // uikit/Dialog, but is named by its new place and its "(Clone)" name.
  GameObject& row = h.engine().Instantiate(*outer.FindChild("Cancel"), outer.FindChild("Msg"));

  EXPECT_EQ(inner.FindChild("Cancel")->GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(copy.FindChild("Cancel")->GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(copy.FindChild("Bg/Dialog/Cancel")->GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(row.GetComponent<plat::ui::Button>(), nullptr);

  EXPECT_EQ(componentMisses(), (std::vector<std::string>{"Cancel:plat::ui::Button on uikit/Dialog x3",
                                                         "Msg/Cancel(Clone):plat::ui::Button on uikit/Dialog x1"}));
}

TEST_F(TemplateLookupsTest, ObjectsNotBuiltFromAPackageFileAreNotCounted) {
  std::shared_ptr<const Template> dialog = Template::Load(package, "uikit/Dialog");
  ASSERT_NE(dialog, nullptr);
  GameObject& root = dialog->Instantiate(h.engine());
  // Being a child of a package copy is not enough to be counted: this object was made by code, so
  // misses on it stay out of the record.
  GameObject& added = h.engine().CreateObject("Added", &root);
  GameObject& built = plat::ui::TemplateBuilder("Built").build()->Instantiate(h.engine());
  GameObject& parsed = Template::Parse(R"({"name": "Parsed"})", "text")->Instantiate(h.engine());

  EXPECT_EQ(added.GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(built.GetComponent<plat::ui::Button>(), nullptr);
  EXPECT_EQ(parsed.GetComponentInChildren<plat::ui::Button>(), nullptr);
  EXPECT_EQ(plat::FindChildComponent<plat::ui::Button>(root, "Added"), nullptr);
  // Switching off comes last, since the lookups before it have to stay uncounted while counting is
  // on. The Cancel lookup that follows is one the tests above do see counted.
  plat::lookups::Enable(false);
  EXPECT_EQ(root.FindChild("Cancel")->GetComponent<plat::ui::Button>(), nullptr);

  EXPECT_TRUE(componentMisses().empty());
}

}  // namespace
