/*
 * Looks up the defence parts on the station model's own object; a null model gives null.
 */
#include "fleet/defend/DefendParts.h"

#include "battle/units/ColonizeShipBehaviour.h"

ColonizeDefendParts* ColonizeDefendParts::Of(const ColonizeShipBehaviour* model) {
  return model ? model->gameObject().GetComponent<ColonizeDefendParts>() : nullptr;
}

ColonizeDefendParts* ColonizeDefendParts::Current() { return Of(ColonizeShipBehaviour::current.get()); }
