#include "job/closet.hpp"

namespace job {

const json::Fields<Door>& json_fields(json::Tag<Door>) {
  static const json::Fields<Door> fields{"Door",
                                         {
                                             json::optional("from", &Door::from).left_off(),
                                             json::optional("to", &Door::to).left_off(),
                                         }};
  return fields;
}

// In the array form a missing bifold value can't be told from a missing door, so all four
// values must be there.
const json::Fields<Closet>& json_fields(json::Tag<Closet>) {
  static const json::Fields<Closet> fields{"Closet",
                                           {
                                               json::required("corners", &Closet::corners),
                                               json::required("wall", &Closet::wall),
                                               json::flag("bifold", &Closet::bifold),
                                               json::optional("door", &Closet::door),
                                           }};
  return fields;
}

}  // namespace job
