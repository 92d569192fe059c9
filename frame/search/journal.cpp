#include "frame/search/journal.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace frame::search {

namespace {

constexpr std::string_view header_start = "magic-squares journal, format ";

std::string header_line(std::string_view program) {
  return std::string(header_start) + std::to_string(Journal::format_version) + ", program " +
         std::string(program) + "\n";
}

// The fixed part of a record's payload: run, item, squares, size of a kept square.
constexpr std::size_t fixed_payload = 4 + 8 + 8 + 4;
constexpr std::size_t frame_bytes = 4 + 4;  // payload length, CRC-32 of the payload
// No record comes near this; a larger length is a damaged one.
constexpr std::uint32_t largest_payload = 1u << 30;

template <class T>
void put(std::vector<std::byte>& bytes, T value) {
  const auto* first = reinterpret_cast<const std::byte*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof(T));
}

template <class T>
T get(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof(T));
  return value;
}

std::uint32_t crc_of(const std::byte* data, std::size_t size) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

std::string error_text(const std::string& path, const char* what) {
  return "journal " + path + ": " + what + ": " + std::strerror(errno);
}

void write_all(int fd, const std::byte* data, std::size_t size, const std::string& path) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw JournalError(error_text(path, "cannot write"));
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

std::vector<std::byte> read_all(int fd, const std::string& path) {
  std::vector<std::byte> bytes;
  std::byte buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw JournalError(error_text(path, "cannot read"));
    }
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}

// Why the header `line` (without its line end) is not this program's: empty when it is.
std::string refusal(std::string_view line, std::string_view program, const std::string& path) {
  const std::string expected = header_line(program);
  if (line == std::string_view(expected).substr(0, expected.size() - 1)) return {};
  if (!line.starts_with(header_start)) {
    return "MAGIC_JOURNAL=" + path + " is not a journal of these programs; not touching it";
  }
  const std::string_view rest = line.substr(header_start.size());
  const std::size_t comma = rest.find(", program ");
  if (comma == std::string_view::npos ||
      rest.substr(0, comma) != std::to_string(Journal::format_version)) {
    return "MAGIC_JOURNAL=" + path + " is a journal of another format (" +
           std::string(rest.substr(0, comma)) + ", this program writes " +
           std::to_string(Journal::format_version) + "); not touching it";
  }
  return "MAGIC_JOURNAL=" + path + " is the journal of " +
         std::string(rest.substr(comma + std::string_view(", program ").size())) + ", not of " +
         std::string(program) + "; not touching it";
}

}  // namespace

Journal::Journal(std::string path, std::string_view program) : path_(std::move(path)) {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw JournalError(error_text(path_, "cannot open"));
  try {
    const std::vector<std::byte> bytes = read_all(fd_, path_);
    const std::string header = header_line(program);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t good = 0;  // the end of the header and the whole records after it
    if (header.starts_with(text)) {
      // New, or killed while its header was written.
      if (::ftruncate(fd_, 0) != 0) throw JournalError(error_text(path_, "cannot cut"));
      write_all(fd_, reinterpret_cast<const std::byte*>(header.data()), header.size(), path_);
      return;
    }
    const std::size_t line_end = text.find('\n');
    const std::string why = refusal(text.substr(0, line_end), program, path_);
    if (!why.empty()) throw JournalError(why);
    good = line_end + 1;

    std::size_t at = good;
    while (bytes.size() - at >= frame_bytes) {
      const auto length = get<std::uint32_t>(&bytes[at]);
      const auto crc = get<std::uint32_t>(&bytes[at + 4]);
      if (length < fixed_payload || length > largest_payload ||
          bytes.size() - at - frame_bytes < length) {
        break;
      }
      const std::byte* payload = &bytes[at + frame_bytes];
      if (crc_of(payload, length) != crc) break;
      JournalRecord record;
      record.run = get<std::uint32_t>(payload);
      record.item = get<std::uint64_t>(payload + 4);
      record.squares = get<std::uint64_t>(payload + 12);
      record.square_bytes = get<std::uint32_t>(payload + 20);
      const std::size_t kept_bytes = length - fixed_payload;
      if (record.square_bytes == 0 ? kept_bytes != 0 : kept_bytes % record.square_bytes != 0) {
        break;
      }
      // Records come run by run, each run's items in order from 0.
      if (record.run + 1 < runs_.size() || record.run > runs_.size()) break;
      if (record.run == runs_.size()) runs_.emplace_back();
      if (record.item != runs_[record.run].size()) break;
      record.kept.assign(payload + fixed_payload, payload + length);
      runs_[record.run].push_back(std::move(record));
      at += frame_bytes + length;
      good = at;
    }
    if (good < bytes.size()) {
      if (::ftruncate(fd_, static_cast<off_t>(good)) != 0) {
        throw JournalError(error_text(path_, "cannot cut its damaged end"));
      }
      std::size_t records = 0;
      for (const auto& run : runs_) records += run.size();
      std::fprintf(stderr,
                   "%.*s: journal %s: the last record was cut short or damaged and is cut off; "
                   "going on after %zu whole records\n",
                   static_cast<int>(program.size()), program.data(), path_.c_str(), records);
    }
    if (::lseek(fd_, 0, SEEK_END) < 0) throw JournalError(error_text(path_, "cannot seek"));
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

Journal::~Journal() {
  if (fd_ >= 0) ::close(fd_);
}

Journal* Journal::of_process(std::string_view program) {
  static const char* const path = std::getenv("MAGIC_JOURNAL");
  if (path == nullptr || *path == '\0') return nullptr;
  static Journal journal(path, program);
  return &journal;
}

std::span<const JournalRecord> Journal::records_of(std::uint32_t run) const {
  if (run >= runs_.size()) return {};
  return runs_[run];
}

void Journal::append(std::uint32_t run, std::uint64_t item, std::uint64_t squares,
                     std::span<const std::byte> kept, std::uint32_t square_bytes) {
  std::vector<std::byte> record;
  record.reserve(frame_bytes + fixed_payload + kept.size());
  put(record, static_cast<std::uint32_t>(fixed_payload + kept.size()));
  put(record, std::uint32_t{0});
  put(record, run);
  put(record, item);
  put(record, squares);
  put(record, square_bytes);
  record.insert(record.end(), kept.begin(), kept.end());
  const std::uint32_t crc = crc_of(record.data() + frame_bytes, record.size() - frame_bytes);
  std::memcpy(record.data() + 4, &crc, sizeof crc);
  write_all(fd_, record.data(), record.size(), path_);
}

}  // namespace frame::search
