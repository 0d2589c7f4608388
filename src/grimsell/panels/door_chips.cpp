/*
 * Turns a door's sill and kind into lists of choices, lets chip_row draw them and returns its
 * answer unchanged. Nothing is kept between calls: the picked chip follows from the value passed
 * in, so a pick shows only once the caller passes the new value. A sill's answer has two layers:
 * an empty outer one means nothing was picked, an empty inner one that NOT MEASURED was.
 */
#include "grimsell/panels/door_chips.hpp"

#include <span>
#include <utility>

namespace grimsell::openings {

std::vector<controls::Choice<std::optional<job::Sill>>> sill_choices(
    const std::optional<job::Sill>& sill) {
  using Kind = job::Sill::Kind;
  std::vector<controls::Choice<std::optional<job::Sill>>> out;
  out.push_back({"NOT MEASURED", std::nullopt, !sill, "Nobody has looked at the sill yet"});
  const std::pair<const char*, Kind> kinds[] = {{"No sill", Kind::none},
                                                {"Wood", Kind::wood},
                                                {"Metal", Kind::metal},
                                                {"Aluminum track", Kind::aluminum_track},
                                                {"Other", Kind::other}};
  for (const auto& [words, kind] : kinds) {
    std::string tip = "The sill plate: ";
    // Lowers the letters A to Z by hand so the chip's words can end a sentence: "Aluminum track"
    // gives "The sill plate: aluminum track".
    for (const char* c = words; *c != '\0'; ++c)
      tip += (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
    out.push_back({words, job::Sill::of(kind), sill && sill->kind == kind, std::move(tip)});
  }
  return out;
}

std::vector<controls::Choice<job::DoorKind>> kind_choices(job::DoorKind kind) {
  return {{"Door", job::DoorKind::door, kind == job::DoorKind::door,
           "A door: drawn with its bar across the gap"},
          {"Doorwall", job::DoorKind::doorwall, kind == job::DoorKind::doorwall,
           "A doorwall (a sliding patio door): drawn as two panels. It's a doorway all the same"}};
}

std::optional<std::optional<job::Sill>> sill_row(const controls::Kit& kit,
                                                 const std::optional<job::Sill>& sill) {
  // Kept in a local because the span only points at the choices, which must outlive the chip_row
  // call.
  const auto choices = sill_choices(sill);
  return chip_row(kit, "Sill",
                  std::span<const controls::Choice<std::optional<job::Sill>>>(choices));
}

std::optional<job::DoorKind> kind_row(const controls::Kit& kit, job::DoorKind kind) {
  const auto choices = kind_choices(kind);
  return chip_row(kit, "Kind", std::span<const controls::Choice<job::DoorKind>>(choices));
}

}  // namespace grimsell::openings
