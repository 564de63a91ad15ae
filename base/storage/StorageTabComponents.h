#pragma once
// Makes the warehouse ship and weapon tabs, their cells' screens and the two
// scrapping screens nameable in templates.
void RegisterStorageTabs();
