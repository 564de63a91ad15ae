#pragma once
// Implemented by a component that hands its own copy back to the pools when its
// play time runs out (the battle's effect lifetime component). The template cache
// writes into it which pool and path the copy belongs to and enables it on every
// battle rent.
#include <string>

#include "ui/services/ResourcesLoader.h"

class PooledLifetime {
 public:
  virtual ~PooledLifetime() = default;
  // The template identifier, written on copies made by ResourcesLoader::addObjectToPool.
  virtual void SetUniqueId(ResourcesLoader::TemplateId id) = 0;
  // The path, written on copies that a battle rent creates.
  virtual void SetResName(const std::string& path) = 0;
  // Run on every battle rent.
  virtual void EnableLifetime() = 0;
};
