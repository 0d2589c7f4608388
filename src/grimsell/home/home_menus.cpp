/*
 * Builds the four menus of the home screen from the state handed in and returns them as plain
 * values, keeping nothing between calls. An entry carries the `HomeAct` it stands for, and nothing
 * is carried out here. The picked job's reasons go to the entries that need a job, while the text
 * size and theme decide the ticks. A change of state therefore shows only once the menus are built
 * again.
 */
#include "grimsell/home/home_menus.hpp"

#include "app/edition.hpp"
#include "grimsell/ui/keys.hpp"

#include <fmt/core.h>

namespace grimsell::home {

std::vector<shared::Menu<HomeAct>> home_menus(const HomeMenuState& state) {
  using E = shared::Entry<HomeAct>;
  const std::string_view product = app::edition::title();
  // Ticks the entry whose act stands for the size in use: with `state.size` at Large, TextLarge is
  // ticked and the other two are not.
  const auto sized = [&](std::string_view label, HomeAct act, std::string_view tip) {
    return E::item(label, act).tip(tip).ticked(size_of(act) == state.size);
  };
  std::vector<shared::Menu<HomeAct>> menus;
  // The Ctrl shortcuts are worded from the same chords that `read_home_keys` takes, so a chord
  // changed there has to change here too. "Enter" is plain text, and the keypad's Enter opens the
  // job as well.
  menus.push_back(
      {"File",
       "New job, open a job, the product library, the jobs folder",
       {E::item("New job", HomeAct::NewJob)
            .tip("Start a new job: you draw its rooms")
            .keys(ui::shown(ui::typed('n', ui::ctrl))),
        E::item("Open...", HomeAct::Open).tip("Open a job file from anywhere on this computer"),
        E::item("Open the job", HomeAct::OpenPicked)
            .tip("Open the job picked in the list")
            .keys("Enter")
            .off(state.reasons.open),
        E::separator(),
        E::item(app::names::dots("Product library"), HomeAct::Library)
            .tip("See and change the carpets and floors you sell"),
        E::item("Show in file manager", HomeAct::ShowFolder)
            .tip("Open the folder your jobs are saved in"),
        E::separator(),
        E::item("Quit", HomeAct::Quit)
            .tip(fmt::format("Close {}", product))
            .keys(ui::shown(ui::typed('q', ui::ctrl)))}});
  // "Delete" is also plain text: `read_home_keys` hears Backspace for the same question, though
  // the menu names one key.
  menus.push_back({"Edit",
                   "Find a job; the picked job's customer; delete it",
                   {E::item("Find a job", HomeAct::Find)
                        .tip("Find a job: type a last name, area or date")
                        .keys(ui::shown(ui::typed('f', ui::ctrl))),
                    E::item("Customer...", HomeAct::Customer)
                        .tip("Change the picked job's customer: name, address, entry code")
                        .off(state.reasons.customer),
                    E::item(app::names::dots("Delete job"), HomeAct::Delete)
                        .tip(fmt::format("Move the picked job and its files to {}", "the Trash"))
                        .keys("Delete")
                        .off(state.reasons.remove)}});
  menus.push_back(
      {"View",
       "The text size, and light or dark",
       {E::heading("Text size"),
        sized("Normal", HomeAct::TextNormal, "Everything at its usual size"),
        sized("Large", HomeAct::TextLarge,
              "Everything 15% bigger: words, buttons, panels and the plan"),
        sized("Larger", HomeAct::TextLarger,
              "Everything 30% bigger: words, buttons, panels and the plan"),
        E::separator(),
        E::item("Dark mode", HomeAct::Dark)
            .tip(fmt::format("Use light words on dark panels, until {} closes", product))
            .ticked(state.dark)}});
  // The 9 is written in by hand, not counted from the guide.
  menus.push_back(
      {"Help",
       "The getting-started guide, About",
       {E::item("Show the getting-started guide", HomeAct::Guide)
            .tip(fmt::format("Learn the basics in {} short steps", 9)),
        E::item(fmt::format("About {}", product), HomeAct::About)
            .tip(fmt::format("See {}'s version, its maker and its licenses", product))}});
  return menus;
}

}  // namespace grimsell::home
