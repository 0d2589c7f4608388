// The sentences of saving a job that don't need the window: a write that failed, and a save that
// made a copy.
#pragma once

#include "app/safe.hpp"
#include "grimsell/services/requests.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace grimsell {

// The sentence for a write that failed (its step and reason): the job's file is as it was and the
// changes are still in the window. The words follow the reason alone.
std::string not_saved_words(const app::safe::Failed& failed);
// The sentence after saving as a copy: the copy's file name and the one the window was on.
std::string saved_copy_words(std::string_view copy_name, std::string_view first_name);

// The close prompt's question for a leave request.
std::string leave_words(const services::Go& request);

// What the "saved somewhere else" prompt was answered with.
enum class DiffersAnswer : std::uint8_t { Cancel, Copy, Over };

// The close prompt's answers.
enum class CloseAnswer : std::uint8_t { Save, DontSave, Cancel };

}  // namespace grimsell
