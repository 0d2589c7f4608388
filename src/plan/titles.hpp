// The words that name a job, its customer and its rooms wherever they are shown (window and page
// titles, the job list, rename and copy messages, room names on the plan and in editor messages),
// and two number texts used across the plan and the reports. All pure; none fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/section.hpp"
#include "units/length.hpp"

namespace plan {

// A job's title and, when the title doesn't hold it, its date as a line of its own.
struct JobTitle {
  std::string title;
  std::optional<std::string> second;
  friend bool operator==(const JobTitle&, const JobTitle&) = default;
};

// The customer's name as a title shows it and the area words of the case that don't repeat it.
struct NameArea {
  std::string name;
  std::optional<std::string> area;
  friend bool operator==(const NameArea&, const NameArea&) = default;
};

JobTitle job_title(const job::Job& job);
// "10-02-2026 · Main floor" for "2026-10-02_main-floor"; a case without "_" unchanged.
std::string case_title(std::string_view case_name);
std::optional<NameArea> name_and_area(const job::Job& job);
// The tag's words that aren't words of the name (compared lower-cased): none when none are left,
// the tag itself when none were dropped, else the words left joined by "-".
std::optional<std::string> area_beside(std::string_view name, std::string_view tag);
// "-" and "_" as spaces; up to four ASCII letters all capitals, else the first character upper.
std::string area_title(std::string_view tag);
// Who, address and city, the given ones, joined by " · ".
std::optional<std::string> customer_line(const job::Job& job);
// "rooms", "A", "A and B", "A, B and C", "4 rooms".
std::string names_word(const std::vector<std::string>& names);
std::string room_name(const job::Room& room);
// The id when it holds a capital letter, else the name.
std::string shown_name(const std::optional<std::string>& id, std::string_view name);
// Whether a measured, drawn or merged room already shows this exact name.
bool name_shown(const job::Job& job, std::string_view name);
// "12.05 SF" from hundredths of a square foot.
std::string sf_text(std::int64_t hundredths);
// To the nearest inch: "0'0", "1'1", "1\"", "-1\"".
std::string ft_in(units::Length length);
// The mark ids a corner reference depends on, in order.
std::vector<std::string> ref_ids(const job::Ref& ref);

}  // namespace plan
