/*
 * Serves portrait rows from the table given to SetTable, or from the configuration when there is
 * none. The source is chosen again at each lookup, while the two gender lists are kept in one
 * shared cache until SetTable resets them.
 */
#include "login/role/CharacterPortraits.h"

#include <optional>

#include "core/tables/SampleFactoryComponent.h"

namespace CharacterPortraits {
namespace {

struct Cache {
  std::shared_ptr<const SampleContext<CharacterPortrait>> table;
  std::optional<List> girls;
  std::optional<List> boys;
};

Cache& cache() {
  static Cache instance;
  return instance;
}

const SampleContext<CharacterPortrait>& table() {
  if (const Cache& c = cache(); c.table) return *c.table;
  // The factory's own table: the tables may still arrive later in the process.
  static const SampleContext<CharacterPortrait> none;
  const SampleFactory* tables = SampleFactoryComponent::Tables().get();
  return tables ? tables->characterSample : none;
}

// The reference points into the cache, so a later SetTable ends its life; copy the list to keep it
// longer.
const List& cached(std::optional<List>& slot, Gender gender) {
  if (!slot) slot = GetGenders(gender);
  return *slot;
}

}  // namespace

List GetGenders(Gender gender) {
  List rows;
  for (const CharacterPortrait& row : table()) {
    if (row.gender == static_cast<std::int8_t>(gender)) rows.push_back(table().get(row.sid));
  }
  return rows;
}

const List& GetGirls() { return cached(cache().girls, Gender::FEMALE); }
const List& GetBoys() { return cached(cache().boys, Gender::MALE); }

std::shared_ptr<const CharacterPortrait> Get(std::int16_t sid) { return table().get(sid); }

void SetTable(std::shared_ptr<const SampleContext<CharacterPortrait>> rows) {
  Cache& c = cache();
  c.table = std::move(rows);
  // The lists hold rows of the former table, so they must go with it.
  c.girls.reset();
  c.boys.reset();
}

}  // namespace CharacterPortraits
