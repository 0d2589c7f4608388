// A job's files and deleting a job to the Trash: which files of a folder belong to a job (decided
// from names alone), the Trash as one function object that moves a list of paths, the delete
// itself with its report of what left the folder, and the sentences around it.
#pragma once

#include <cstdint>
#include <ctime>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::jobs {

namespace fs = std::filesystem;

struct JobRow;

enum class Owned : std::uint8_t { Job, Sheet, KeptOriginal, Spare, Recovery, Temp };

using FileList = std::vector<std::pair<fs::path, Owned>>;

// The system Trash: one call moves all the paths, or answers an error sentence.
struct Bin {
  std::function<std::expected<void, std::string>(const std::vector<fs::path>&)> move;
  static Bin system();
};

// The freedesktop Trash through GIO.
std::expected<void, std::string> to_bin(const std::vector<fs::path>& paths);

struct Moved {
  std::vector<fs::path> gone;
  friend bool operator==(const Moved&, const Moved&) = default;
};
struct NotMoved {
  std::string why;
  std::vector<fs::path> gone;
  friend bool operator==(const NotMoved&, const NotMoved&) = default;
};

std::optional<Owned> owned(std::string_view stem, std::string_view name);
std::optional<Owned> owned_folded(std::string_view stem, std::string_view name);
FileList job_files(const fs::path& job_file);
std::vector<fs::path> sheet_files(const fs::path& job_file);

// Removes stale probe files of a bin check from the folder before a move to the Trash.
void bin_takes(const fs::path& folder, const Bin& bin);
void sweep_probes(const fs::path& folder);
// The same against a given clock reading: a probe goes when it is more than 600 s older than `now`.
void sweep_probes(const fs::path& folder, const timespec& now);

std::expected<Moved, NotMoved> delete_job(const fs::path& job_file, const Bin& bin);

std::string delete_ask(std::string_view title);
// What the job of a home-list row holds, in one sentence for the delete question: its rooms and
// flights with the plan's words, and when it was quoted and handed off.
std::string delete_holds(const JobRow& row);
std::string delete_says(const FileList& files);
std::string moved_words(std::string_view title, const Moved& moved);
std::string not_moved_words(std::string_view title, const NotMoved& not_moved);

// The note the home screen keeps after a delete that left files behind: a heading and the lines
// under it. None for a delete that moved everything; `names` are files the caller found left in
// a folder whose Trash is off or missing. Every `Moved` was checked file by file on disk, so a
// delete here is never "unchecked".
struct BinNote {
  std::string heading;
  std::vector<std::string> lines;
  friend bool operator==(const BinNote&, const BinNote&) = default;
};
std::optional<BinNote> bin_note(std::string_view sentence,
                                const std::expected<Moved, NotMoved>& outcome,
                                const std::vector<std::string>& names);

// Full Unicode lower-casing of UTF-8 text.
std::string fold(std::string_view text);
// A sentence fragment without the full stops at its end.
std::string_view without_stops(std::string_view why);

}  // namespace app::jobs
