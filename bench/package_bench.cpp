// Applying the patch of a 100 MB package (a pseudo-random file and a lightly
// changed copy) against copying a file of the same size, and against writing
// a whole downloaded package of that size, as a mandatory update does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "login/package/PackageFile.h"
#include "login/package/PatchJob.h"
#include "tests/login/package/PatchFiles.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Makes an installed package, an updated one and the patch between them, then times three ways of
// putting a package of that size on disk. The files are built once, on the first call to
// packages(), and all three benchmarks share them; each calls it before its timed loop, so the
// building is not measured. Each benchmark writes to its own target name in the shared temporary
// directory.
constexpr std::size_t kPackageBytes = 100u * 1000u * 1000u;
constexpr std::size_t kChanges = 100;

struct Packages {
  testing_support::TempDir dir;
  fs::path installed;
  fs::path updated;
  std::shared_ptr<const std::string> patch;
  std::shared_ptr<const std::string> whole;

  Packages() {
    std::string bytes = testing_support::noiseBytes(kPackageBytes, 11);
    installed = dir.write("installed.apk", bytes);
    // The step is 100,000,000 / 101 = 990,099 bytes, so the edits run from offset 990,099 to
    // 99,009,900 and stay inside the file. Each one replaces 8 bytes with 8, so the length does
    // not change.
    for (std::size_t i = 1; i <= kChanges; ++i) bytes.replace(i * (kPackageBytes / (kChanges + 1)), 8, "changed!");
    // Everything after the middle now sits 4,096 bytes later than in the installed file, so the
    // two no longer match offset for offset.
    bytes.insert(kPackageBytes / 2, testing_support::noiseBytes(4096, 12));
    updated = dir.write("updated.apk", bytes);
    // The bytes are moved away here, so this has to follow the write of the updated file.
    whole = std::make_shared<const std::string>(std::move(bytes));
    if (!testing_support::makePatch(installed, updated, dir / "update.vcdiff")) throw std::runtime_error("cannot make the patch");
    patch = std::make_shared<const std::string>(dir.read("update.vcdiff"));
  }
};

Packages& packages() {
  // If the constructor throws, the static stays uninitialised and the next call builds everything
  // again.
  static Packages made;
  return made;
}

void BM_ApplyPatch(benchmark::State& state) {
  Packages& p = packages();
  const fs::path target = p.dir / "kes_v2.apk";
  for (auto _ : state) {
    PatchJob job(testing_support::kPatchProgram, p.installed, p.patch, target);
    // Polled as a frame would, without taking a core from the decoder.
    while (!job.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!job.error().empty()) {
      // SkipWithError only marks the run as failed; the loop has to be left by hand.
      state.SkipWithError(job.error().c_str());
      break;
    }
  }
  state.counters["patch_bytes"] = static_cast<double>(p.patch->size());
  // The rate counts bytes of the finished package, not of the patch, which keeps it comparable
  // with the whole-package write.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.whole->size()));
}

void BM_CopyFile(benchmark::State& state) {
  Packages& p = packages();
  const fs::path target = p.dir / "copy.apk";
  // From the second pass on the target already exists, and without this option copy_file would
  // throw.
  for (auto _ : state) fs::copy_file(p.installed, target, fs::copy_options::overwrite_existing);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(p.installed)));
}

void BM_WriteWholePackage(benchmark::State& state) {
  Packages& p = packages();
  const fs::path target = p.dir / "kes_v3.apk";
  for (auto _ : state) {
    std::string error;
    std::optional<PendingFile> file = PendingFile::create(target, error);
    // Short-circuiting keeps the order: nothing is written without a file, and nothing is
    // committed after a failed write.
    if (!file || !file->write(*p.whole, error) || !file->commit(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.whole->size()));
}

// Wall time is needed because the polling thread mostly sleeps, and its CPU time would hide the
// work.
BENCHMARK(BM_ApplyPatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WriteWholePackage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
