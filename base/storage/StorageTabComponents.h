#pragma once
// Makes the warehouse's equipment, material and buff tabs, the resolve pop-up and
// the material shop nameable in templates.
void RegisterStorageTabs();
