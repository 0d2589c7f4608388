// An in-memory disk for the tests: files live in a map, any one operation (or every operation
// from one on, as a crash would) can be made to fail, and another program can change a file just
// before a chosen operation.
#pragma once

#include "app/safe.hpp"

#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::test {

struct MemDisk : safe::Disk {
  std::map<std::string, std::string> files;
  std::string folder = "/mem";
  int ops = 0;
  int fail_at = 0;        // 0: nothing fails
  bool crash = false;     // every operation from fail_at on fails
  bool no_links = false;  // a volume without hard links
  std::error_code err{ENOSPC, std::generic_category()};

  struct MemFile : File {
    std::string path;
  };

  std::string failed_op;          // the operation that was made to fail, if any
  std::vector<std::string> done;  // every operation asked for, in order

  // Another program at work: just before operation `meddle_at` runs, the file at `meddle_path`
  // takes `meddle_bytes`, or is removed when there are none.
  int meddle_at = 0;
  std::string meddle_path;
  std::optional<std::string> meddle_bytes;

  bool hit(const char* op) {
    ++ops;
    done.emplace_back(op);
    if (ops == meddle_at) {
      if (meddle_bytes) {
        files[meddle_path] = *meddle_bytes;
      } else {
        files.erase(meddle_path);
      }
    }
    if (fail_at == 0) return false;
    bool fails = crash ? ops >= fail_at : ops == fail_at;
    if (fails && failed_op.empty()) failed_op = op;
    return fails;
  }
  static std::error_code code(int e) { return {e, std::generic_category()}; }
  bool in_folder(const std::filesystem::path& p) const { return p.parent_path() == folder; }

  std::expected<std::unique_ptr<File>, std::error_code> create(
      const std::filesystem::path& p) override {
    if (hit("create")) return std::unexpected(err);
    if (!in_folder(p)) return std::unexpected(code(ENOENT));
    if (files.contains(p.native())) return std::unexpected(code(EEXIST));
    files[p.native()] = "";
    auto f = std::make_unique<MemFile>();
    f->path = p.native();
    return f;
  }
  safe::Result write(File& f, std::string_view bytes) override {
    if (hit("write")) return std::unexpected(err);
    auto& m = static_cast<MemFile&>(f);
    // A crash half way leaves half the bytes.
    files[m.path] += std::string(bytes);
    return {};
  }
  safe::Result sync(File&) override {
    if (hit("sync")) return std::unexpected(err);
    return {};
  }
  safe::Result rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (hit("rename")) return std::unexpected(err);
    auto it = files.find(from.native());
    if (it == files.end() || !in_folder(to)) return std::unexpected(code(ENOENT));
    std::string bytes = it->second;
    files.erase(it);
    files[to.native()] = bytes;
    return {};
  }
  void wait(std::uint64_t) override {}
  safe::Result remove(const std::filesystem::path& p) override {
    if (hit("remove")) return std::unexpected(err);
    if (files.erase(p.native()) == 0) return std::unexpected(code(ENOENT));
    return {};
  }
  bool exists(const std::filesystem::path& p) override {
    if (hit("exists")) return false;
    return files.contains(p.native());
  }
  safe::Result link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (hit("link")) return std::unexpected(err);
    if (no_links) return std::unexpected(code(EPERM));
    if (files.contains(to.native())) return std::unexpected(code(EEXIST));
    auto it = files.find(from.native());
    if (it == files.end()) return std::unexpected(code(ENOENT));
    files[to.native()] = it->second;
    return {};
  }
  std::expected<std::string, std::error_code> read(const std::filesystem::path& p) override {
    if (hit("read")) return std::unexpected(code(EIO));
    auto it = files.find(p.native());
    if (it == files.end()) return std::unexpected(code(ENOENT));
    return it->second;
  }

  int temporaries() const {
    int n = 0;
    for (const auto& [k, v] : files)
      if (k.ends_with(".saving")) ++n;
    return n;
  }
  std::optional<std::string> at(const std::string& p) const {
    auto it = files.find(p);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace app::test
