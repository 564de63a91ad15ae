/*
 * Registers the chosen star's property under the name CurrentStarSid.
 */
#include "player/starmap_standin/StarMap_Model.h"

StarMap_Model::StarMap_Model() { registerProperty("CurrentStarSid", CurrentStarSidProperty); }
