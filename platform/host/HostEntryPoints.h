#pragma once
// The names by which the host application may call into the game. Nothing
// else the host names is ever dispatched.
#include <span>
#include <string_view>

namespace plat {

std::span<const std::string_view> hostEntryPoints();
bool isHostEntryPoint(std::string_view name);

}  // namespace plat
