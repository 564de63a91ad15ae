#pragma once
// The shared tool functions feature code calls as ToolKit::<name>: per-player
// stored values, number and time texts, list splitting, CRC-32, scene-tree
// searches, object files, host calls and the distance between battle units.
// Class-level only; each group lives in its own file.
#include "core/tools/Crc32.h"
#include "core/tools/DateTexts.h"
#include "core/tools/HostTools.h"
#include "core/tools/ListTexts.h"
#include "core/tools/NumberTexts.h"
#include "core/tools/ObjectFiles.h"
#include "core/tools/PlayerValues.h"
#include "core/tools/SceneTools.h"
#include "core/tools/UnitDistance.h"
#include "platform/math/Vector3.h"

struct ToolKit : PlayerValues, NumberTexts, DateTexts, ListTexts, Crc32, SceneTools, ObjectFiles, HostTools,
                 UnitDistance {
  ToolKit() = delete;

  static plat::Vector3 MultiplyVector3(const plat::Vector3& a, const plat::Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
};
