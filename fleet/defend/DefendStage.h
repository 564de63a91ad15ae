#pragma once
// The least stage of the defence editor: the station model built for editing, with
// its defence range (carrying the scene editor, a trigger box of the range's size)
// and its head object, its placed ships, guard satellites and refineries re-created
// from the station's records, made the colonize ship in view, undo history empty.
#include <memory>
#include <string_view>

#include "core/tables/rows/Buildings.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class ColonizeShipBehaviour;

namespace defend_stage {

struct Shape {
  plat::Vector3 range{60.0f, 20.0f, 60.0f};
  plat::Vector3 head{4.0f, 4.0f, 8.0f};
};

// The previous model under the parent is destroyed first.
ColonizeShipBehaviour& CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station, plat::GameObject& parent,
                                           const Shape& shape = {});
// The same from the station model's scene template (a ColonizeShipBehaviour whose range
// marker carries the scene editor, with its ColonizeDefendParts); without a usable template
// the model is built in code. The range's colliders become triggers.
ColonizeShipBehaviour& CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station, plat::GameObject& parent,
                                           std::string_view templatePath);

}  // namespace defend_stage
