// The home screen's customer edit carried out: the form opened from the row's customer, dropped,
// or written straight into the job file (not an undo step: the job isn't open).
#include "app/new_jobs.hpp"
#include "grimsell/home/jobs_list.hpp"
#include "grimsell/shell/shell.hpp"

#include <string>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

void Shell::customer_act(home::CustomerAction action, const fs::path& path,
                         const job::Customer& customer) {
  switch (action) {
  case home::CustomerAction::Edit: {
    // A recovery copy of the job would overwrite the edit when restored: the job is opened first.
    if (home::waiting_sentence(waiting, path) != nullptr) return;
    customer::CustomerForm form;
    form.fill(customer);
    form.touched = false;
    form.changed = false;
    form.focus_first = true;
    customer_edit.emplace(path, std::move(form));
    return;
  }
  case home::CustomerAction::Cancel: customer_edit.reset(); return;
  case home::CustomerAction::Done: break;
  }
  if (!customer_edit) return;
  // Typing the job can't take stays in the open form, with its sentence.
  if (customer_edit->first == path)
    if ((customer_edit->second.why = customer::refused(customer_edit->second, customer))) return;
  auto [form_path, form] = *std::move(customer_edit);
  customer_edit.reset();
  // A form typed for another job never goes into this one's file.
  if (form_path != path) return;
  const std::expected<app::jobs::CustomerSaid, std::string> said =
      app::jobs::set_customer_said(path, form.customer(customer));
  if (!said) {
    const std::string& why = said.error();
    message = why.ends_with('.') ? fmt::format("Customer not saved: {}", why)
                                 : fmt::format("Customer not saved: {}.", why);
    return;
  }
  if (!said->saved) return;
  written_under_opening(path);
  say_done(said->renamed.value_or("Customer saved."));
  list();
}

}  // namespace grimsell::shell
