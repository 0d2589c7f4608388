// Carrying out what one home frame asked for, after its bars are drawn: the command of the menus
// or bars, then the frame's requests in their order (new job, the folder dialog, the product
// library, opening a job).
#pragma once

#include "grimsell/home/home_act.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace grimsell::shell {

class Shell;

// What a home frame asks for that waits until its panels are drawn.
struct HomeRequests {
  bool new_job = false;
  bool library = false;
  bool open_picked = false;  // Enter, or Open the job
  std::optional<std::filesystem::path> open;
};

// Carries out one command; New job, Open the job and Product library only become requests.
void carry_out(Shell& shell, HomeAct act, HomeRequests& asks);
// Shows the jobs folder with the system's opener, `opener` standing in for it in tests.
void show_jobs_folder(Shell& shell, const std::string& opener = "/usr/bin/xdg-open");
// The frame's requests, in order; the library page wins over opening a job.
void finish_requests(Shell& shell, HomeRequests asks);
// Opens the job at `path` from the home screen: a job that can't be opened says why instead.
void open_from_home(Shell& shell, const std::filesystem::path& path);

}  // namespace grimsell::shell
