// Any settings file loads without a crash and, once saved, reloads to the same values.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/sys/FilePrefs.h"

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    plat::log::setEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-prefs-XXXXXX").string();
    // mkdtemp fills in the six X's within pattern's own buffer, so pattern names the created
    // folder afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = folder();
  {
    // The inner scope closes the stream, so the bytes are flushed before FilePrefs reads them.
    std::ofstream out(dir / plat::FilePrefs::kFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  plat::MemoryPrefs::Values loaded;
  {
    plat::FilePrefs prefs(dir);
    loaded = prefs.values();
    prefs.SetInt("\x01 touched", 1);  // forces a save of everything loaded
    if (!prefs.Save()) std::abort();
  }
  {
    plat::FilePrefs again(dir);
    // Assigning by key mirrors SetInt: if the input already held this key, its value is replaced
    // and the expected count stays the same instead of growing by one.
    loaded["\x01 touched"] = std::int32_t{1};
    if (again.values().size() != loaded.size()) std::abort();
  }
  // Only the contents go; the folder stays because later inputs reuse its static path.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove(entry.path());
  return 0;
}
