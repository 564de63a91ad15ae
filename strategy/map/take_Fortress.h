#pragma once
// take_Fortress: the marker script of a fortress template; it has no behaviour of its
// own, so that templates naming it load.
#include "platform/core/Behaviour.h"

class take_Fortress : public plat::Behaviour {};
