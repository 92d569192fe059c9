// A record on disk of how far a search has come, so that a run stopped part way (killed, a
// power cut, a machine wanted for other work) goes on later from where it was, and prints what
// an uninterrupted run prints.
//
// The file starts with a header line naming the format and the program. Records follow, each
// written with one write() and never changed: its length and CRC-32, then its kind and the run
// it belongs to (a program may search more than once).
// - A run's fingerprint, when the run begins: the sizes of the search's item and found values,
//   the number of its items (listed searches), a CRC-32 of the items (all of them, or the first
//   `streamed_items_checked` of a streamed search), which squares the checkpoints keep, and the
//   revision of the search's engine. A rebuilt search with another item list or another engine
//   does not match, and its journal is refused rather than replayed at the wrong items or
//   spliced with squares another engine found.
// - Checkpoints, every few seconds of search: the items committed so far, the squares (or
//   cubes) they found, the last of those items, and the found values since the checkpoint
//   before that the program needs to print its output again (every 10,000th square of a long
//   listing, one tally per line of a count). The journal grows with the output, not with the
//   items searched, and reopening it reads only the last checkpoint and streams what is kept.
// One run at a time: the file is locked while a run has it open, and a second run is refused.
// A last record cut short or damaged (a run killed while writing) is cut off when the journal is
// opened again; damage followed by whole records is refused, the file untouched. Each
// checkpoint is synced to the disk before the search goes on, and a new journal's directory
// entry with its header.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "frame/platform.hpp"

namespace frame::search {

// The journal cannot be used: it belongs to another program, search or format, another run has
// it, it is damaged, or it cannot be read or written. The message is one line, ready for standard
// error.
class JournalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// CRC-32 of `bytes`, continuing from `crc` (0 to begin).
std::uint32_t crc32_of(std::span<const std::byte> bytes, std::uint32_t crc = 0);

// The first items of a streamed search that its fingerprint covers.
inline constexpr std::size_t streamed_items_checked = 1000;

// What tells one search from another.
struct Fingerprint {
  std::uint32_t item_bytes = 0;
  std::uint32_t found_bytes = 0;
  std::uint64_t items = 0;  // streamed: unknown_items
  std::uint32_t items_crc = 0;
  // What the checkpoints keep: every found value (0), or only every `printed_period`-th square,
  // those the program prints, which a sink that counts the others gives back.
  std::uint32_t printed_period = 0;
  // The revision of the search's engine (`S::revision`).
  std::uint32_t revision = 0;
  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};
inline constexpr std::uint64_t unknown_items = UINT64_MAX;

// How far a run had come at its last checkpoint.
struct ResumePoint {
  std::uint64_t items = 0;    // items committed, from the first
  std::uint64_t objects = 0;  // squares or cubes they found
  std::vector<std::byte> last_item;
};

class Journal {
 public:
  // The version of the record layout; a journal of another version is refused.
  static constexpr int format_version = 3;
  static constexpr auto default_checkpoint_interval = std::chrono::seconds(5);

  // Opens the journal at `path` for `program`, creating it when it does not exist, and locks it
  // for this run. Refuses with JournalError, the file untouched: a path that is not a regular
  // file, the file standard output or standard error goes to, a journal another run has open, a
  // journal of another program or format, and damage that whole records follow. A cut or
  // damaged last record is cut off, with one line on standard error.
  Journal(std::string path, std::string_view program);
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal();

  // The journal named by MAGIC_JOURNAL for `program`, opened on the first call; none when
  // MAGIC_JOURNAL is not set.
  static Journal* of_process(std::string_view program);

  // The next run of the program, counted from 0 in the order the program searches: a run the
  // journal has seen must have the same fingerprint (JournalError naming what differs, the
  // file untouched); a new one is recorded.
  std::uint32_t begin_run(const Fingerprint& fingerprint);

  // Where run `run` had come at its last checkpoint; none before its first.
  const std::optional<ResumePoint>& resume_point(std::uint32_t run) const;

  // Hands the checkpoints of run `run` in order to `take(objects, kept)`: the squares or cubes
  // found since the checkpoint before, and the found values kept for them. Read from the file
  // as it goes; stops where `take` returns false.
  void replay(std::uint32_t run,
              const std::function<bool(std::uint64_t, std::span<const std::byte>)>& take) const;

  // Appends a checkpoint of run `run` and syncs it to the disk.
  void checkpoint(std::uint32_t run, std::uint64_t items, std::uint64_t objects,
                  std::span<const std::byte> last_item, std::span<const std::byte> kept);

  // How often a run checkpoints: a run killed loses at most this much search.
  std::chrono::steady_clock::duration checkpoint_interval() const { return interval_; }
  void set_checkpoint_interval(std::chrono::steady_clock::duration interval) {
    interval_ = interval;
  }

  // Whether each checkpoint waits for the disk; only a test writing a journal that stands for
  // days of search does without.
  void set_synced(bool synced) { synced_ = synced; }

  const std::string& path() const { return path_; }

 private:
  struct Run {
    Fingerprint fingerprint;
    std::uint64_t first_offset = 0;  // its first checkpoint, or where it would be
    std::uint64_t end_offset = 0;    // just after its last checkpoint
    std::optional<ResumePoint> resume;
  };

  void append(const std::vector<std::byte>& record);

  std::string path_;
  platform::File file_;
  std::uint64_t size_ = 0;
  std::uint32_t next_run_ = 0;
  std::vector<Run> runs_;
  std::chrono::steady_clock::duration interval_ = default_checkpoint_interval;
  bool synced_ = true;
};

// Plain values as bytes for the journal, and back.
template <class T>
std::span<const std::byte> bytes_of(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {reinterpret_cast<const std::byte*>(&value), sizeof(T)};
}

template <class T>
std::span<const std::byte> bytes_of(const std::vector<T>& values) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {reinterpret_cast<const std::byte*>(values.data()), values.size() * sizeof(T)};
}

template <class T>
std::vector<T> values_from_bytes(std::span<const std::byte> bytes) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::vector<T> values(bytes.size() / sizeof(T));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

}  // namespace frame::search
