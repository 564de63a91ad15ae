// The store state reply 1293 with 50 and 200 goods (each with a product id and
// a contents entry) into the store manager's cache (read whole, rows kept,
// copied, tabs sorted, icons and product ids taken), against reading the same
// bytes alone into fresh rows in the same run; aim: at most 3x. And 100 pending
// purchases added and then deleted (each change saved to the settings) against a
// plain vector of the same strings; aim: at most 2x. Recorded in bench/README.md.
#include <algorithm>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "commerce/store/PendingPurchases.h"
#include "commerce/store/StoreViewManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "platform/sys/MemoryPrefs.h"
#include "proto/Object.pb.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/StoreWire.h"

namespace {

testing_support::Bytes storeBody(int goods) {
  std::vector<testing_support::GoodsWire> rows;
  Proto::GoodsInfoList infos;
  for (int i = 0; i < goods; ++i) {
    testing_support::GoodsWire w;
    w.sid = static_cast<std::int16_t>(2000 + i);
    w.name = "goods";
    w.type = static_cast<std::int8_t>(1 + i % 6);
    w.subType = static_cast<std::int8_t>(i % 18);
    w.sortId = (i * 7919) % 101;
    w.productIdStr = "27_1_a,id" + std::to_string(i) + ";30_2_g,gid" + std::to_string(i);
    w.gearId = "3001:5";
    rows.push_back(w);
    auto* info = infos.add_goodsinfo();
    info->set_sid(w.sid);
    info->add_icon()->set_path("IC");
  }
  return testing_support::shopRefresh(rows, {{1, 10}, {2, 20}}, infos);
}

std::shared_ptr<SampleFactory> benchTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t sid = 2000; sid < 2100; ++sid) {
    auto row = std::make_shared<Goods>();
    row->sid = sid;
    row->type = 1 + sid % 6;
    tables->goodsSample.Add(row);
  }
  return tables;
}

void StoreStateIntoTheCache(benchmark::State& state) {
  plat::log::setEcho(false);
  SampleFactoryComponent::setTables(benchTables());
  const auto body = storeBody(static_cast<int>(state.range(0)));
  StoreViewManager store;
  store.Initialize();
  for (auto _ : state) {
    auto buffer = testing_support::over(body);
    store.Shop_Refresh(buffer);
    benchmark::DoNotOptimize(store.m_storeCache.size());
  }
  SampleFactoryComponent::setTables(nullptr);
}

void ReadingTheBytesAlone(benchmark::State& state) {
  const auto body = storeBody(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto buffer = testing_support::over(body);
    const std::uint8_t n = buffer.readByte_();
    std::vector<std::shared_ptr<Goods>> rows;
    for (std::uint8_t i = 0; i < n; ++i) {
      auto row = std::make_shared<Goods>();
      row->sid = buffer.readShort();
      row->bytesRead(buffer);
      rows.push_back(std::move(row));
    }
    const std::uint8_t m = buffer.readByte_();
    for (std::uint8_t i = 0; i < m; ++i) {
      buffer.readByte_();
      buffer.readInt();
    }
    benchmark::DoNotOptimize(Corvane::Net::ProtoBody::read<Proto::GoodsInfoList>(buffer).goodsinfo_size());
    benchmark::DoNotOptimize(rows.size());
  }
}

// Order ids and iOS "pid,receipt" entries, as the store keeps them pending.
std::vector<std::string> pendingEntries() {
  std::vector<std::string> entries;
  for (int i = 0; i < 100; ++i) {
    entries.push_back(i % 2 == 0 ? "ORDER" + std::to_string(100000 + i)
                                 : "pid" + std::to_string(i) + ",RECEIPT" + std::to_string(1000000 + i));
  }
  return entries;
}

void PendingAddsAndDeletes(benchmark::State& state) {
  const auto entries = pendingEntries();
  for (auto _ : state) {
    plat::MemoryPrefs prefs;
    PendingPurchases pending(prefs);
    for (const auto& entry : entries) pending.Add(entry, 1000);
    for (const auto& entry : entries) {
      const auto comma = entry.find(',');
      pending.Delete(comma == std::string::npos ? entry : entry.substr(comma + 1));
    }
    benchmark::DoNotOptimize(pending.Pending());
  }
}

void PlainVectorAddsAndDeletes(benchmark::State& state) {
  const auto entries = pendingEntries();
  for (auto _ : state) {
    std::vector<std::string> pending;
    for (const auto& entry : entries) {
      if (std::find(pending.begin(), pending.end(), entry) == pending.end()) pending.push_back(entry);
    }
    for (const auto& entry : entries) {
      const auto at = std::find(pending.begin(), pending.end(), entry);
      if (at != pending.end()) pending.erase(at);
    }
    benchmark::DoNotOptimize(pending.empty());
  }
}

}  // namespace

BENCHMARK(PendingAddsAndDeletes);
BENCHMARK(PlainVectorAddsAndDeletes);
BENCHMARK(StoreStateIntoTheCache)->Arg(50)->Arg(200);
BENCHMARK(ReadingTheBytesAlone)->Arg(50)->Arg(200);
