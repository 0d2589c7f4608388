// Test helpers for the measure-sheet and drawn-room records: read a record from JSON text,
// say why it was refused, and write it back in compact form.
#pragma once

#include <gtest/gtest.h>

#include <expected>
#include <string>
#include <string_view>

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"

namespace job::testing {

inline json::Value parsed(std::string_view text) {
  std::expected<json::Value, json::ParseError> v = json::parse(text);
  EXPECT_TRUE(v.has_value()) << "not JSON: " << text;
  return v ? std::move(*v) : json::Value();
}

template <class T>
std::expected<T, json::Error> read(std::string_view text) {
  return json::from_value<T>(parsed(text));
}

// The refusal message, or "read" when the text was accepted.
template <class T>
std::string refusal(std::string_view text) {
  std::expected<T, json::Error> r = read<T>(text);
  return r ? std::string("read") : r.error().message;
}

template <class T>
std::string compact(const T& x) {
  return json::write_compact(json::to_value(x));
}

// The record read and written back in compact form, or "refused: " and the message.
template <class T>
std::string rewritten(std::string_view text) {
  std::expected<T, json::Error> r = read<T>(text);
  if (!r) return "refused: " + r.error().message;
  return compact(*r);
}

struct Refusal {
  std::string_view text;
  std::string_view message;
};

struct Rewrite {
  std::string_view text;
  std::string_view written;
};

}  // namespace job::testing
