// The replay text: a first line naming the setup, then one event a line, fields by spaces and a
// control's name last, escaped (%XX for "%", control characters and bytes a line can't hold).
#include "grimsell/monkey.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

#include <fmt/core.h>

namespace grimsell::monkey {

namespace {

// The order must match Event::Kind: event_line indexes this array by the enumerator's value and
// parse_event casts the index it finds back to a kind. A word moved or added here alone would
// write and read other kinds under the wrong name.
constexpr const char* kinds[] = {"click",  "point", "drag", "key",  "text",
                                 "resize", "close", "wait", "hold", "holdpoint"};
constexpr int kind_count = static_cast<int>(std::size(kinds));

// The space counts among the escaped bytes because fields() splits there: "Don't save" becomes
// "Don't%20save". Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable.
std::string escaped(std::string_view s) {
  std::string out;
  for (const char c : s) {
    // Where char is signed, a UTF-8 byte would be negative, compare below 0x21 and be escaped too;
    // the cast prevents that.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x21 || c == '%' || b == 0x7F) {
      out += fmt::format("%{:02X}", b);
    } else {
      out += c;
    }
  }
  return out;
}

// Undoes escaped(); gives nothing when a "%" isn't followed by two hex digits.
std::optional<std::string> unescaped(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must lie inside the text before they are read: in "bad%4" the "%" is at 3 and 3
    // + 2 reaches the size 5, so it is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, value, 16);
    // from_chars stops at the first character that isn't a hex digit and still reports success, so
    // "%4g" is caught only by comparing the end.
    if (ec != std::errc() || end != s.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

// The line's fields split at spaces.
std::vector<std::string_view> fields(std::string_view line) {
  // The views point into the caller's text and last no longer than it does.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t b = i;
    while (i < line.size() && line[i] != ' ') ++i;
    // A run of spaces gives no empty field, which is why an empty name needs a mark of its own.
    if (i > b) out.push_back(line.substr(b, i - b));
  }
  return out;
}

template <class T>
bool number(std::string_view s, T& value) {
  // The whole field has to be the number: "12x" stops before the "x" and is refused.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// Gives the shortest decimals that read back as the same float, so a replayed point equals the
// recorded one.
std::string figure(float v) { return fmt::format("{}", v); }

}  // namespace

// Writes only the fields its kind uses, in the order parse_event reads them; the others come back
// as Event's defaults. A double click on the control "Done" with role 1 and nth 2 gives "click 1 2
// 2 Done". An empty name is written as a lone "%", which no real name can produce, since escaped()
// turns "%" into "%25".
std::string event_line(const Event& e) {
  const std::string kind = kinds[static_cast<int>(e.kind)];
  switch (e.kind) {
  case Event::Kind::Click:
    return fmt::format("{} {} {} {} {}", kind, e.role, e.nth, e.twice ? 2 : 1,
                       e.name.empty() ? std::string("%") : escaped(e.name));
  case Event::Kind::Point:
    return fmt::format("{} {} {} {} {}", kind, figure(e.x), figure(e.y), e.button, e.twice ? 2 : 1);
  case Event::Kind::Drag:
    return fmt::format("{} {} {} {} {} {} {}", kind, figure(e.x), figure(e.y), figure(e.x2),
                       figure(e.y2), e.steps, e.off ? "off" : "in");
  case Event::Kind::Key: return fmt::format("{} {} {}", kind, e.key, e.mods);
  case Event::Kind::Text: return fmt::format("{} {}", kind, e.text);
  case Event::Kind::Resize: return fmt::format("{} {} {}", kind, figure(e.x), figure(e.y));
  case Event::Kind::Close: return fmt::format("{} {}", kind, e.button);
  case Event::Kind::Wait: return fmt::format("{} {}", kind, e.steps);
  case Event::Kind::Hold:
    return fmt::format("{} {} {} {} {} {} {}", kind, e.role, e.nth, e.steps, e.dx, e.dy,
                       e.name.empty() ? std::string("%") : escaped(e.name));
  case Event::Kind::HoldPoint:
    return fmt::format("{} {} {} {} {} {} {}", kind, figure(e.x), figure(e.y), e.button, e.steps,
                       e.dx, e.dy);
  }
  return kind;
}

std::optional<Event> parse_event(std::string_view line) {
  const std::vector<std::string_view> f = fields(line);
  if (f.empty()) return std::nullopt;
  Event e;
  int k = 0;
  while (k < kind_count && f[0] != kinds[k]) ++k;
  if (k == kind_count) return std::nullopt;
  e.kind = static_cast<Event::Kind>(k);
  // Counts the fields after the kind's word. It stands first in each condition, so that a short
  // line is refused before a missing field is indexed.
  const auto want = [&](std::size_t n) { return f.size() == n + 1; };
  int times = 1;
  bool ok = false;
  // A hold's frames and the pointer's drift: a hand's, never a drag's.
  const auto held_ok = [&] {
    return e.steps >= 1 && e.steps <= 100 && e.dx >= -3 && e.dx <= 3 && e.dy >= -3 && e.dy <= 3;
  };
  switch (e.kind) {
  case Event::Kind::Click: {
    ok = want(4) && number(f[1], e.role) && number(f[2], e.nth) && number(f[3], times);
    if (!ok) return std::nullopt;
    // The lone "%" leaves the name empty; unescaped() would refuse it as a cut-off escape.
    if (f[4] != "%") {
      auto name = unescaped(f[4]);
      if (!name) return std::nullopt;
      e.name = std::move(*name);
    }
    e.twice = times == 2;
    return e;
  }
  case Event::Kind::Point:
    ok = want(4) && number(f[1], e.x) && number(f[2], e.y) && number(f[3], e.button) &&
         number(f[4], times) && (e.button == 0 || e.button == 1);
    e.twice = times == 2;
    break;
  case Event::Kind::Drag:
    ok = want(6) && number(f[1], e.x) && number(f[2], e.y) && number(f[3], e.x2) &&
         number(f[4], e.y2) && number(f[5], e.steps) && e.steps >= 1 && e.steps <= 100;
    // Testing ok first keeps f[6] from being read on a line with too few fields.
    e.off = ok && f[6] == "off";
    break;
  case Event::Kind::Key: ok = want(2) && number(f[1], e.key) && number(f[2], e.mods); break;
  case Event::Kind::Text:
    // The index is checked against the list as it is now, so reordering hard_texts() changes what
    // saved replays type.
    ok = want(1) && number(f[1], e.text) && e.text >= 0 &&
         e.text < static_cast<int>(hard_texts().size());
    break;
  case Event::Kind::Resize:
    ok = want(2) && number(f[1], e.x) && number(f[2], e.y) && e.x >= 100 && e.y >= 100 &&
         e.x <= 8000 && e.y <= 8000;
    break;
  case Event::Kind::Close: ok = want(1) && number(f[1], e.button); break;
  case Event::Kind::Wait:
    ok = want(1) && number(f[1], e.steps) && e.steps >= 1 && e.steps <= 1000;
    break;
  case Event::Kind::Hold: {
    ok = want(6) && number(f[1], e.role) && number(f[2], e.nth) && number(f[3], e.steps) &&
         number(f[4], e.dx) && number(f[5], e.dy) && held_ok();
    if (!ok) return std::nullopt;
    if (f[6] != "%") {
      auto name = unescaped(f[6]);
      if (!name) return std::nullopt;
      e.name = std::move(*name);
    }
    return e;
  }
  case Event::Kind::HoldPoint:
    ok = want(6) && number(f[1], e.x) && number(f[2], e.y) && number(f[3], e.button) &&
         number(f[4], e.steps) && number(f[5], e.dx) && number(f[6], e.dy) &&
         (e.button == 0 || e.button == 1) && held_ok();
    break;
  }
  if (!ok) return std::nullopt;
  return e;
}

// The sample's stem goes in unescaped, so it must hold no space. A large-text sample starts
// "monkey sample 2026-10-23_mbr large".
std::string to_text(const Setup& setup, const std::vector<Event>& events) {
  std::string out = "monkey ";
  switch (setup.start) {
  case Setup::Start::Sample: out += "sample " + setup.sample; break;
  case Setup::Start::NewJob: out += "new"; break;
  case Setup::Start::Home: out += "home"; break;
  }
  out += setup.large_text ? " large\n" : " normal\n";
  for (const Event& e : events) out += event_line(e) + "\n";
  return out;
}

// Stops at the first bad line and returns no partial replay. `why` may be null and is written only
// on a refusal.
std::optional<Replay> from_text(std::string_view text, std::string* why) {
  const auto said = [&](std::string words) {
    if (why) *why = std::move(words);
    return std::nullopt;
  };
  Replay r;
  std::size_t line_no = 0;
  bool head = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and "#" lines are skipped, so the number in a refusal is the line's
    // place in the file.
    ++line_no;
    // Accepts lines ending in CR LF as well.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!head) {
      const std::vector<std::string_view> f = fields(line);
      if (f.size() < 3 || f[0] != "monkey")
        return said("The first line isn't \"monkey\" and a setup.");
      // The size word follows the setup: field 2 in "monkey home normal", field 3 when a sample's
      // stem comes between.
      std::size_t size_at = 2;
      if (f[1] == "sample" && f.size() == 4) {
        r.setup.start = Setup::Start::Sample;
        r.setup.sample = std::string(f[2]);
        if (std::ranges::find(samples(), r.setup.sample) == samples().end())
          return said(fmt::format("There's no sample {}.", f[2]));
        size_at = 3;
      } else if (f[1] == "new" && f.size() == 3) {
        r.setup.start = Setup::Start::NewJob;
      } else if (f[1] == "home" && f.size() == 3) {
        r.setup.start = Setup::Start::Home;
      } else {
        return said("The setup isn't a sample, \"new\" or \"home\".");
      }
      if (f[size_at] != "large" && f[size_at] != "normal")
        return said("The text size isn't \"large\" or \"normal\".");
      r.setup.large_text = f[size_at] == "large";
      head = true;
      continue;
    }
    std::optional<Event> e = parse_event(line);
    if (!e) return said(fmt::format("Line {} isn't an event.", line_no));
    r.events.push_back(std::move(*e));
  }
  // Reached also by a text of nothing but blank lines and "#" comments.
  if (!head) return said("The text is empty.");
  return r;
}

}  // namespace grimsell::monkey
