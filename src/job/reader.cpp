/*
 * Gives the JSON code the field tables of the three records a photo reader leaves in the job file.
 * Each table ties the names in the file to members and says whether a field is required, optional
 * or defaulted. It is built on the first call and then shared by reference.
 */
#include "job/reader.hpp"

namespace job {

namespace {

// An unplaced entry in array form takes exactly its five values: its flag may not be left off
// the end, unlike the flags of other records.
json::Field<Unplaced> unsure_flag() {
  json::Field<Unplaced> f = json::flag("unsure", &Unplaced::unsure);
  f.info.left_off = false;
  return f;
}

}  // namespace

const json::Fields<Unplaced>& json_fields(json::Tag<Unplaced>) {
  // The order here is also the order of the values in array form, so moving an entry changes how
  // existing arrays are read.
  static const json::Fields<Unplaced> fields{"Unplaced",
                                             {
                                                 json::required("id", &Unplaced::id),
                                                 json::optional("value", &Unplaced::value),
                                                 json::optional("axis", &Unplaced::axis),
                                                 json::required("photo", &Unplaced::photo),
                                                 unsure_flag(),
                                             }};
  return fields;
}

const json::Fields<ReaderProposal>& json_fields(json::Tag<ReaderProposal>) {
  static const json::Fields<ReaderProposal> fields{
      "ReaderProposal",
      {
          json::required("region", &ReaderProposal::region),
          json::required("section", &ReaderProposal::section),
      }};
  return fields;
}

const json::Fields<ReaderNotes>& json_fields(json::Tag<ReaderNotes>) {
  // A list missing from the object or from the end of an array reads as empty, and an empty one
  // isn't written.
  static const json::Fields<ReaderNotes> fields{
      "ReaderNotes",
      {
          json::defaulted("unsure", &ReaderNotes::unsure).omit_default(),
          json::defaulted("unplaced", &ReaderNotes::unplaced).omit_default(),
          json::defaulted("proposals", &ReaderNotes::proposals).omit_default(),
      }};
  return fields;
}

}  // namespace job
