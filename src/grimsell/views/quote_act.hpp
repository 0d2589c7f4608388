// What one frame of the Quote view asks for: the rows make the first two, the header and the
// side cards the rest. The screen keeps at most one a frame and carries it out after drawing.
#pragma once

#include "app/issues.hpp"
#include "app/quote.hpp"

#include <variant>

namespace grimsell::quoting {

struct Act {
  struct Copy {
    app::quote::Row row;
  };
  struct GoTo {
    app::quote::Fix fix;
  };
  struct LookAt {
    app::progress::Issue issue;
  };
  struct SavePdf {};
  struct TakeOffQuoted {};
  struct BackToPlan {};
  std::variant<Copy, GoTo, LookAt, SavePdf, TakeOffQuoted, BackToPlan> what;
};

}  // namespace grimsell::quoting
