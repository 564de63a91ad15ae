#pragma once
// The driver's dispatcher of the destroy, tactical-weapon, formation-type and blueprint
// actions (types 4 to 12): each finds its unit or operation and carries it out; what
// finds nothing does nothing.
class ReAction;

class ActionDispatcher {
 public:
  ActionDispatcher() = delete;

  static void destoryRecord(ReAction& reaction);
};
