#pragma once
// Names the refinery's scene components for templates: "Aircraft" (its template
// values), "DredgerBehaviour", "Asteroid" (HP) and "RefineBehaviour". Safe to call again.
void RegisterRefineryComponents();
