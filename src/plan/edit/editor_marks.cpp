// The job-wide marks the job screen sets: quoted, handed off, the customer, the notes, the room
// locks and the issues looked at. None of them refuses; giving the value the job already has
// records nothing.
#include <fmt/core.h>

#include <algorithm>

#include "job/looked.hpp"
#include "plan/edit/editor.hpp"

namespace plan {

bool Editor::set_quoted(std::optional<std::string> text) {
  const char* name = text ? "mark quoted" : "take off the quoted mark";
  return change_as(name, [&](job::Job& j) { j.quoted = std::move(text); });
}

bool Editor::set_handed_off(std::optional<std::string> text) {
  const char* name = text ? "mark handed off" : "take off the handed off mark";
  return change_as(name, [&](job::Job& j) { j.handed_off = std::move(text); });
}

bool Editor::set_customer(job::Customer customer) {
  return change([&](job::Job& j) {
    if (job::Customer::is_empty(customer)) {
      j.customer.reset();
    } else {
      j.customer = std::move(customer);
    }
  });
}

bool Editor::set_customer_numbered(job::Customer customer, std::optional<job::day::DayNumber> day) {
  return change([&](job::Job& j) {
    if (job::Customer::is_empty(customer)) {
      j.customer.reset();
    } else {
      j.customer = std::move(customer);
    }
    j.day_number = day;
  });
}

void Editor::set_notes(std::vector<std::string> lines) {
  change([&](job::Job& j) {
    if (lines.empty()) {
      j.notes.reset();
    } else {
      j.notes = std::move(lines);
    }
  });
}

void Editor::set_locked_all(const std::vector<std::string>& ids, bool lock) {
  // A merge locks as its parts, by name.
  std::vector<std::string> names;
  for (const std::string& id : ids) {
    if (const auto m = job.merge_index(id)) {
      for (const std::string& part : (*job.merges)[*m].parts) names.push_back(part);
    } else {
      names.push_back(id);
    }
  }
  const std::string step = fmt::format("{} {}", lock ? "lock" : "unlock", rooms_word(ids));
  change_as(step, [&](job::Job& j) {
    std::vector<std::string> locked = j.locked.value_or(std::vector<std::string>{});
    std::erase_if(locked, [&](const std::string& key) {
      return std::ranges::find(names, key) != names.end();
    });
    if (lock) locked.insert(locked.end(), names.begin(), names.end());
    if (locked.empty()) {
      j.locked.reset();
    } else {
      j.locked = std::move(locked);
    }
  });
}

bool Editor::set_looked_as(std::string_view key, bool looked, std::optional<std::int64_t> count) {
  return change_as(looked ? "done with a look" : "look again", [&](job::Job& j) {
    std::vector<std::string> list = j.looked.value_or(std::vector<std::string>{});
    // Older keys of the unplaced-marks issue carried other counts: they go.
    if (count) {
      std::erase_if(list, [&](const std::string& entry) {
        return entry != key && job::unplaced_count(entry).has_value();
      });
    }
    if (looked) {
      if (std::ranges::find(list, key) == list.end()) list.emplace_back(key);
    } else {
      std::erase(list, key);
    }
    if (list.empty()) {
      j.looked.reset();
    } else {
      j.looked = std::move(list);
    }
  });
}

}  // namespace plan
