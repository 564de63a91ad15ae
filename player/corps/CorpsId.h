#pragma once
// The player's corps id: a text, empty when the player has no corps. Every
// assignment announces E_corpsIdChange with the new value, also when it is
// unchanged, so screens that show corps buttons follow it.
#include <string>

class CorpsId {
 public:
  CorpsId() = default;
  CorpsId(const CorpsId&) = delete;
  CorpsId& operator=(const CorpsId&) = delete;

  // Stores the id, then broadcasts it.
  CorpsId& operator=(std::string id);
  void clear() { *this = std::string(); }

  bool empty() const { return id_.empty(); }
  const std::string& str() const { return id_; }
  operator const std::string&() const { return id_; }

 private:
  std::string id_;
};
