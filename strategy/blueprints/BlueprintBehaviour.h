#pragma once
// The box scene's stage under "SceneObj/blueprint": whether no draw is playing, which
// the blueprint screen reads before going back. Main thread only.

class BlueprintBehaviour {
 public:
  // False while a draw plays.
  static inline bool canExtract = true;
};
