/*
 * Finds measured rooms and their doorways in a job and its solved result, and works out where a
 * carpet edge could lie just past a doorway's wall. edge_offers is the main path: solved_room
 * gives it the solved outline, the outline's winding tells which side of the wall is outside, and
 * measured numbers in a narrow strip there become offers, labelled by note_code from the job's
 * notes where they have no code of their own. set_spot is the one function here that changes its
 * argument. Nothing is kept between calls, and lookups that fail give an empty result, not an
 * error.
 */
#include "plan/edit/opening.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "geom/exact.hpp"
#include "plan/writers.hpp"
#include "solve/doorway.hpp"
#include "units/text.hpp"

namespace plan::opening {
namespace {

using geom::exact::i128;

constexpr std::int64_t kFurthestEdge = 96;  // six inches past the wall line

// Callers get this spelling back, whatever case the note used.
constexpr std::array<std::string_view, 7> kCodes{"CER", "H/W", "VP",    "Lino",
                                                 "CLR", "CDN", "Carpet"};

// Folds only A to Z, so the locale plays no part and other bytes must match exactly.
bool same_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (low(a[i]) != low(b[i])) return false;
  }
  return true;
}

// The line's words, split at runs of Unicode white space.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  std::size_t start = std::string_view::npos;
  while (i < line.size()) {
    const auto d = units::text::decode(line, i);
    // A negative d.c is not taken for white space, so such bytes stay in the word around them.
    if (d.c >= 0 && units::text::is_white(static_cast<char32_t>(d.c))) {
      if (start != std::string_view::npos) out.push_back(line.substr(start, i - start));
      start = std::string_view::npos;
    } else if (start == std::string_view::npos) {
      start = i;
    }
    i = d.next;
  }
  if (start != std::string_view::npos) out.push_back(line.substr(start));
  return out;
}

std::string_view strip_end(std::string_view s, std::string_view chars) {
  while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

// Takes "(cer)," to "cer": comma and bracket go from the end, then the bracket from the front. The
// match gives "CER".
std::optional<std::string_view> code_word(std::string_view word) {
  std::string_view w = strip_end(units::text::trim(word), ",.);");
  while (!w.empty() && w.front() == '(') w.remove_prefix(1);
  for (std::string_view code : kCodes) {
    if (same_ascii_case(w, code)) return code;
  }
  return std::nullopt;
}

int opening_sign(i128 v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

std::optional<SolvedAt> solved_room(const job::Job& job, const solve::Solved& solved,
                                    std::string_view id) {
  const auto at = job.room_index(id);
  if (!at || at->first >= job.sections.size()) return std::nullopt;
  const std::string& section = job.sections[at->first].id;
  for (const solve::SolvedRoom& room : solved.rooms) {
    const std::string_view key = room.id ? std::string_view(*room.id) : room.name;
    // The section is compared too, so a room with the same key in another section is passed over.
    if (room.section == section && key == id) return SolvedAt{at->first, at->second, &room};
  }
  return std::nullopt;
}

void set_spot(job::Job& job, std::string_view id, std::size_t index, units::Length offset) {
  // Edits a local object; the job changes only at the assignment at the end.
  job::Placement placement = placement_or_new(job);
  const auto it = std::ranges::find_if(placement.doors, [&](const job::PlacedDoor& d) {
    return d.room == id && d.opening == index;
  });
  job::PlacedDoor door{std::string(id), index, offset.fmt_sheet()};
  if (it != placement.doors.end())
    *it = std::move(door);
  else
    placement.doors.push_back(std::move(door));
  job.placement = std::move(placement);
}

std::string EdgeOffer::words() const {
  if (code) return fmt::format("Carpet edge at {} {} (measured)", value, *code);
  return fmt::format("Carpet edge at {} (measured)", value);
}

std::vector<EdgeOffer> edge_offers(const job::Job& job, const solve::Solved& solved,
                                   std::string_view id, std::size_t index) {
  std::vector<EdgeOffer> out;
  const auto found = solved_room(job, solved, id);
  if (!found) return out;
  const job::Section& section = job.sections[found->section];
  const job::Room& room = section.rooms[found->index];
  if (!room.openings || index >= room.openings->size()) return out;
  if (solve::doorway_edge(room, index)) return out;
  const std::vector<solve::Point>& corners = found->room->outline;
  const job::WallPair wall = (*room.openings)[index].wall;
  // The wall comes from the job but the corners from the solver, so its indexes are checked
  // against the outline.
  if (wall[0] >= corners.size() || wall[1] >= corners.size()) return out;
  const solve::Point a = corners[wall[0]];
  const solve::Point b = corners[wall[1]];

  // Twice the signed area, of which only the sign is used. The outline (0, 0), (2304, 0), (2304,
  // 1920), (0, 1920) gives 8847360, so s is 1.
  i128 twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const solve::Point p = corners[i];
    const solve::Point q = corners[(i + 1) % corners.size()];
    twice =
        geom::exact::add_sat128(twice, geom::exact::sub_sat128(i128{p.x} * q.y, i128{q.x} * p.y));
  }
  const int s = opening_sign(twice);
  job::Axis axis{};
  std::int64_t line = 0;
  int outward = 0;
  if (a.x == b.x && a.y != b.y) {
    axis = job::Axis::x;
    line = a.x;
    // The wall from (2304, 0) to (2304, 1920) with s at 1 gives 1: outside is towards larger x.
    // Listing the corners the other way round flips both factors, so the side stays the same.
    outward = s * opening_sign(i128{b.y} - a.y);
  } else if (a.y == b.y && a.x != b.x) {
    axis = job::Axis::y;
    line = a.y;
    // Subtracted the other way round from the x case: the wall from (0, 0) to (2304, 0) gives -1,
    // so outside is towards smaller y.
    outward = s * opening_sign(i128{a.x} - b.x);
  } else {
    return out;
  }

  const auto past = [&](std::string_view text) -> std::optional<units::Length> {
    const auto v = units::Length::parse(text);
    if (!v || v->v == line) return std::nullopt;
    const std::int64_t d = geom::exact::sat_sub(v->v, line);
    if (opening_sign(d) != outward || geom::exact::sat_abs(d) > kFurthestEdge) return std::nullopt;
    return units::Length{geom::exact::sat_abs(d)};
  };
  if (job.reader) {
    for (const job::Unplaced& number : job.reader->unplaced) {
      if (number.axis != axis || !number.value) continue;
      if (const auto beyond = past(*number.value))
        out.push_back({number.id, *number.value, note_code(job.notes, *number.value), *beyond});
    }
  }
  for (const job::Mark& mark : section.marks) {
    // A mark's value is a distance from its origin, so it compares with line only if the room has
    // that same origin.
    if (!mark.transition || mark.origin != found->room->origin || mark.axis != axis) continue;
    if (const auto beyond = past(mark.value))
      out.push_back(
          {mark.id, mark.value, mark.to ? mark.to : note_code(job.notes, mark.value), *beyond});
  }
  // Stable, so a reader's number and a mark with equal distance and id keep the order they were
  // added in, the number first.
  std::ranges::stable_sort(out, [](const EdgeOffer& l, const EdgeOffer& r) {
    if (l.beyond.v != r.beyond.v) return l.beyond.v < r.beyond.v;
    return l.mark < r.mark;
  });
  return out;
}

std::optional<std::string> note_code(const std::optional<std::vector<std::string>>& notes,
                                     std::string_view value) {
  if (!notes) return std::nullopt;
  std::vector<std::string_view> found;
  for (const std::string& line : *notes) {
    const std::vector<std::string_view> words = words_of(line);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (strip_end(words[i], ",.;") != value) continue;
      const auto take = [&](std::string_view neighbour) {
        const auto code = code_word(neighbour);
        if (code && std::ranges::find(found, *code) == found.end()) found.push_back(*code);
      };
      if (i > 0) take(words[i - 1]);
      if (i + 1 < words.size()) take(words[i + 1]);
    }
  }
  // found gathers codes from all the lines, so CER in one and VP in another give none.
  if (found.size() != 1) return std::nullopt;
  return std::string(found.front());
}

}  // namespace plan::opening
