// A record on disk of the work items a search has committed, so that a run stopped part way
// (killed, a power cut, a machine wanted for other work) goes on later from where it was, and
// prints what an uninterrupted run prints.
//
// The file starts with a header line naming the format and the program. Each committed item
// follows as one record: its length and CRC-32, then the run it belongs to (a program may search
// more than once), the item's index, the number of squares it found and the squares its sink
// needs to print them again. A record is written with one write() and never changed; a record
// cut short or damaged (a run killed while writing) is cut off when the journal is opened again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace frame::search {

// The journal cannot be used: it belongs to another program or format, or cannot be read or
// written. The message is one line, ready for standard error.
class JournalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One committed item as the journal keeps it.
struct JournalRecord {
  std::uint32_t run = 0;
  std::uint64_t item = 0;
  std::uint64_t squares = 0;       // squares the item found
  std::vector<std::byte> kept;     // the squares kept for printing, one after the other
  std::uint32_t square_bytes = 0;  // the size of one kept square
};

class Journal {
 public:
  // The version of the record layout; a journal of another version is refused.
  static constexpr int format_version = 1;

  // Opens the journal at `path` for `program`, creating it when it does not exist. Whole
  // records are read back; a cut or damaged tail is cut off, with one line on standard error.
  // Throws JournalError for a journal of another program or format.
  Journal(std::string path, std::string_view program);
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal();

  // The journal named by MAGIC_JOURNAL for `program`, opened on the first call; none when
  // MAGIC_JOURNAL is not set.
  static Journal* of_process(std::string_view program);

  // The next run of the program: its number, counted from 0 in the order the program searches.
  std::uint32_t begin_run() { return next_run_++; }

  // The records of run `run` read back from the file, in item order.
  std::span<const JournalRecord> records_of(std::uint32_t run) const;

  // Appends the record of a committed item, written through to the file.
  void append(std::uint32_t run, std::uint64_t item, std::uint64_t squares,
              std::span<const std::byte> kept, std::uint32_t square_bytes);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::uint32_t next_run_ = 0;
  std::vector<std::vector<JournalRecord>> runs_;
};

// A square's bytes for the journal, and back: the squares a journal keeps are plain values.
template <class Found>
concept JournalledSquare = std::is_trivially_copyable_v<Found>;

template <JournalledSquare Found>
void append_bytes(std::vector<std::byte>& bytes, const Found& found) {
  const auto* first = reinterpret_cast<const std::byte*>(&found);
  bytes.insert(bytes.end(), first, first + sizeof(Found));
}

template <JournalledSquare Found>
std::vector<Found> squares_from_bytes(std::span<const std::byte> bytes) {
  std::vector<Found> squares(bytes.size() / sizeof(Found));
  if (!squares.empty()) std::memcpy(squares.data(), bytes.data(), squares.size() * sizeof(Found));
  return squares;
}

}  // namespace frame::search
