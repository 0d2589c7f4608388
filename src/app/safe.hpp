// The safe-write protocol through which every kept file is replaced: new bytes go to a fresh
// temporary beside the target, are flushed, optionally checked against what the caller read
// earlier, the old content may be kept as a ".bak" spare, and only then does the temporary take
// the target's name. All file operations go through `Disk`, so the protocol can be driven over an
// in-memory disk that fails on purpose.
#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace app::safe {

namespace fs = std::filesystem;

using Result = std::expected<void, std::error_code>;

// The file operations of the protocol. An open file is a `File`, closed when it is destroyed.
class Disk {
public:
  struct File {
    virtual ~File() = default;
  };
  virtual ~Disk() = default;

  virtual std::expected<std::unique_ptr<File>, std::error_code> create(const fs::path& p) = 0;
  virtual Result write(File& f, std::string_view bytes) = 0;
  virtual Result sync(File& f) = 0;
  virtual Result rename(const fs::path& from, const fs::path& to) = 0;
  virtual void wait(std::uint64_t ms);
  virtual Result remove(const fs::path& p);
  virtual bool exists(const fs::path& p);
  virtual Result link(const fs::path& from, const fs::path& to);
  // Reads a whole file (the check and the spare's content come through here, so a disk that is
  // not the real one sees them too).
  virtual std::expected<std::string, std::error_code> read(const fs::path& p);
};

// The real file system. Files are created exclusively and never through a symbolic link.
class Real final : public Disk {
public:
  std::expected<std::unique_ptr<File>, std::error_code> create(const fs::path& p) override;
  Result write(File& f, std::string_view bytes) override;
  Result sync(File& f) override;
  Result rename(const fs::path& from, const fs::path& to) override;
};

enum class Stage : std::uint8_t { Create, Write, Sync, Spare, Check, Place };
enum class Reason : std::uint8_t { Full, Busy, ReadOnly, Denied, NoFolder, NotAllowed, Other };

std::string_view reason_words(Reason r);
std::string_view reason_advice(Reason r);
Reason reason_of(const std::error_code& ec);

struct Failed {
  Stage stage = Stage::Create;
  Reason reason = Reason::Other;
  // The lower-case clause, to be set inside the caller's sentence.
  std::string words() const;
  // A whole sentence on what to do.
  std::string advice() const;
  friend bool operator==(const Failed&, const Failed&) = default;
};

struct Written {
  bool spare = false;  // a ".bak" spare copy was written
  friend bool operator==(const Written&, const Written&) = default;
};

// Process-wide count of temporary names made.
extern std::atomic<std::uint64_t> MADE;

std::expected<Written, Failed> write_spare_with(Disk& disk, const fs::path& target,
                                                std::string_view bytes,
                                                std::optional<std::string_view> earlier,
                                                bool keep_spare, bool check);
// Writes only where no file is: true when written, false when a file was there already.
std::expected<bool, Failed> write_new_with(Disk& disk, const fs::path& target,
                                           std::string_view bytes);
std::expected<Written, Failed> write_keeping(const fs::path& target, std::string_view bytes);
std::expected<Written, Failed> write(const fs::path& target, std::string_view bytes,
                                     std::optional<std::string_view> earlier = std::nullopt);

std::expected<void, Failed> put(Disk& disk, const fs::path& temp, std::string_view bytes);
std::expected<void, Failed> place(Disk& disk, const fs::path& from, const fs::path& to);
void tidy(const fs::path& target);
fs::path new_name(const fs::path& target);
fs::path beside(const fs::path& p, std::string_view suffix);
fs::path spare_of(const fs::path& p);
bool is_new_of(const fs::path& target, const fs::path& candidate);

// Flushes a folder's entries to the disk; failures are ignored.
void sync_folder(const fs::path& folder);

}  // namespace app::safe
