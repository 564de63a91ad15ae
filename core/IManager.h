#pragma once
// The life-cycle calls every feature manager answers.

class IManager {
 public:
  virtual ~IManager() = default;
  // Prepares state from a freshly read player snapshot; may run again
  // without UnInitialize in between.
  virtual void Initialize() = 0;
  // Clears state on the way back to "login".
  virtual void UnInitialize() = 0;
  // Binds the manager's reply handlers with GeneralManager::RegistProtocal.
  virtual void RegistNetHandler() = 0;
};
