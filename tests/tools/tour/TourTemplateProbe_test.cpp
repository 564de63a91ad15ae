#include "tools/tour/TourTemplateProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"

namespace {

bool isNamed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The package's root holds the atlases and the materials file beside its templates: only
// the templates are named, sorted, so a probe never hands the loader a file it refuses.
// Without a package there are none.
TEST(TourTemplateProbe, PackageTemplatesNamesOnlyTheTemplateFiles) {
  const std::shared_ptr<const plat::Package> kept = processServices().package;
  processServices().package = std::make_shared<plat::Package>(CORVANE_TEST_DATA_DIR "/package");
  const std::vector<std::string> root = client_road::PackageTemplates("");
  const std::vector<std::string> ui = client_road::PackageTemplates("ui");
  processServices().package = nullptr;
  const std::vector<std::string> none = client_road::PackageTemplates("ui");
  processServices().package = kept;

  EXPECT_TRUE(isNamed(root, "BattleScene"));
  EXPECT_FALSE(isNamed(root, "Icon_Atlas"));
  EXPECT_FALSE(isNamed(root, "materials"));
  EXPECT_TRUE(std::is_sorted(root.begin(), root.end()));
  EXPECT_FALSE(ui.empty());
  EXPECT_TRUE(none.empty());
}

}  // namespace
