// Configuration tables come from the package: any bytes, unscrambled, read as
// XML and through the field tables of a row class the first byte picks, give a
// table or an empty one marked not loaded, never a crash. A table read writes
// out and reads again to as many rows. With the first byte's high bit set the
// rest is plain XML, scrambled here first, so the mutations land in the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableScramble.h"
#include "platform/log/Log.h"

namespace {

constexpr std::string_view kFile = "sample.fuzz.xml";

template <class T>
void readTable(const std::string& stored) {
  const SampleFactory factory(TableSettings{}, [&stored](std::string_view) -> std::optional<std::string> { return stored; });
  const SampleContext<T> table = factory.LoadTable<T>(kFile);
  if (!table.loaded()) return;
  std::string written = tablexml::writeRows(table);
  pugi::xml_document document;
  SampleContext<T> again;
  try {
    tablexml::parse(document, written);
    tablexml::readRows(document, again);
  } catch (const plat::refl::ReadError&) {
    std::abort();
  }
  if (again.Count() != table.Count()) std::abort();
}

using Reader = void (*)(const std::string&);
// Row classes with texts, whole numbers, floats, bases and lists among their fields.
constexpr Reader kReaders[] = {
    &readTable<Ship>,     &readTable<CenterBuilding>, &readTable<Props>,   &readTable<UIData>,
    &readTable<TipInfo>,  &readTable<protocalAccess>, &readTable<PlayerLevel>, &readTable<Mission>,
    &readTable<Buff>,     &readTable<Equipment>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (plat::log::setEcho(false), true);
  (void)quiet;
  if (size == 0 || size > SampleFactory::kMaxTableBytes) return 0;
  std::string stored(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 0x80) scrambleInPlace(stored, tableKey(TableSettings{}.seed));
  kReaders[(data[0] & 0x7F) % std::size(kReaders)](stored);
  return 0;
}
