/*
 * Words the card about a door between two rooms from the fields already stored in it, without
 * computing any geometry. The merge trial's outcome, and the doorway count an offer carries,
 * choose between the singular and plural sentences.
 */
#include "plan/edit/between.hpp"

#include <fmt/core.h>

#include "plan/heights.hpp"
#include "plan/titles.hpp"

namespace plan::between {
namespace {

const char* door_word(job::DoorKind kind) {
  return kind == job::DoorKind::doorwall ? "Doorwall" : "Door";
}

}  // namespace

std::string Between::header() const { return fmt::format("Between {} and {}", names[0], names[1]); }

std::string Between::title() const {
  return fmt::format("{}, {} to {}{}", door_word(kind), names[0], names[1],
                     both ? " (drawn on both rooms)" : "");
}

std::string Between::door_choice() const { return fmt::format("{}: two rooms", door_word(kind)); }

std::optional<std::string> Between::opening_means() const {
  const Offer* offer = std::get_if<Offer>(&outcome);
  if (!offer) return std::nullopt;
  // Zero is worded like one; three gives "all 3 doorways".
  const std::string doorways = offer->doorways <= 1 ? std::string("the doorway")
                               : offer->doorways == 2
                                   ? std::string("both doorways")
                                   : fmt::format("all {} doorways", offer->doorways);
  return fmt::format("{}, {} and {} become one room, {}.", names[0], names[1], doorways,
                     offer->area);
}

std::string Between::depth_words() const {
  return fmt::format("{} (the job's walls)", ft_in(wall));
}

std::string Between::sum_words() const {
  const Offer* offer = std::get_if<Offer>(&outcome);
  // A refusal carries no doorway count, so it takes the single-door wording. From two doorways on,
  // one door's width times the wall can't describe them all.
  if (!offer || offer->doorways < 2)
    return fmt::format("{} x {} of floor in the doorway: {}.", width.fmt_sheet(), ft_in(wall),
                       floor);
  return fmt::format("Floor in the doorways: {}.", floor);
}

std::string reason_words(std::string_view sentence) {
  constexpr std::string_view lead = "Not merged: ";
  // Removed once and only on an exact match: "not merged: the rooms" keeps its lead and just gains
  // a capital N.
  if (sentence.starts_with(lead)) sentence.remove_prefix(lead.size());
  return heights::upper_first(sentence);
}

}  // namespace plan::between
