#pragma once
// A marker component that templates of the blueprint screen may carry; it has no
// state and no behaviour.
#include "platform/core/Behaviour.h"

class BlueMapInfoPanel : public plat::Behaviour {};
