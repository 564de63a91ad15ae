/*
 * Tests the helpers that read untyped panel arguments: conversion to text or a flag, and typed
 * access by index. Numbers convert to text but never to a flag, so 1 is not true.
 */
#include "ui/shell/UIArgs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Corvane::UI::ArgBool;
using Corvane::UI::ArgText;

TEST(UIArgs, TextAndBooleanOfUntypedValues) {
  const struct {
    std::any value;
    std::optional<std::string> text;
    std::optional<bool> flag;
  } cases[] = {
      {std::any(true), "True", true},
      {std::any(std::string(" false ")), " false ", false},
      {std::any("TRUE"), "TRUE", true},
      {std::any(std::int8_t{-3}), "-3", std::nullopt},
      {std::any(std::int32_t{1}), "1", std::nullopt},
      {std::any(2.5f), "2.5", std::nullopt},
      {std::any(), std::nullopt, std::nullopt},
      {std::any(std::vector<int>{1}), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArgText(c.value), c.text);
    EXPECT_EQ(ArgBool(c.value), c.flag);
  }
  // ArgAt returns a pointer, null for a wrong type or an index past the end, so callers must check
  // it before use.
  const Corvane::UI::UIArgs args{std::int16_t{4}};
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int16_t>(args, 0), 4);
  EXPECT_EQ(Corvane::UI::ArgAt<std::int32_t>(args, 0), nullptr) << "the width is part of the type";
  EXPECT_EQ(Corvane::UI::ArgAt<std::int16_t>(args, 1), nullptr);
}

}  // namespace
