/*
 * Runs TaggedGets against local fake servers through the curl client, and once with no client. Get
 * takes a URL, a tag and the caller's time; TakeEnded is then polled with the caller's time and
 * hands over what has ended. Answers are matched to their gets by tag, since a later get may end
 * first. Time-outs follow the time passed in and not the wall clock, so a test can jump ahead
 * without waiting.
 */
#include "platform/web/TaggedGets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/CurlHttpClient.h"
#include "tests/support/FakeHttpServer.h"

namespace {

using plat::web::TaggedAnswer;
using plat::web::TaggedGets;
using testing_support::FakeHttpServer;

// Collects what ends by the caller's clock; the wall bound only keeps a broken build from hanging.
std::vector<TaggedAnswer> takeUntil(TaggedGets& gets, std::size_t count, double now) {
  std::vector<TaggedAnswer> taken;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (taken.size() < count && std::chrono::steady_clock::now() < giveUp) {
    for (TaggedAnswer& answer : gets.TakeEnded(now)) taken.push_back(std::move(answer));
    std::this_thread::yield();
  }
  return taken;
}

TEST(TaggedGets, AnswersCarryTheirTagsAndASlowOneEndsAfterAFastOne) {
  // The fake answers one connection at a time: the slow picture has a server of its own.
  FakeHttpServer server;
  FakeHttpServer slowServer;
  server.serve("/fast", "fast picture");
  FakeHttpServer::Reply slow{200, "slow picture"};
  // The reply is held back in pieces of 4 bytes: "slow picture" has 12, so releasePieces(3)
  // further down lets out the whole of it.
  slow.pieceBytes = 4;
  slowServer.serve("/slow", slow);
  plat::web::HttpSettings settings;
  settings.maxResponseBytes = 64;
  TaggedGets gets(std::make_shared<plat::web::CurlHttpClient>(settings));
  // One byte over the cap of 64 set above, so this get has to end as failed.
  server.serve("/big", std::string(65, 'x'));

  gets.Get(slowServer.url("/slow"), 1, 0.0);
  gets.Get(server.url("/fast"), 2, 0.0);
  gets.Get(server.url("/big"), 3, 0.0);
  // A refused scheme still ends as an answer with its tag, so three answers are due while the slow
  // one is held.
  gets.Get("ftp://127.0.0.1/x", 4, 0.0);
  std::map<std::uint64_t, TaggedAnswer> first;
  for (TaggedAnswer& answer : takeUntil(gets, 3, 0.0)) first[answer.tag] = std::move(answer);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_TRUE(first[2].ok());
  EXPECT_EQ(first[2].body, "fast picture");
  EXPECT_FALSE(first[3].ok()) << "over the client's cap";
  EXPECT_EQ(first[4].error, "unsupported URL scheme");
  EXPECT_FALSE(first.contains(1));
  EXPECT_TRUE(gets.pending());

  slowServer.releasePieces(3);
  std::vector<TaggedAnswer> second = takeUntil(gets, 1, 0.0);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].tag, 1u);
  EXPECT_EQ(second[0].body, "slow picture");
  EXPECT_FALSE(gets.pending());
  EXPECT_TRUE(gets.TakeEnded(0.0).empty()) << "each answer is handed over once";
}

TEST(TaggedGets, NoAnswerByTheTimeOutEndsAsTimedOut) {
  FakeHttpServer server;
  FakeHttpServer::Reply held{200, "never"};
  held.pieceBytes = 1;
  server.serve("/held", held);
  TaggedGets gets(std::make_shared<plat::web::CurlHttpClient>(), std::chrono::seconds(5));
  gets.Get(server.url("/held"), 7, 10.0);
  // Started at 10.0 with a limit of 5 seconds, the get is still open at 14.9 and has ended at
  // exactly 15.0: reaching the limit counts as timed out.
  EXPECT_TRUE(gets.TakeEnded(14.9).empty());
  std::vector<TaggedAnswer> ended = gets.TakeEnded(15.0);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].tag, 7u);
  EXPECT_EQ(ended[0].error, "timed out");
  EXPECT_FALSE(gets.pending());
  server.releasePieces(4);
}

TEST(TaggedGets, WithoutAClientEveryGetEndsFailed) {
  TaggedGets gets(nullptr);
  gets.Get("https://example.com/a.png", 9, 0.0);
  std::vector<TaggedAnswer> ended = gets.TakeEnded(0.0);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].tag, 9u);
  EXPECT_FALSE(ended[0].ok());
}

}  // namespace
