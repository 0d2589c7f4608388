// Test helpers for the job's records: read a record from JSON text, say why it was refused,
// write it back in compact form, and walk a table of such cases.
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

// A case owns its strings: an expected message is often built from pieces, and a view of
// that temporary would dangle by the time the table is walked.
struct Refusal {
  Refusal(std::string_view t, std::string_view m) : text(t), message(m) {}
  std::string text;
  std::string message;
};

struct Rewrite {
  Rewrite(std::string_view t, std::string_view w) : text(t), written(w) {}
  std::string text;
  std::string written;
};

// One row of a read-and-write table: the JSON text, and either the compact form the record is
// written back as (`ok`) or the message it is refused with.
struct Case {
  Case(std::string_view t, std::string_view b, bool o) : text(t), back(b), ok(o) {}
  std::string text;
  std::string back;
  bool ok;
};

// Whether an accepted record, once written, must also read back equal to itself.
enum class Reread : bool { no, yes };

template <class T>
void run(const Case& c, Reread reread = Reread::no) {
  std::expected<json::Value, json::ParseError> v = json::parse(c.text);
  ASSERT_TRUE(v.has_value()) << c.text;
  std::expected<T, json::Error> r = json::from_value<T>(*v);
  if (!c.ok) {
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_EQ(r.error().message, c.back) << c.text;
    return;
  }
  ASSERT_TRUE(r.has_value()) << c.text << ": " << r.error().message;
  EXPECT_EQ(compact(*r), c.back);
  if (reread == Reread::yes) {
    std::expected<T, json::Error> again = json::from_value<T>(json::to_value(*r));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *r);
  }
}

}  // namespace job::testing
