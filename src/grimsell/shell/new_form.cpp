// The new-job form: a modal box over the home screen where the user types the customer's last
// name and the day the job was measured, may pick the measure sheet, and presses Create. The form
// only keeps what was typed; the job file is written when Create passes the checks, and then the
// new job opens.
#include "app/dates.hpp"
#include "app/job_files.hpp"
#include "app/listing.hpp"
#include "app/new_jobs.hpp"
#include "app/words.hpp"
#include "grimsell/shell/form.hpp"
#include "grimsell/shell/open_ahead.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"
#include "plan/date.hpp"
#include "plan/titles.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::shell {

namespace newjob {

namespace {

// A job's title as the sentences show it: the blank job of that case and name, going by the last
// name, with the day number given.
std::string title_of(const std::string& case_name, std::string_view last_name,
                     std::optional<std::uint32_t> day) {
  job::Job j = app::jobs::blank_job(case_name, last_name);
  j.named_by_last_name = true;
  j.day_number = day;
  return app::jobs::ui_title(plan::job_title(j).title);
}

}  // namespace

std::string preview_words(const app::jobs::NewJob& job,
                          const std::vector<app::jobs::DayName>& days) {
  const auto case_name = job.case_();
  if (!case_name) return "Saves with your jobs.";
  const std::optional<std::uint32_t> day =
      app::jobs::day_number_for(days, *case_name, job.last_name);
  if (!day)
    return fmt::format("Saves with your jobs as {}.", title_of(*case_name, job.last_name, {}));
  const std::string date = case_name->substr(0, 10);
  const std::string same = app::jobs::same_name(job.last_name);
  std::string before = job.last_name;
  for (const app::jobs::DayName& d : days) {
    if (d.date == date && d.same == same && d.day == *day - 1) {
      before = d.last;
      break;
    }
  }
  const std::optional<std::uint32_t> before_day =
      *day - 1 < 2 ? std::nullopt : std::optional(*day - 1);
  return fmt::format("{} is a job already: this one saves as {}.",
                     title_of(*case_name, before, before_day),
                     title_of(*case_name, job.last_name, day));
}

}  // namespace newjob

namespace {

using Field = Form::Field;

Field field_of(app::jobs::NewJob::Field f) {
  return f == app::jobs::NewJob::Field::Date ? Field::Date : Field::LastName;
}

struct Sizes {
  float form = 0;  // points
  float label = 72;
  float field = 0;
};

Sizes sizes_for(const app::theme::Look& look, float content_points) {
  Sizes s;
  s.form = std::clamp(content_points - 72.0f, 300.0f, 420.0f);
  s.field = std::max(s.form - s.label - look.space_3, 160.0f);
  return s;
}

// The text box of a field of the form, known to the recorder by its label.
field::FieldId field_id(Field f) {
  return f == Field::Date ? field::FieldId::of("new job", "date", "Date")
                          : field::FieldId::of("new job", "last name", "Last name");
}

// One row of the form: the label in its cell, then the text in a value field with its hint, tip
// and focus ring. The form keeps the text as typed, to check on Create and to say under which
// name the job saves while it is typed, so the field's typing is taken into it every frame; the
// field never refuses. Where Tab took the keyboard when it left the field.
field::Tab field_row(const controls::Kit& kit, Field f, const char* label, const char* hint,
                     const char* tip, std::string& text, bool take_focus, const Sizes& s,
                     const ui::Installed& in) {
  const ui::Zoom z = in.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float row_h = std::max(z.px(32.0f), ImGui::GetFrameHeight());
  ImGui::PushFont(in.body);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
  const float text_h = ImGui::GetTextLineHeight();
  ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + (row_h - text_h) / 2));
  ImGui::TextUnformatted(label);
  ImGui::PopStyleColor();
  const float field_h = z.pt(ImGui::GetFrameHeight());
  ImGui::SetCursorScreenPos(
      ImVec2(at.x + z.px(s.label + kit.look.space_3), at.y + (row_h - z.px(field_h)) / 2));
  const field::FieldId id = field_id(f);
  // The form's text is the one kept: changed from outside while the field holds the keyboard,
  // the field takes it up again rather than go on with what it had.
  ui::Memory& memory = ui::memory();
  const std::string synced = ui::Memory::key("new job text", id.key);
  if (const std::string* was = memory.get<std::string>(synced);
      was && *was != text && field::has_keyboard(id)) {
    ui::release_focus();
    field::forget(id);
    take_focus = true;
  }
  if (take_focus) field::focus(id);
  const field::FieldOut<std::string> out =
      field::value_field(kit, id, text, {s.field, field_h, false}, [](std::string_view typed) {
        return field::Read<std::string>(
            field::Accepted<std::string>{std::string(typed), std::string(typed)});
      });
  // A box's first frame lays it out unseen and its field takes no keyboard: asked again for the
  // next.
  if (take_focus && !field::has_keyboard(id)) field::focus(id);
  if (out.typed) {
    text = *out.typed;
  } else if (out.value) {
    text = *out.value;
  }
  out.widget.tip(tip);
  // The hint stands in the empty box, where the text will go.
  if (text.empty()) {
    const ImVec2 box = ImGui::GetItemRectMin();
    ImGui::GetWindowDrawList()->AddText(
        ImVec2(box.x + z.px(12.0f), box.y + (z.px(field_h) - text_h) / 2), ui::colour_u32(p.muted),
        hint);
  }
  memory.set(synced, text);
  ImGui::PopFont();
  ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + row_h));
  ImGui::Dummy(ImVec2(0, 0));
  return out.tab;
}

// A sentence in the small style, moved right by `indent` and wrapped at `width` (points).
void note_row(const std::string& text, float indent, float width, ImVec4 colour,
              const ui::Installed& in) {
  const ui::Zoom z = in.zoom;
  if (indent > 0) ImGui::Indent(z.px(indent));
  ImGui::PushFont(in.small);
  ImGui::PushStyleColor(ImGuiCol_Text, colour);
  ImGui::PushTextWrapPos(ImGui::GetCursorPos().x + z.px(width));
  const std::string lines = ui::wrapped_here(text);
  ImGui::PopTextWrapPos();
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  ui::note(ui::Role::Text, text);
  ImGui::PopStyleColor();
  ImGui::PopFont();
  if (indent > 0) ImGui::Unindent(z.px(indent));
}

void gap(float points, const ui::Zoom& z) { ImGui::Dummy(ImVec2(0, z.px(points))); }

// A button of the form's row: inner margin across `space-4`, at least 32 points high.
ImVec2 button_size(const char* label, const app::theme::Look& look, const ui::Zoom& z) {
  return ImVec2(ImGui::CalcTextSize(label).x + 2 * z.px(look.space_4),
                std::max(z.px(32.0f), ImGui::GetFrameHeight()));
}

using Answer = FormAnswer::Kind;

}  // namespace

void Shell::new_form() {
  if (!today) today = (date_source ? date_source() : grimsell::today()).substr(0, 10);
  const std::string shown = plan::date::date_text(*today);
  if (app::jobs::Look fresh = app::jobs::folder_look(jobs_folder); fresh != folder_look) list();
  // The home screen already says why the folder can't be reached.
  if (folder_missing) return;
  // A field's typing never outlives its form.
  field::forget(field_id(Field::LastName));
  field::forget(field_id(Field::Date));
  Form f;
  f.job.date = shown;
  for (const app::jobs::JobRow& row : rows)
    if (row.day) f.days.push_back(*row.day);
  f.focus = Field::LastName;
  // Asked after a job still being read, the form is what the user wants now: that job's window
  // would close it.
  open_ahead->drop();
  form = std::move(f);
}

void Shell::form_modal() {
  if (!form) return;
  {
    Form& f = *form;
    if (!f.preview || f.preview->date != f.job.date || f.preview->last_name != f.job.last_name)
      f.preview = Form::Preview{f.job.date, f.job.last_name, newjob::preview_words(f.job, f.days)};
  }

  // The text boxes take this frame's typed characters as they are drawn, and Enter and Escape
  // are the form's own: all are read before the box.
  const bool typed = ImGui::GetIO().InputQueueCharacters.Size > 0;
  const bool enter = ui::take_enter();
  const bool escape = ui::take_key(ImGuiKey_Escape);
  const ui::Zoom z = installed.zoom;
  const app::theme::Palette& p = ui::shown_palette(look, installed);
  const Sizes s = sizes_for(look, z.pt(ImGui::GetMainViewport()->WorkSize.x));

  Answer answer = Answer::None;
  sheetfile::RowClicks clicks;
  if (ui::begin_box("new job", ui::BoxFrame{s.form, ui::frame_margin(p)}, z)) {
    Form& f = *form;
    ImGui::PushFont(installed.heading);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
    ImGui::TextUnformatted("New job");
    ImGui::PopStyleColor();
    ImGui::PopFont();
    gap(look.space_4, z);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                        ImVec2(ImGui::GetStyle().ItemSpacing.x, z.px(look.space_1)));

    Field focus = std::exchange(f.focus, Field::None);
    const float under = s.label + look.space_3;
    const controls::Kit kit{look, p, z, &installed};
    // Tab goes on from one field to the other, either way round.
    const field::Tab last_tab =
        field_row(kit, Field::LastName, "Last name", "The customer's: the job goes by it",
                  "Type the customer's last name: the job goes by it, on Jobs and on paper",
                  f.job.last_name, focus == Field::LastName, s, installed);
    if (last_tab != field::Tab::None) focus = Field::Date;
    if (f.note && f.note_field == Field::LastName)
      note_row(*f.note, under, s.field, ui::colour(p.warn_ink), installed);
    gap(look.space_2, z);
    if (field_row(kit, Field::Date, "Date", "Month, day, year",
                  "Type the day it was measured: month, day, year, like 11-13-2026", f.job.date,
                  focus == Field::Date, s, installed) != field::Tab::None)
      f.focus = Field::LastName;
    if (f.note && f.note_field == Field::Date)
      note_row(*f.note, under, s.field, ui::colour(p.warn_ink), installed);
    gap(look.space_3, z);
    clicks = sheetfile::sheet_row(f, look, installed, image_dialog.has_value());
    gap(look.space_3, z);
    if (f.note && f.note_field == Field::None) {
      note_row(*f.note, 0, s.form, ui::colour(p.warn_ink), installed);
    } else if (f.preview) {
      note_row(f.preview->sentence, 0, s.form, ui::colour(p.muted), installed);
    }
    gap(look.space_4, z);

    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(z.px(look.space_2), z.px(look.space_1)));
    ImGui::PushFont(installed.body);
    if (controls::primary("Create", true, p, button_size("Create", look, z)))
      answer = Answer::Create;
    hover::tip_key("Make the job: you draw its rooms", "Enter");
    ImGui::SameLine();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(z.px(look.space_4), ImGui::GetStyle().FramePadding.y));
    if (ui::button("Cancel")) answer = Answer::Cancel;
    ImGui::PopStyleVar();
    hover::tip_key("Close this without making a job", "Esc");
    ImGui::PopFont();
    ImGui::PopStyleVar(2);
    if (answer == Answer::None && enter) answer = Answer::Create;
    if (answer == Answer::None && (escape || ui::box_dismissed())) answer = Answer::Cancel;
    // Carried out before the box ends, so that the box closes with the form in this frame.
    form_answer(FormAnswer{answer, clicks.choose, clicks.remove, typed});
    ui::end_box(!form);
  }
}

void Shell::form_answer(const FormAnswer& a) {
  if (!form) return;
  Form& f = *form;
  if (a.kind == Answer::None) {
    if (a.choose && !image_dialog) {
      image_dialog = sheet_picker();
      image_purpose = ImageFor{};
    }
    if (a.remove) f.sheet.reset();
    if (f.note && a.typed) {
      f.note.reset();
      f.note_field = Field::None;
    }
    return;
  }
  if (a.kind == Answer::Cancel) {
    form.reset();
    return;
  }
  if (auto checked = app::jobs::check_new(jobs_folder, f.job, f.sheet); !checked) {
    f.note = checked.error();
    const auto fault = f.job.case_or_field();
    f.note_field = fault ? Field::None : field_of(fault.error().field);
    f.focus = f.note_field;
    return;
  }
  const auto case_name = f.job.case_or_field();
  if (!case_name) {
    f.note = case_name.error().message;
    f.note_field = field_of(case_name.error().field);
    return;
  }
  const job::Job blank = app::jobs::form_blank_job(*case_name, f.job.last_name);
  auto made = app::jobs::create_job_kept(jobs_folder, f.job, f.sheet, blank);
  if (!made) {
    f.note = made.error();
    f.note_field = Field::None;
    return;
  }
  list();
  if (auto opened = open_as(made->path, made->sheet_path, false); !opened) {
    message = fmt::format("Made {}, but it won't open. {}", made->path.string(), opened.error());
    return;
  }
  form.reset();
}

}  // namespace grimsell::shell
