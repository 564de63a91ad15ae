#pragma once
// The configuration-table loader as the boot attaches it (third boot
// component): when it wakes as the instance it loads all 60 tables from the
// process's package at once. The loaded tables belong to the process and
// stay after the component goes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/MonoSingleton.h"
#include "core/tables/SampleFactory.h"

class SampleFactoryComponent : public MonoSingleton<SampleFactoryComponent> {
 public:
  struct LoadCounts {
    // Table files the package delivered (a file that then fails to parse is
    // logged by the loader and left empty).
    int filesRead = 0;
    // Rows in all tables after the merges.
    std::size_t rows = 0;
  };

  // Loads every table with the process's table settings and package.
  void Init() override;
  void Release() override {}

  // The process's tables; null until a loader has woken.
  static std::shared_ptr<const SampleFactory> Tables();
  // The same as a plain pointer, taking no share: valid while they stay the process's
  // tables (until the next load or setTables), for readers within one call.
  static const SampleFactory* CurrentTables();
  // The tables a row looks up: those being loaded while a load runs, else Tables().
  static std::shared_ptr<const SampleFactory> RowTables();
  // Installs tables loaded elsewhere (tools, tests); null forgets them.
  static void setTables(std::shared_ptr<const SampleFactory> tables);
  static LoadCounts lastLoad();
  // Counts the tables installed (loads and setTables): what a reader derived from the
  // tables stays true while this is unchanged and no load runs.
  static std::uint64_t generation();

  static std::size_t rowCount(const SampleFactory& tables);
};
