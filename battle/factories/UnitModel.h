#pragma once
// How the unit factories take a model: rented from the template's pool (previews, the
// editor, mounts outside battle) or a fresh copy (battle units), and how they place it.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

enum class ModelSource { Pool, Fresh };

// The copy of the path at the origin with no rotation, named after the path; none when
// the template is missing.
plat::Ref<plat::GameObject> TakeUnitModel(std::string_view path, ModelSource source);
// Under parent at local position zero and local rotation identity.
void PlaceUnitModel(plat::GameObject& model, const plat::Ref<plat::GameObject>& parent);
