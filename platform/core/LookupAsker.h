#pragma once
// The asker of a lookup miss named from a file name as a compiler gave it: relative to
// the tree, from the build folder, or absolute in this or another checkout of the tree.
#include <string>
#include <string_view>

namespace plat::lookups {

std::string AskerOfFile(std::string_view file);

}  // namespace plat::lookups
