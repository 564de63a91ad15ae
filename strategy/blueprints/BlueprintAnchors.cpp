/*
 * Forwards the blueprint panels' anchor question to the host tools' judgement.
 */
#include "strategy/blueprints/BlueprintAnchors.h"

#include "core/tools/HostTools.h"

bool BlueprintPanelsNeedAnchors() { return HostTools::JudgeNeedSetAnchor(); }
