#pragma once
// The face of a revealed blueprint card, shared by the draw panel and the reveal
// pop-up: the ship icon, the grade sprite and a row for every attribute.
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "strategy/blueprints/BlueMapProperty.h"

class Blueprint;

// Completes the record's ship type and level from the catalogue first.
void FillRevealCard(Blueprint& blueprint, plat::bind::Property<std::string>& icon, plat::bind::Property<std::string>& background,
                    plat::bind::ObservableList<BlueMapProperty>& rows);
