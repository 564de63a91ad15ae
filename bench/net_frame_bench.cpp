// The client's receive path: frame assembly, the receive queue and dispatch
// to a handler that reads the payload, (a) fed from memory beside a memcpy of
// the same bytes, (b) over a loopback socket from an in-process server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "net/FrameReader.h"
#include "net/GameTcpClient.h"
#include "net/MessageDispatcher.h"
#include "net/ReceiveQueue.h"
#include "platform/log/Log.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using namespace Corvane::Net;
using testing_support::LoopbackPeer;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kStreamBytes = 4 * 1024 * 1024;
constexpr std::size_t kChunk = 64 * 1024;  // what one socket read hands over

// Frames whose payload (reply id included) is `payloadSize` bytes, about 4 MiB in all.
Bytes frameStream(std::size_t payloadSize, std::size_t& frames) {
  frames = std::max<std::size_t>(1, kStreamBytes / (payloadSize + 4));
  Bytes body(payloadSize - 2, 0x5A);
  const Bytes one = LoopbackPeer::frame(LoopbackPeer::reply(1100, body));
  Bytes stream;
  stream.reserve(one.size() * frames);
  for (std::size_t i = 0; i < frames; ++i) stream.insert(stream.end(), one.begin(), one.end());
  return stream;
}

// A handler that takes the whole body, as a reply handler reading its fields would.
ReplyHandler readingHandler(std::size_t& handled) {
  return [&handled](std::int16_t, ByteBuffer& body) {
    const auto bytes = body.readSpan(static_cast<std::size_t>(body.remaining()));
    benchmark::DoNotOptimize(bytes.data()[bytes.size() - 1]);
    ++handled;
  };
}

void report(benchmark::State& state, std::size_t frames, std::size_t bytes) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_FramePathFromMemory(benchmark::State& state) {
  std::size_t frames = 0;
  const Bytes stream = frameStream(static_cast<std::size_t>(state.range(0)), frames);
  std::size_t handled = 0;
  const ReplyHandler handler = readingHandler(handled);
  NetHooks hooks;
  hooks.findHandler = [&handler](std::int16_t) { return handler; };
  std::vector<std::string> waits;
  MessageDispatcher dispatcher(hooks, waits);
  std::vector<ByteBuffer> ready;
  for (auto _ : state) {
    FrameReader reader;
    ReceiveQueue queue;
    handled = 0;
    for (std::size_t at = 0; at < stream.size(); at += kChunk) {
      const std::size_t n = std::min(kChunk, stream.size() - at);
      reader.feed(std::span(stream).subspan(at, n), ready);
      queue.push(ready);
      while (auto message = queue.pop()) dispatcher.dispatch(*message);
    }
    if (handled != frames) state.SkipWithError("frames lost");
  }
  report(state, frames, stream.size());
}
BENCHMARK(BM_FramePathFromMemory)->Arg(16)->Arg(1024)->Arg(64 * 1024);

void BM_MemcpySameBytes(benchmark::State& state) {
  std::size_t frames = 0;
  const Bytes stream = frameStream(static_cast<std::size_t>(state.range(0)), frames);
  Bytes target(stream.size());
  for (auto _ : state) {
    std::memcpy(target.data(), stream.data(), stream.size());
    benchmark::ClobberMemory();
  }
  report(state, frames, stream.size());
}
BENCHMARK(BM_MemcpySameBytes)->Arg(16)->Arg(1024)->Arg(64 * 1024);

// Arg 0: payload size; arg 1: socket buffer size (4096 is the client's setting).
void BM_FramePathOverLoopback(benchmark::State& state) {
  std::size_t frames = 0;
  const Bytes stream = frameStream(static_cast<std::size_t>(state.range(0)), frames);
  std::size_t handled = 0;
  const ReplyHandler handler = readingHandler(handled);
  NetHooks hooks;
  hooks.findHandler = [&handler](std::int16_t) { return handler; };
  plat::log::setEcho(false);  // the connect line would interleave with the table
  TcpClientSettings settings;
  settings.socketBufferSize = static_cast<int>(state.range(1));
  LoopbackPeer peer;
  GameTcpClient client(hooks, settings);
  if (client.PreConect(LoopbackPeer::kHost, peer.portText()) || client.Connect() || !peer.accept()) {
    state.SkipWithError("no loopback connection");
    return;
  }
  for (auto _ : state) {
    handled = 0;
    std::thread sender([&] { peer.sendRaw(stream); });
    while (handled < frames && client.isConnected()) {
      client.waitForIncoming(std::chrono::milliseconds(100));
      client.Update();
    }
    sender.join();
    if (handled != frames) state.SkipWithError("frames lost");
  }
  report(state, frames, stream.size());
}
BENCHMARK(BM_FramePathOverLoopback)
    ->Args({16, 4096})
    ->Args({1024, 4096})
    ->Args({64 * 1024, 4096})
    ->Args({16, 256 * 1024})
    ->Args({1024, 256 * 1024})
    ->Args({64 * 1024, 256 * 1024})
    ->UseRealTime();

}  // namespace
