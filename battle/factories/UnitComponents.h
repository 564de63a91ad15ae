#pragma once
// The component types unit model templates use: the ship, star-ship and turret
// behaviours, the pilot controller, the thrusters, a turret mount, and the body and box
// collider of the physics layer. Safe to call more than once.
void RegisterUnitComponents();
