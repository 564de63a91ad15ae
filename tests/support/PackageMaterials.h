#pragma once
// The sample package's shared materials in the material library, as the client's road
// loads them; the library is emptied when the holder goes.
#include <filesystem>

#include "platform/render/Material.h"
#include "platform/render/MaterialFile.h"
#include "platform/res/Package.h"

namespace testing_support {

struct PackageMaterials {
  PackageMaterials() {
    plat::MaterialLibrary::Clear();
    plat::AddPackageMaterials(plat::Package(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package"));
  }
  ~PackageMaterials() { plat::MaterialLibrary::Clear(); }
  PackageMaterials(const PackageMaterials&) = delete;
  PackageMaterials& operator=(const PackageMaterials&) = delete;
};

}  // namespace testing_support
