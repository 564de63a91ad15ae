#pragma once
// The build icon of the shipyard's ship that a blueprint's row is for. It lives
// beside the manager rather than on the record because it reads the shipyard.
#include <optional>
#include <string>

class Blueprint;

// None when the catalogue has no row for the sid, the row names ship type 0, or
// the shipyard has no ship of that type.
std::optional<std::string> GetShipIconPathBySid(const Blueprint& blueprint);
