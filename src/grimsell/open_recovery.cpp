/*
 * Hands a job window this desk's recovery copy, either as already restored or as an offer; the
 * offer's copy, time and sheet are moved in, replacing any earlier offer.
 */
#include "grimsell/autosave.hpp"
#include "grimsell/open_job.hpp"
#include "grimsell/viewer.hpp"

#include <utility>

namespace grimsell {

void restored_into(Viewer& window, const app::recover::Found& copy, bool changed) {
  window.autosave_restored(copy, changed);
}

void offer_into(Viewer& window, app::recover::Found copy, std::string when,
                std::optional<std::filesystem::path> sheet, bool on_quote, bool changed) {
  window.autosave.offer =
      autosave::offer_of(std::move(copy), std::move(when), std::move(sheet), on_quote, changed);
}

}  // namespace grimsell
