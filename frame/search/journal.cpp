/*
 * Keeps a program's journal as one header line followed by records framed with a length and a
 * checksum: a fingerprint opens each run, and that run's checkpoints follow it. Opening reads
 * every record once, checks it against those before it, cuts off a torn end and remembers each
 * run's resume point and byte range. After that, begin_run() matches searches to the recorded runs
 * in the order of the calls or appends a new run, replay() reads the kept values back from the
 * file, and checkpoint() appends to the last run. size_ is the length of the good content, from
 * which the offsets of new runs are taken.
 */
#include "frame/search/journal.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace frame::search {

// Passing an earlier result as `crc` carries the checksum on, so bytes taken in pieces give the
// same value as the same bytes taken whole; an empty span gives `crc` back unchanged.
std::uint32_t crc32_of(std::span<const std::byte> bytes, std::uint32_t crc) {
  // zlib takes the length as an unsigned int: a long span goes in pieces.
  constexpr std::size_t piece = 1U << 30;
  while (!bytes.empty()) {
    // A span of 2.5 GiB goes round three times, with 1 GiB, 1 GiB and 0.5 GiB.
    const std::size_t size = std::min(bytes.size(), piece);
    crc = static_cast<std::uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(size)));
    bytes = bytes.subspan(size);
  }
  return crc;
}

namespace {

constexpr std::string_view header_start = "magic-squares journal, format ";

std::string header_line(std::string_view program) {
  return std::string(header_start) + std::to_string(Journal::format_version) + ", program " +
         std::string(program) + "\n";
}

// These values are the first byte of each payload in the file, so changing one would make existing
// journals unreadable.
enum Kind : std::uint8_t { fingerprint_record = 1, checkpoint_record = 2 };

constexpr std::size_t frame_bytes = 4 + 4;      // payload length, CRC-32 of the payload
// The sizes here must agree with what begin_run() and checkpoint() put and with the offsets read
// back: the run at 4, the body at 8.
constexpr std::size_t record_head = 1 + 3 + 4;  // kind, three zero bytes, run
// 28 bytes: the two value sizes, the item count, the items' checksum, the printed period and the
// revision.
constexpr std::size_t fingerprint_body = 4 + 4 + 8 + 4 + 4 + 4;
constexpr std::size_t checkpoint_fixed = 8 + 8 + 4;  // items, objects, last item's size

// Appends the value's bytes in the machine's own byte order and without padding, so the argument's
// type alone decides how wide the field is in the file.
template <class T>
void put(std::vector<std::byte>& bytes, T value) {
  const auto* first = reinterpret_cast<const std::byte*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof(T));
}

// Copies rather than casts the pointer, because a field may begin at any address, as it does in
// the scan of whole_record_after().
template <class T>
T get(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof(T));
  return value;
}

// Takes the platform's last error at the moment of the call, so it belongs straight after the
// operation that failed.
std::string error_text(const std::string& path, const char* what) {
  return "journal " + path + ": " + what + ": " + platform::last_error_text();
}

void write_all(platform::File& file, const std::byte* data, std::size_t size,
               const std::string& path) {
  if (!file.write(data, size)) throw JournalError(error_text(path, "cannot write"));
}

// Reads a file from an offset on, through a buffer of its own.
class Reader {
 public:
  // Holds references to the file and the path: both must outlive the reader.
  Reader(const platform::File& file, const std::string& path, std::uint64_t offset)
      : file_(file), path_(path), offset_(offset) {}

  // Fills `into` with the next bytes; false, with nothing taken, where the file has fewer.
  bool read(std::byte* into, std::size_t size) {
    // One read may bring fewer bytes than asked for, so refilling goes on until `size` bytes are
    // buffered or the file ends.
    while (end_ - at_ < size) {
      if (!refill(size)) return false;
    }
    std::memcpy(into, buffer_.data() + at_, size);
    at_ += size;
    return true;
  }

  // Where the next read begins.
  std::uint64_t offset() const { return offset_ - (end_ - at_); }

 private:
  // Moves the unread bytes to the front of the buffer and reads more behind them; false when the
  // file gives nothing further. With at_ = 900 and end_ = 1000, the 100 unread bytes move to 0..99
  // and the new ones begin at 100.
  bool refill(std::size_t wanted) {
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(at_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= at_;
    at_ = 0;
    // The buffer is at least 1 MiB and grows for a longer record. As it is never smaller than
    // `wanted`, there is room behind the unread bytes; a read into no room would look like the end
    // of the file.
    if (buffer_.size() < std::max(wanted, std::size_t{1} << 20)) {
      buffer_.resize(std::max(wanted, std::size_t{1} << 20));
    }
    const auto got = file_.read_at(buffer_.data() + end_, buffer_.size() - end_, offset_);
    if (!got) throw JournalError(error_text(path_, "cannot read"));
    end_ += *got;
    offset_ += *got;
    return *got > 0;
  }

  const platform::File& file_;
  const std::string& path_;
  std::uint64_t offset_;  // of the byte after the buffer's
  std::vector<std::byte> buffer_;
  // The unread bytes of the buffer are those from at_ up to end_.
  std::size_t at_ = 0;
  std::size_t end_ = 0;
};

// Reads `size` bytes at `offset`, or fewer where the file ends.
std::size_t read_at(const platform::File& file, std::byte* into, std::size_t size,
                    std::uint64_t offset, const std::string& path) {
  std::size_t got = 0;
  // A short read is continued where it stopped; only a read of zero bytes counts as the end of the
  // file.
  while (got < size) {
    const auto now = file.read_at(into + got, size - got, offset + got);
    if (!now) throw JournalError(error_text(path, "cannot read"));
    if (*now == 0) break;
    got += *now;
  }
  return got;
}

// `bad` stands for a record cut short as well as for a damaged one: the constructor tells the two
// apart with whole_record_after().
enum class Record { whole, bad };

// The next record, `left` bytes before the end of the file: its payload when it is whole and
// undamaged. Its length is held against the bytes left before anything is allocated for it.
Record next_record(Reader& reader, std::uint64_t left, std::vector<std::byte>& payload) {
  std::byte frame[frame_bytes];
  if (left < frame_bytes || !reader.read(frame, frame_bytes)) return Record::bad;
  const auto length = get<std::uint32_t>(frame);
  const auto crc = get<std::uint32_t>(frame + 4);
  // A payload shorter than its head would have the callers read the kind and the run beyond its
  // end.
  if (length < record_head || length > left - frame_bytes) return Record::bad;
  payload.resize(length);
  if (!reader.read(payload.data(), length)) return Record::bad;
  // The checksum covers the payload alone; the length was only held against its bounds.
  return crc32_of(payload) == crc ? Record::whole : Record::bad;
}

// Whether a whole record begins anywhere after `from`, before `end`: a bad record with none
// after it is the end of a write that was cut short; with one, the file was damaged later.
bool whole_record_after(const platform::File& file, const std::string& path, std::uint64_t from,
                        std::uint64_t end) {
  constexpr std::size_t window = std::size_t{1} << 20;
  // Windows advance by 1 MiB but are read 16 bytes longer, so the start of a record that lies
  // across two windows is still seen in one piece.
  constexpr std::size_t looked_at = frame_bytes + record_head;
  std::vector<std::byte> bytes(window + looked_at);
  std::vector<std::byte> payload;
  // The record at `from` is known to be bad, and its length may be what was damaged, so the search
  // cannot jump to the next record: it tries every offset from the next byte on.
  for (std::uint64_t base = from + 1; base + looked_at <= end; base += window) {
    const std::size_t got = read_at(
        file, bytes.data(),
        static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), end - base)), base, path);
    for (std::size_t at = 0; at < window && at + looked_at <= got; ++at) {
      const std::byte* frame = bytes.data() + at;
      const auto length = get<std::uint32_t>(frame);
      const std::uint64_t offset = base + at;
      // The loop's condition leaves at least 16 bytes before `end`, so the subtraction cannot wrap
      // round.
      if (length < record_head || length > end - offset - frame_bytes) continue;
      const auto kind = static_cast<std::uint8_t>(frame[frame_bytes]);
      // Testing the kind and the three zero bytes first spares reading and checksumming a payload
      // at offsets where no record can begin.
      if ((kind != fingerprint_record && kind != checkpoint_record) ||
          frame[frame_bytes + 1] != std::byte{0} || frame[frame_bytes + 2] != std::byte{0} ||
          frame[frame_bytes + 3] != std::byte{0}) {
        continue;
      }
      payload.resize(length);
      if (read_at(file, payload.data(), length, offset + frame_bytes, path) == length &&
          crc32_of(payload) == get<std::uint32_t>(frame + 4)) {
        return true;
      }
    }
  }
  return false;
}

// Why the header `line` (without its line end) is not this program's: empty when it is.
std::string refusal(std::string_view line, std::string_view program, const std::string& path) {
  const std::string expected = header_line(program);
  if (line == std::string_view(expected).substr(0, expected.size() - 1)) return {};
  if (!line.starts_with(header_start)) {
    return "MAGIC_JOURNAL=" + path + " is not a journal of these programs; not touching it";
  }
  const std::string_view rest = line.substr(header_start.size());
  // For a header that goes on with "7, program x" after the fixed start, the text is found at 1
  // and the format is "7". Where it is not found, the whole rest is shown as the format.
  const std::size_t comma = rest.find(", program ");
  if (comma == std::string_view::npos ||
      rest.substr(0, comma) != std::to_string(Journal::format_version)) {
    return "MAGIC_JOURNAL=" + path + " is a journal of another format (" +
           std::string(rest.substr(0, comma)) + ", this program writes " +
           std::to_string(Journal::format_version) + "); remove it to start again";
  }
  // The format matches by now, so only the program's name can differ.
  return "MAGIC_JOURNAL=" + path + " is the journal of " +
         std::string(rest.substr(comma + std::string_view(", program ").size())) + ", not of " +
         std::string(program) + "; not touching it";
}

std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// A streamed search has no count, and its marker would otherwise be printed as if it were one.
std::string item_count(std::uint64_t items) {
  return items == unknown_items ? "an item stream" : std::to_string(items) + " items";
}

// What differs between the search that wrote a journal and this one, for the refusal.
std::string differences(const Fingerprint& journal, const Fingerprint& search) {
  // Each field that begin_run() records has its own test below. A field added to the fingerprint
  // needs one too, or the refusal would name no difference.
  std::string text;
  const auto add = [&](const std::string& what) { text += (text.empty() ? "" : ", ") + what; };
  if (journal.item_bytes != search.item_bytes) {
    add("items of " + std::to_string(journal.item_bytes) + " bytes, not " +
        std::to_string(search.item_bytes));
  }
  if (journal.found_bytes != search.found_bytes) {
    add("found values of " + std::to_string(journal.found_bytes) + " bytes, not " +
        std::to_string(search.found_bytes));
  }
  if (journal.items != search.items) {
    add(item_count(journal.items) + ", not " + item_count(search.items));
  }
  if (journal.items_crc != search.items_crc) {
    add("items with checksum " + hex(journal.items_crc) + ", not " + hex(search.items_crc));
  }
  if (journal.printed_period != search.printed_period) {
    const auto kept = [](std::uint32_t period) {
      // Period 0 marks a sink that prints all it is given, so that every found value is kept.
      return period == 0 ? std::string("every square kept")
                         : "every " + std::to_string(period) + "th square kept";
    };
    add(kept(journal.printed_period) + ", not " + kept(search.printed_period));
  }
  if (journal.revision != search.revision) {
    add("engine revision " + std::to_string(journal.revision) + ", not " +
        std::to_string(search.revision));
  }
  return text;
}

// Syncs the folder that holds `path`, so that a new journal's entry survives a power cut.
void sync_folder_of(const std::string& path) {
  switch (platform::sync_folder_of(path)) {
    case platform::FolderSync::synced:
      return;
    case platform::FolderSync::cannot_open:
      throw JournalError(error_text(path, "cannot open its folder to sync it"));
    case platform::FolderSync::cannot_sync:
      throw JournalError(error_text(path, "cannot sync its folder"));
  }
}

}  // namespace

// The order of the steps matters: nothing is written or cut before the file is known to be a
// regular one, apart from the standard streams, and locked for this run. When the constructor
// returns, size_ is where the next record goes.
Journal::Journal(std::string path, std::string_view program) : path_(std::move(path)) {
  // Not blocking on a FIFO: anything but a regular file is refused below. A journal made here
  // has its folder's entry synced with its header.
  const platform::File::Opened opened = file_.open(path_);
  if (opened == platform::File::Opened::failed) {
    throw JournalError(error_text(path_, "cannot open"));
  }
  const bool created = opened == platform::File::Opened::created;
  try {
    const platform::File::Kind file_kind = file_.kind();
    if (file_kind == platform::File::Kind::unknown) {
      throw JournalError(error_text(path_, "cannot examine"));
    }
    if (file_kind != platform::File::Kind::regular) {
      throw JournalError("MAGIC_JOURNAL=" + path_ +
                         " is not a regular file; name a file for the journal");
    }
    // Descriptors 1 and 2 are standard output and standard error; records mixed with printed text
    // would spoil both.
    for (const int output : {1, 2}) {
      if (file_.is_standard_stream(output)) {
        throw JournalError("MAGIC_JOURNAL=" + path_ + " is the file standard " +
                           (output == 1 ? "output" : "error") +
                           " goes to; name another file for the journal");
      }
    }
    // One run at a time: the lock goes with the open file and ends with the process.
    switch (file_.lock()) {
      case platform::File::Lock::taken:
        break;
      case platform::File::Lock::held_elsewhere:
        throw JournalError("MAGIC_JOURNAL=" + path_ +
                           " is in use by another run; let that run end or name another file");
      case platform::File::Lock::failed:
        throw JournalError(error_text(path_, "cannot lock"));
    }
    if (!file_.wait_on_reads()) throw JournalError(error_text(path_, "cannot set up"));

    // The header line.
    const std::string header = header_line(program);
    // At least 256 bytes are looked at, so that the longer header of another program or format can
    // still be named in the refusal.
    std::string start(std::max<std::size_t>(header.size(), 256), '\0');
    Reader reader(file_, path_, 0);
    // Bytes are read singly because Reader::read() takes nothing when the file has fewer than
    // asked for; this way a short file fills `start` as far as it goes.
    std::size_t got = 0;
    while (got < start.size() && reader.read(reinterpret_cast<std::byte*>(&start[got]), 1)) ++got;
    start.resize(got);
    // True for any beginning of the header, the empty text of a new file included, and for a file
    // that holds just the header, which is written again.
    if (header.starts_with(start)) {
      // New, or killed while its header was written.
      if (!file_.cut(0)) throw JournalError(error_text(path_, "cannot cut"));
      write_all(file_, reinterpret_cast<const std::byte*>(header.data()), header.size(), path_);
      if (!file_.sync_data()) throw JournalError(error_text(path_, "cannot sync"));
      if (created) sync_folder_of(path_);
      size_ = header.size();
      return;
    }
    // With no line end in the bytes read, the whole text is compared and refused, since a
    // beginning of the header has already returned above. Past the refusal, line_end is therefore
    // a real position.
    const std::size_t line_end = start.find('\n');
    const std::string why = refusal(std::string_view(start).substr(0, line_end), program, path_);
    if (!why.empty()) throw JournalError(why);

    // The records: only how far each run came is kept, not what it kept.
    const auto inconsistent = [&](std::uint64_t at, const char* what) {
      return JournalError("MAGIC_JOURNAL=" + path_ + " is damaged at byte " + std::to_string(at) +
                          " (" + what + "); not touching it");
    };
    const std::optional<std::uint64_t> file_size = file_.size();
    if (!file_size) throw JournalError(error_text(path_, "cannot examine"));
    const std::uint64_t whole = *file_size;
    Reader records(file_, path_, line_end + 1);
    // The offset behind the last accepted record; it moves on only when a record has passed all
    // the checks below.
    std::uint64_t good = records.offset();
    std::vector<std::byte> payload;
    while (good < whole) {
      if (next_record(records, whole - good, payload) == Record::bad) {
        if (whole_record_after(file_, path_, good, whole)) {
          throw inconsistent(good,
                             "a record that does not match its checksum, whole ones after it");
        }
        // Leaves good < whole, which is what has the end cut off after the loop.
        break;
      }
      // next_record() accepts no payload shorter than its head, so these reads stay inside it.
      const auto kind = static_cast<Kind>(payload[0]);
      const auto run = get<std::uint32_t>(payload.data() + 4);
      const std::byte* body = payload.data() + record_head;
      const std::size_t body_size = payload.size() - record_head;
      if (kind == fingerprint_record) {
        // Runs are numbered from 0 in file order: after two of them, the next fingerprint must
        // carry run 2.
        if (body_size != fingerprint_body || run != runs_.size()) {
          throw inconsistent(good, "a search out of order");
        }
        Run begun;
        // The offsets follow the order in which begin_run() puts the fields, so the two must
        // change together.
        begun.fingerprint = {get<std::uint32_t>(body),      get<std::uint32_t>(body + 4),
                             get<std::uint64_t>(body + 8),  get<std::uint32_t>(body + 16),
                             get<std::uint32_t>(body + 20), get<std::uint32_t>(body + 24)};
        // The size of a found value is a divisor in the checks of the checkpoints that follow.
        if (begun.fingerprint.found_bytes == 0) throw inconsistent(good, "an empty found value");
        // An empty range until the first checkpoint, so replay() has nothing to read.
        begun.first_offset = begun.end_offset = records.offset();
        runs_.push_back(std::move(begun));
      } else if (kind == checkpoint_record) {
        // Only the latest run may have checkpoints added. Its records therefore lie together
        // between first_offset and end_offset, as replay() needs.
        if (runs_.empty() || run + 1 != runs_.size() || body_size < checkpoint_fixed) {
          throw inconsistent(good, "a checkpoint out of order");
        }
        Run& current = runs_.back();
        const Fingerprint& search = current.fingerprint;
        ResumePoint point;
        point.items = get<std::uint64_t>(body);
        point.objects = get<std::uint64_t>(body + 8);
        const auto last_item_bytes = get<std::uint32_t>(body + 16);
        // Checkpoints hold totals since the run began, so the first one is compared with 0.
        const std::uint64_t before_items = current.resume ? current.resume->items : 0;
        const std::uint64_t before_objects = current.resume ? current.resume->objects : 0;
        // The second test must come before the third, whose unsigned subtraction would wrap round
        // on a body that is too short.
        if (last_item_bytes != search.item_bytes ||
            body_size < checkpoint_fixed + last_item_bytes ||
            (body_size - checkpoint_fixed - last_item_bytes) % search.found_bytes != 0) {
          throw inconsistent(good, "a checkpoint of another size");
        }
        // A checkpoint stands for at least one more whole item, but those items may have found
        // nothing, so the count of objects may stay the same.
        if (point.items <= before_items || point.objects < before_objects) {
          throw inconsistent(good, "a checkpoint behind the one before");
        }
        if (search.items != unknown_items && point.items > search.items) {
          throw inconsistent(good, "more items than its search has");
        }
        // Where only the printed squares are kept, one for every period the count passed.
        const std::uint64_t kept =
            (body_size - checkpoint_fixed - last_item_bytes) / search.found_bytes;
        // With a period of 100 and a count that went from 250 to 530, 5 - 2 = 3 values must be
        // there: the squares numbered 300, 400 and 500.
        if (search.printed_period != 0 && kept != point.objects / search.printed_period -
                                                      before_objects / search.printed_period) {
          throw inconsistent(good, "a checkpoint whose printed squares do not match its count");
        }
        point.last_item.assign(body + checkpoint_fixed, body + checkpoint_fixed + last_item_bytes);
        // The resume point and the end of the range move together, so a replay hands over exactly
        // the objects the resume point counts.
        current.resume = std::move(point);
        current.end_offset = records.offset();
      } else {
        throw inconsistent(good, "a record of an unknown kind");
      }
      good = records.offset();
    }
    if (good < whole) {
      // The end has to go before anything is appended: a whole record behind a bad one would make
      // the next opening refuse the file as damaged.
      if (!file_.cut(good)) {
        throw JournalError(error_text(path_, "cannot cut its damaged end"));
      }
      std::fprintf(stderr,
                   "%.*s: journal %s: the last record was cut short or damaged and is cut off; "
                   "going on from the checkpoint before it\n",
                   static_cast<int>(program.size()), program.data(), path_.c_str());
    }
    size_ = good;
    // append() gives no offset with its writes, so the position has to stand at the end of the
    // good records.
    if (!file_.seek(size_)) throw JournalError(error_text(path_, "cannot seek"));
  } catch (...) {
    // ~Journal() does not run when the constructor throws, so the file is closed here before the
    // error goes on.
    file_.close();
    throw;
  }
}

Journal::~Journal() = default;

// Null when the variable is unset or empty. The path is read once and the journal opened once, on
// the first call, so later calls get the same journal whatever program they name; if opening
// throws, the next call tries again.
Journal* Journal::of_process(std::string_view program) {
  static const char* const path = std::getenv("MAGIC_JOURNAL");
  if (path == nullptr || *path == '\0') return nullptr;
  static Journal journal(path, program);
  return &journal;
}

// The order of the calls is what ties a search to its run, so a rerun must begin its searches in
// the same order. With two runs in the file, the first two calls return 0 and 1 after comparing
// fingerprints, and the third appends run 2.
std::uint32_t Journal::begin_run(const Fingerprint& fingerprint) {
  const std::uint32_t run = next_run_;
  if (run < runs_.size()) {
    const Fingerprint& recorded = runs_[run].fingerprint;
    if (recorded != fingerprint) {
      throw JournalError("MAGIC_JOURNAL=" + path_ + " was written by another search (" +
                         differences(recorded, fingerprint) + "); remove it to start again");
    }
    ++next_run_;
    return run;
  }
  std::vector<std::byte> record;
  // The types fix the widths: 1 + 1 + 2 + 4 bytes make the record head, and its zeros are the ones
  // whole_record_after() looks for.
  put(record, std::uint8_t{fingerprint_record});
  put(record, std::uint8_t{0});
  put(record, std::uint16_t{0});
  put(record, run);
  put(record, fingerprint.item_bytes);
  put(record, fingerprint.found_bytes);
  put(record, fingerprint.items);
  put(record, fingerprint.items_crc);
  put(record, fingerprint.printed_period);
  put(record, fingerprint.revision);
  // Comes before the changes to runs_ and next_run_, so a failed write leaves both as they were;
  // it also moves size_ to where the run's checkpoints will begin.
  append(record);
  Run begun;
  begun.fingerprint = fingerprint;
  begun.first_offset = begun.end_offset = size_;
  runs_.push_back(std::move(begun));
  ++next_run_;
  return run;
}

// The reference may point into runs_, so it should not be held across a begin_run() that adds a
// run. An unknown run gets the empty static value.
const std::optional<ResumePoint>& Journal::resume_point(std::uint32_t run) const {
  static const std::optional<ResumePoint> none;
  return run < runs_.size() ? runs_[run].resume : none;
}

// Calls `take` once for each checkpoint, with the objects added since the one before and the bytes
// kept for them; false from `take` ends the replay. The span views a buffer that the next record
// overwrites, so `take` must copy what it wants to keep.
void Journal::replay(
    std::uint32_t run,
    const std::function<bool(std::uint64_t, std::span<const std::byte>)>& take) const {
  if (run >= runs_.size()) return;
  const Run& recorded = runs_[run];
  Reader reader(file_, path_, recorded.first_offset);
  std::vector<std::byte> payload;
  std::uint64_t objects = 0;
  // Stopping at end_offset keeps the reader out of the next run's fingerprint.
  while (reader.offset() < recorded.end_offset) {
    if (next_record(reader, recorded.end_offset - reader.offset(), payload) == Record::bad ||
        payload[0] != std::byte{checkpoint_record}) {
      throw JournalError("journal " + path_ + ": changed while it was read");
    }
    const std::byte* body = payload.data() + record_head;
    const auto now = get<std::uint64_t>(body + 8);
    // The kept values follow the last item: for an item of 16 bytes they begin at 8 + 20 + 16 =
    // 44.
    const std::size_t kept_at = record_head + checkpoint_fixed + get<std::uint32_t>(body + 16);
    // Turns totals into steps: checkpoints at 250 and 530 objects hand over 250 and then 280.
    if (!take(now - objects, std::span<const std::byte>(payload).subspan(kept_at))) return;
    objects = now;
  }
}

void Journal::checkpoint(std::uint32_t run, std::uint64_t items, std::uint64_t objects,
                         std::span<const std::byte> last_item, std::span<const std::byte> kept) {
  // Records are only ever added at the end of the file, so one for an earlier run would land
  // behind the later run's fingerprint, outside its own range.
  if (run + 1 != runs_.size()) {
    throw JournalError("journal " + path_ +
                       ": an earlier search of the program cannot go on after a later one; "
                       "remove it to start again");
  }
  std::vector<std::byte> record;
  record.reserve(record_head + checkpoint_fixed + last_item.size() + kept.size());
  put(record, std::uint8_t{checkpoint_record});
  put(record, std::uint8_t{0});
  put(record, std::uint16_t{0});
  put(record, run);
  put(record, items);
  put(record, objects);
  put(record, static_cast<std::uint32_t>(last_item.size()));
  record.insert(record.end(), last_item.begin(), last_item.end());
  // The kept values need no length of their own: they run to the end of the payload.
  record.insert(record.end(), kept.begin(), kept.end());
  append(record);
  if (synced_ && !file_.sync_data()) throw JournalError(error_text(path_, "cannot sync"));
  // Reached only once the record is written, and synced where that is asked for, so the run in
  // memory never claims more than was handed to the file.
  Run& current = runs_.back();
  current.end_offset = size_;
  current.resume = ResumePoint{items, objects, {last_item.begin(), last_item.end()}};
}

// Puts the length and checksum in front of the payload, so that a write cut short leaves a record
// that next_record() finds bad.
void Journal::append(const std::vector<std::byte>& payload) {
  std::vector<std::byte> record;
  record.reserve(frame_bytes + payload.size());
  put(record, static_cast<std::uint32_t>(payload.size()));
  put(record, crc32_of(payload));
  record.insert(record.end(), payload.begin(), payload.end());
  write_all(file_, record.data(), record.size(), path_);
  // Counted only after the whole write succeeded, as begin_run() and checkpoint() take their
  // offsets from size_.
  size_ += record.size();
}

}  // namespace frame::search
