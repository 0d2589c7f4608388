// Carrying out what one home frame asked for, after its bars are drawn: the command of the menus
// or bars, then the frame's requests in their order (new job, the folder dialog, the product
// library, opening a job). Also the shell's side of the frame before it draws: the keys' gate
// and the jobs folder's poll.
#pragma once

#include "grimsell/home/home_act.hpp"
#include "grimsell/home/home_keys.hpp"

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
void carry_out(Shell& shell, home::HomeAct act, HomeRequests& asks);
// Shows the jobs folder with the system's opener, `opener` standing in for it in tests.
void show_jobs_folder(Shell& shell, const std::string& opener = "/usr/bin/xdg-open");
// Once the file manager started for the jobs folder has ended, says so when it ended badly.
void folder_opened(Shell& shell);
// The frame's requests, in order; the library page wins over opening a job.
void finish_requests(Shell& shell, HomeRequests asks);
// Opens the job at `path` from the home screen: a job that can't be opened says why instead.
void open_from_home(Shell& shell, const std::filesystem::path& path);

// The home keys' gate as the shell is now.
home::HomeKeyGate home_key_gate(const Shell& shell);

// The folder poll at toolkit time `now`: when a look is due, the folder's list is taken and the
// jobs are listed again when it changed; when it didn't, only the waiting recovery sentences are
// renewed.
void look_at_jobs(Shell& shell, double now);
// The waiting recovery copies of this desk as the home screen words them; none without a desk.
void renew_waiting(Shell& shell);

}  // namespace grimsell::shell
