#pragma once
// Seconds of real time since the start, for what runs by the wall clock and not by the
// battle's steps: a hit's life bar hiding again, an effect's lifetime.
#include "platform/core/Engine.h"

inline float RealNow() { return plat::Engine::current().time().realtimeSinceStartup(); }
