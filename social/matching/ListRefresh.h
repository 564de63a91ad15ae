#pragma once
// The in-place list refresh lives with the bindings; this name stays for its callers here.
#include "platform/bind/ListRefresh.h"
