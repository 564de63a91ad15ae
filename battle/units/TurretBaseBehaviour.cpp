#include "battle/units/TurretBaseBehaviour.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

void TurretBaseBehaviour::Awake() {
  const std::string& name = gameObject().name();
  std::int32_t slot = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
  if (!name.empty() && error == std::errc{} && end == name.data() + name.size() && slot >= 0) {
    index = slot;
    return;
  }
  plat::log::warning(fmt::format("turret mount name is not a slot number: {}; its index stays {}", name, index));
}
