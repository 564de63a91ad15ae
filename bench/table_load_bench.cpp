// Loading the 60 configuration tables against parsing the same bytes with
// pugixml alone. The tables are synthetic, of a realistic size: about 50 KB
// each, rows of fifteen attributes, three megabytes in all.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableScramble.h"
#include "platform/log/Log.h"

namespace {

constexpr int kRowsPerTable = 170;

// A row class whose fields take every attribute of the synthetic rows.
class BenchRow : public Row<BenchRow> {
 public:
  static constexpr std::string_view kClassName = "BenchRow";
  std::int32_t level = 0, needExp = 0, hp = 0, nextSid = 0, buildTime = 0;
  float attack = 0, speed = 0, range = 0;
  double weight = 0;
  bool unlock = false;
  std::string cost, desc, icon;

  static const plat::refl::Fields<BenchRow>& fields() {
    static const auto f = plat::refl::Fields<BenchRow>("BenchRow")
                              .base<Sample>()
                              .field("level", &BenchRow::level)
                              .field("needExp", &BenchRow::needExp)
                              .field("hp", &BenchRow::hp)
                              .field("attack", &BenchRow::attack)
                              .field("speed", &BenchRow::speed)
                              .field("range", &BenchRow::range)
                              .field("weight", &BenchRow::weight)
                              .field("cost", &BenchRow::cost)
                              .field("desc", &BenchRow::desc)
                              .field("icon", &BenchRow::icon)
                              .field("nextSid", &BenchRow::nextSid)
                              .field("buildTime", &BenchRow::buildTime)
                              .field("unlock", &BenchRow::unlock);
    return f;
  }
};

std::string syntheticTable(std::string_view rowClass, int table) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<objects>\n";
  for (int i = 1; i <= kRowsPerTable; ++i) {
    int sid = table * 200 + i;
    xml += fmt::format(
        "  <{} sid=\"{}\" name=\"row_name_{}\" path=\"Icons/row_{}\" level=\"{}\" needExp=\"{}\" hp=\"{}\" "
        "attack=\"{}.5\" speed=\"{}.25\" range=\"12.{}\" weight=\"{}.125\" cost=\"{},{},0\" desc=\"desc_key_{}\" "
        "icon=\"Icon_{}\" nextSid=\"{}\" buildTime=\"{}\" unlock=\"{}\"/>\n",
        rowClass, sid, sid, sid, i % 40, i * 137, i * 1000 + 17, i * 3, i % 7, i % 10, i, i * 100, i * 30, sid, sid,
        sid + 1, i * 60, i % 2 ? "true" : "false");
  }
  return xml + "</objects>\n";
}

struct Tables {
  std::vector<std::string> plainForFactory;  // rows named after each file's row class
  std::vector<std::string> plainForBench;    // rows named BenchRow
  std::map<std::string, std::string, std::less<>> factoryAssets;
  std::map<std::string, std::string, std::less<>> benchAssets;
  std::size_t bytes = 0;
};

const Tables& tables() {
  static const Tables t = [] {
    Tables t;
    std::uint32_t key = tableKey(TableSettings{}.seed);
    int n = 0;
    for (const auto& f : SampleFactory::tableFiles()) {
      std::string asset(f.file.substr(0, f.file.size() - 4));
      t.plainForFactory.push_back(syntheticTable(f.rowClass, n));
      t.plainForBench.push_back(syntheticTable("BenchRow", n));
      t.factoryAssets[asset] = scramble(t.plainForFactory.back(), key);
      t.benchAssets[asset] = scramble(t.plainForBench.back(), key);
      t.bytes += t.plainForFactory.back().size();
      ++n;
    }
    return t;
  }();
  return t;
}

TextAssetReader readerOf(const std::map<std::string, std::string, std::less<>>& assets) {
  return [&assets](std::string_view name) -> std::optional<std::string> {
    auto it = assets.find(name);
    if (it == assets.end()) return std::nullopt;
    return it->second;
  };
}

// The yardstick: the unscrambled bytes of the same tables, parsed with the
// loader's options (parse_default, UTF-8). load_buffer copies the text first,
// as the loader pays one copy when its asset reader hands over the bytes.
void parseAlone(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      pugi::xml_document doc;
      pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(r);
      benchmark::DoNotOptimize(doc.first_child());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tables().bytes));
}

void BM_PugixmlParseAlone(benchmark::State& state) { parseAlone(state, tables().plainForFactory); }
BENCHMARK(BM_PugixmlParseAlone)->Unit(benchmark::kMillisecond);

// Parsing and visiting every attribute's name and value, nothing more: the
// least any reader of the parsed document pays on top of the parse.
void BM_PugixmlParseAndVisitAttributes(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t sum = 0;
    for (const std::string& text : tables().plainForFactory) {
      pugi::xml_document doc;
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      for (pugi::xml_node e = doc.document_element().first_child(); e; e = e.next_sibling()) {
        for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) sum += a.name()[0] + a.value()[0];
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tables().bytes));
}
BENCHMARK(BM_PugixmlParseAndVisitAttributes)->Unit(benchmark::kMillisecond);

// The start-up load: unscramble, parse, rows of the game's row classes (whose
// fields beyond sid, name and path come with their features: the other
// attributes are skipped), the merges and the lookup.
void BM_SampleFactoryInit(benchmark::State& state) {
  plat::log::setEcho(false);
  for (auto _ : state) {
    SampleFactory factory(TableSettings{}, readerOf(tables().factoryAssets));
    factory.Init();
    benchmark::DoNotOptimize(factory.buildingSample.Count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tables().bytes));
  plat::log::setEcho(true);
}
BENCHMARK(BM_SampleFactoryInit)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseAloneBenchRows(benchmark::State& state) { parseAlone(state, tables().plainForBench); }
BENCHMARK(BM_PugixmlParseAloneBenchRows)->Unit(benchmark::kMillisecond);

// The same loader with every attribute mapped onto a field.
void BM_LoadTablesAllFieldsMapped(benchmark::State& state) {
  SampleFactory factory(TableSettings{}, readerOf(tables().benchAssets));
  factory.Init();  // builds the key; the rows of BenchRow are not the game's, so the tables stay empty
  for (auto _ : state) {
    std::size_t rows = 0;
    for (const auto& f : SampleFactory::tableFiles()) rows += factory.LoadTable<BenchRow>(f.file).Count();
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tables().bytes));
}
BENCHMARK(BM_LoadTablesAllFieldsMapped)->Unit(benchmark::kMillisecond);

}  // namespace
