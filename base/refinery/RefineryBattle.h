#pragma once
// A colonize station's refineries in battle: names "RefineBehaviour" (with the other
// refinery components) for the refinery templates, and installs the battle's refinery
// hooks: binding a placed refinery to its record (dredgers released) and its approach
// step with its colonize ship. Safe to call again.
void InstallRefineryBattle();
