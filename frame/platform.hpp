// What differs between Linux and Windows, and nothing else: the terminal, the console's
// encoding, a reader that has gone, the null device, the memory left, and the journal's file
// (opened once, locked, read at offsets, appended to, cut and synced). platform_posix.cpp holds
// the POSIX side, platform_windows.cpp the Win32 side; the build takes the one of its target, so
// no other file tests the platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace frame::platform {

// Whether `stream` is a terminal (on Windows, a console).
bool is_terminal(std::FILE* stream);

// Whether `stream` is a terminal that takes the status line's control sequences ("\r\033[K"): on
// Windows a console whose virtual terminal processing is on or could be switched on.
bool takes_status_line(std::FILE* stream);

// Writes to `stream` go out as given (on Windows, a "\n" no longer becomes "\r\n").
void write_bytes_as_given(std::FILE* stream);

// Whether the console takes UTF-8: under a UTF-8 locale (LC_ALL, LC_CTYPE, LANG, as the C
// library reads them) on Linux. On Windows, with the console's output code page UTF-8 (65001);
// output redirected to a file or a pipe takes UTF-8 with MAGIC_ENCODING=utf-8 or where the
// system's code page is UTF-8, else CP932 (also asked for with MAGIC_ENCODING=cp932).
bool output_takes_utf8();

// `utf8_text` in code page 932 (Shift_JIS). Throws std::runtime_error when a character has no
// code in it or no converter can be had.
std::string utf8_to_cp932(std::string_view utf8_text);

// Whether `output` is a pipe whose reader has gone.
bool reader_gone(std::FILE* output);

// Whether the write to the output that just failed with `error` (errno) failed because the
// output is a pipe whose reader has gone. Asked at once, before any other call.
bool reader_left(int error);

// Ends the process, silently, the way writing to a pipe whose reader has gone ends a tool.
[[noreturn]] void end_as_reader_gone();

// The device that reads as empty and takes every write.
const char* null_device();

// The memory this process can still fill, as the system tells it; none when nothing can be read.
std::optional<std::uint64_t> memory_headroom();

// The reason the last call below failed, for a message.
std::string last_error_text();

// A file opened for reading and writing by one process at a time: the journal's file. Writes
// go to its end position (`seek`), reads to any offset without moving it.
class File {
 public:
  enum class Opened { existing, created, failed };
  enum class Lock { taken, held_elsewhere, failed };
  enum class Kind { regular, other, unknown };

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Opens `path`, creating it when missing; never waits on a FIFO. On `failed`, the reason is in
  // last_error_text().
  Opened open(const std::string& path);
  bool is_open() const;
  void close();

  Kind kind() const;
  // Whether standard output (1) or standard error (2) is this very file.
  bool is_standard_stream(int stream) const;
  // An exclusive lock, not waited for, that ends with the process.
  Lock lock();
  // Reads from now on wait for data rather than failing (a FIFO that was not refused).
  bool wait_on_reads();
  std::optional<std::uint64_t> size() const;
  // Up to `size` bytes at `offset`: the count read (0 at the end), or none on failure.
  std::optional<std::size_t> read_at(void* into, std::size_t size, std::uint64_t offset) const;
  // All of `data` at the end position, which moves past it.
  bool write(const void* data, std::size_t size);
  bool cut(std::uint64_t size);
  bool seek(std::uint64_t offset);
  // The written data on the disk (not every file time).
  bool sync_data();

 private:
  std::intptr_t handle_ = -1;
};

enum class FolderSync { synced, cannot_open, cannot_sync };

// Syncs the folder that holds `path`, so that a new file's entry survives a power cut. A file
// system that keeps its entries some other way counts as synced.
FolderSync sync_folder_of(const std::string& path);

}  // namespace frame::platform
