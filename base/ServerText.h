#pragma once
// The server-text warning lives with the shell, where the player's managers reach it too.
#include "ui/shell/ServerText.h"
