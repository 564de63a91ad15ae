#pragma once
// A scene marker of the campaign; no behaviour of its own.
#include "platform/core/Behaviour.h"

class PveManager : public plat::Behaviour {};
