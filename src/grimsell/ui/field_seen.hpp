// What a form's typed fields did this frame, gathered over all of them, and the common step
// after each field: its focus ring, and Escape and Enter kept from the window while the field
// answers them.
#pragma once

struct ImVec2;

namespace grimsell::controls {

struct Kit;

struct FieldsSeen {
  bool focus = false;    // a field has the keyboard
  bool lost = false;     // a field let the keyboard go
  bool changed = false;  // a field's text changed
  bool escape = false;   // Escape was pressed in a field
};

// After a field drawn over `min`..`max` (pixels) that is `active`, just let go (`lost`) or
// `changed` this frame.
void field_seen(const Kit& kit, FieldsSeen& seen, const ImVec2& min, const ImVec2& max, bool active,
                bool lost, bool changed);

}  // namespace grimsell::controls
