#pragma once
// Makes the warehouse host and its turret and guard tabs nameable in templates.
void RegisterWarehouseTabs();
