// Animator controllers from template files: any bytes give a controller or a refusal.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/ControllerJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json form = nlohmann::json::parse(data, data + size, nullptr, false);
  if (form.is_discarded()) return 0;
  std::string error;
  (void)plat::ReadAnimatorController(form, error);
  return 0;
}
