#pragma once
// Makes the warehouse tabs (equipment, material, buff, ship, weapon), their cells'
// screens, the resolve pop-up, the material shop and the two scrapping screens
// nameable in templates.
void RegisterStorageTabs();
