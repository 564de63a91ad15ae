/*
 * Pins down how a "#" prefix on a binding path picks a context further out. A table feeds strings
 * to GetPathDepth and GetCleanPath, which split a path into its depth and the rest; the other
 * tests pass depths to FindRootContext, over a ready chain and over a tree climbed through two
 * callables.
 */
#include "platform/bind/BindingPath.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/bind/Context.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::bind::Context;
using plat::bind::MaxPathDepth;

TEST(BindingPath, DepthAndCleanPath) {
  struct Case {
    const char* path;
    int depth;
    const char* clean;
    bool warns;
  };
  // The prefix ends at the first dot: "#2.Owner.Name" gives depth 2 and "Owner.Name". Without a
  // dot nothing is cut, so "#3" stays whole. A count that is signed, empty, mixed with letters or
  // too large falls back to depth 0, with its prefix still removed.
  const Case cases[] = {
      {"Name", 0, "Name", false},
      {"Owner.Name", 0, "Owner.Name", false},
      {"#0.Name", 0, "Name", false},
      {"#1.Name", 1, "Name", false},
      {"#2.Owner.Name", 2, "Owner.Name", false},
      {"##.Name", MaxPathDepth, "Name", false},
      {"##", MaxPathDepth, "##", false},
      {"#3", 3, "#3", false},
      {"#x.Name", 0, "Name", true},
      {"#.Name", 0, "Name", true},
      {"#-1.Name", 0, "Name", true},
      {"#1x.Name", 0, "Name", true},
      {"###.Name", 0, "Name", true},
      {"#99999999999.Name", 0, "Name", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    testing_support::LogCapture log;
    EXPECT_EQ(plat::bind::GetPathDepth(c.path), c.depth);
    EXPECT_EQ(plat::bind::GetCleanPath(c.path), c.clean);
    // Both functions ran under this capture, so a count of 1 also means the pair does not warn
    // twice.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, std::string("Failed to get binding context depth for: ") + c.path),
              c.warns ? 1 : 0);
  }
}

TEST(BindingPath, FindsTheContextAtADepth) {
  Context nearest, middle, outermost;
  // Widgets without a context of their own sit between them.
  const std::vector<Context*> chain = {nullptr, &nearest, nullptr, &middle, &outermost, nullptr};
  struct Case {
    int depth;
    Context* expected;
  };
  // Null entries are not steps: depth 1 is middle, at index 3. Depths past the end stop at
  // outermost, negative ones at nearest.
  const Case cases[] = {{0, &nearest}, {1, &middle}, {2, &outermost}, {3, &outermost}, {MaxPathDepth, &outermost},
                        {-4, &nearest}};
  for (const Case& c : cases) EXPECT_EQ(plat::bind::FindRootContext(chain, c.depth), c.expected) << c.depth;
  EXPECT_EQ(plat::bind::FindRootContext(std::vector<Context*>{nullptr, nullptr}, 0), nullptr);
  EXPECT_EQ(plat::bind::FindRootContext(std::vector<Context*>{}, 0), nullptr);
}

TEST(BindingPath, WalksAnyTreeUpward) {
  struct Node {
    Node* parent;
    Context* context;
  };
  Context panel, item;
  Node root{nullptr, &panel};
  Node row{&root, &item};
  Node label{&row, nullptr};
  auto parentOf = [](const Node* n) { return n->parent; };
  auto contextOf = [](const Node* n) { return n->context; };
  EXPECT_EQ(plat::bind::FindRootContext(&label, 0, parentOf, contextOf), &item);
  EXPECT_EQ(plat::bind::FindRootContext(&label, 1, parentOf, contextOf), &panel);
  EXPECT_EQ(plat::bind::FindRootContext(&label, MaxPathDepth, parentOf, contextOf), &panel);
}

}  // namespace
