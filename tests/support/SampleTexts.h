#pragma once
// The sample package's texts as the client's road loads them: the package's
// "localization/<LANG>" files through the localisation service's loader, with the
// language selected, so that a shown key stands for a text the package lacks.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/res/Package.h"
#include "platform/ui/Localization.h"

namespace testing_support {

inline void useSamplePackageTexts(std::string language = "EN") {
  plat::ui::Localization::SetLoader(plat::ui::Localization::PackageLoader(
      std::make_shared<const plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package")));
  plat::ui::Localization::setLanguage(std::move(language));
}

}  // namespace testing_support
