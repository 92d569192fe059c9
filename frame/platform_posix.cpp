/*
 * Answers the platform questions with POSIX and Linux calls: what a stream is connected to, how
 * much memory is left, and how the journal's file is opened, locked, read, written and synced. The
 * memory figure is the smallest of several bounds read from /proc, the control group files and the
 * resource limits. File wraps a single descriptor, with -1 for none; its calls report failure by
 * their return value and leave the reason in errno, which last_error_text() turns into words, so
 * it has to be asked before another call changes errno.
 */
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "frame/memory.hpp"
#include "frame/platform.hpp"

namespace frame::platform {

bool is_terminal(std::FILE* stream) {
  return ::isatty(::fileno(stream)) == 1;
}

bool takes_status_line(std::FILE* stream) {
  return is_terminal(stream);
}

void write_bytes_as_given(std::FILE*) {}

bool output_takes_utf8() {
  // A C program starts in the "C" locale; without this call nl_langinfo would not tell the
  // encoding of the user's environment.
  std::setlocale(LC_CTYPE, "");
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

std::string utf8_to_cp932(std::string_view utf8_text) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("the C library cannot convert UTF-8 to CP932");
  }
  // A CP932 character takes at most two bytes and a UTF-8 one at least one, so twice the input is
  // enough. One kana of 3 bytes gets a buffer of 7, fills 2 and leaves 5, and the resize below
  // cuts the result to 2.
  std::string result(utf8_text.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(utf8_text.data());
  std::size_t in_left = utf8_text.size();
  char* out = result.data();
  std::size_t out_left = result.size();
  const std::size_t status = iconv(converter, &in, &in_left, &out, &out_left);
  iconv_close(converter);
  // The status is tested only after iconv_close, so the converter is released on the failing path
  // too.
  if (status == static_cast<std::size_t>(-1)) {
    throw std::runtime_error("text not representable in CP932: " + std::string(utf8_text));
  }
  result.resize(result.size() - out_left);
  return result;
}

bool reader_gone(std::FILE* output) {
  const int descriptor = ::fileno(output);
  if (descriptor < 0) return false;
  // No events are asked for: poll reports POLLERR regardless, and sets it on a pipe's writing end
  // once no reader is left. The timeout of 0 makes this a check that never waits.
  pollfd polled{descriptor, 0, 0};
  return ::poll(&polled, 1, 0) == 1 && (polled.revents & POLLERR) != 0;
}

bool reader_left(int error) {
  return error == EPIPE;
}

void end_as_reader_gone() {
  // By the signal the process ignored or missed, as any Unix tool ends.
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  // Reached only when the signal did not end the process, for instance because it is blocked; 128
  // + 13 = 141 is the status a shell shows for that signal.
  std::_Exit(128 + SIGPIPE);
}

const char* null_device() {
  return "/dev/null";
}

namespace {

std::optional<std::uint64_t> kilobytes_field_of_file(const char* path, std::string_view key) {
  // A file that cannot be opened gives a failed stream, whose first getline fails, so the answer
  // is none.
  std::ifstream file(path);
  return kilobytes_field(file, key);
}

std::optional<std::uint64_t> number_in_file(const std::string& path) {
  std::ifstream file(path);
  std::uint64_t value = 0;
  if (file >> value) return value;
  return std::nullopt;  // missing, or "max"
}

// The headroom of this process's control group (version 2), when it has a limit.
std::optional<std::uint64_t> control_group_headroom() {
  std::ifstream membership("/proc/self/cgroup");
  std::string line;
  while (std::getline(membership, line)) {
    // Version 2 membership is the line with hierarchy 0 and no controller names: "0::/user.slice"
    // gives the folder /sys/fs/cgroup/user.slice.
    if (line.rfind("0::", 0) != 0) continue;
    const std::string folder = "/sys/fs/cgroup" + line.substr(3);
    const auto limit = number_in_file(folder + "/memory.max");
    const auto used = number_in_file(folder + "/memory.current");
    if (!limit) return std::nullopt;
    // The min keeps the unsigned subtraction from wrapping when use is above the limit: limit 100
    // and use 120 give 0. A use that cannot be read counts as 0.
    return *limit - std::min(*limit, used.value_or(0));
  }
  return std::nullopt;
}

// What the resource limit `resource` still allows, given the current use `status_key` of
// /proc/self/status.
std::optional<std::uint64_t> limit_headroom(int resource, std::string_view status_key) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const std::uint64_t used = kilobytes_field_of_file("/proc/self/status", status_key).value_or(0);
  // Use can exceed a limit lowered after the memory was taken, so it is capped here as well,
  // giving 0 rather than a huge number.
  return limit.rlim_cur - std::min<std::uint64_t>(limit.rlim_cur, used);
}

}  // namespace

// The least of the system's available memory, the control group's headroom and the process's
// own resource limits.
std::optional<std::uint64_t> memory_headroom() {
  std::optional<std::uint64_t> least;
  for (const auto bound :
       {kilobytes_field_of_file("/proc/meminfo", "MemAvailable:"), control_group_headroom(),
        limit_headroom(RLIMIT_AS, "VmSize:"), limit_headroom(RLIMIT_DATA, "VmData:")}) {
    // Bounds that are none are passed over: none, 8 GiB, none, 2 GiB ends as 2 GiB, and four times
    // none stays none.
    if (bound) least = least ? std::min(*least, *bound) : *bound;
  }
  return least;
}

std::string last_error_text() {
  return std::strerror(errno);
}

namespace {

int descriptor_of(std::intptr_t handle) {
  return static_cast<int>(handle);
}

}  // namespace

File::~File() {
  close();
}

File::Opened File::open(const std::string& path) {
  close();
  // Not blocking on a FIFO: the journal refuses anything but a regular file.
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  // Opening goes in up to three steps so that `created` is reported only when this very call made
  // the file. O_EXCL makes the second step fail if another process created the file after the
  // first, and the third then opens that one as existing.
  Opened opened = Opened::existing;
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0644);
    opened = Opened::created;
    if (fd < 0 && errno == EEXIST) {
      fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
      opened = Opened::existing;
    }
  }
  if (fd < 0) return Opened::failed;
  handle_ = fd;
  return opened;
}

bool File::is_open() const {
  return handle_ >= 0;
}

void File::close() {
  // The handle is -1 before open and after close, so closing twice, or destroying a File never
  // opened, does nothing.
  if (handle_ < 0) return;
  ::close(descriptor_of(handle_));
  handle_ = -1;
}

File::Kind File::kind() const {
  struct stat status {};
  if (::fstat(descriptor_of(handle_), &status) != 0) return Kind::unknown;
  return S_ISREG(status.st_mode) ? Kind::regular : Kind::other;
}

bool File::is_standard_stream(int stream) const {
  struct stat own {};
  struct stat written {};
  // Device and inode together identify a file, so a match is found even when the stream was
  // redirected through another path or a link.
  return ::fstat(descriptor_of(handle_), &own) == 0 && ::fstat(stream, &written) == 0 &&
         written.st_dev == own.st_dev && written.st_ino == own.st_ino;
}

File::Lock File::lock() {
  // The lock goes with the open file and ends with the process.
  if (::flock(descriptor_of(handle_), LOCK_EX | LOCK_NB) == 0) return Lock::taken;
  return errno == EWOULDBLOCK ? Lock::held_elsewhere : Lock::failed;
}

bool File::wait_on_reads() {
  const int flags = ::fcntl(descriptor_of(handle_), F_GETFL);
  // Only O_NONBLOCK is cleared; the other status flags are written back as they were read.
  return flags >= 0 && ::fcntl(descriptor_of(handle_), F_SETFL, flags & ~O_NONBLOCK) == 0;
}

std::optional<std::uint64_t> File::size() const {
  struct stat status {};
  if (::fstat(descriptor_of(handle_), &status) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::size_t> File::read_at(void* into, std::size_t size, std::uint64_t offset) const {
  for (;;) {
    // pread leaves the file position alone, so reads can come between appends without moving where
    // the next write goes. A read interrupted by a signal is repeated, and the count may be less
    // than `size`.
    const ssize_t got = ::pread(descriptor_of(handle_), into, size, static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

bool File::write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // The system may take only part of the data: of 10 bytes with 4 taken, the next round starts
    // at the fifth with 6 left. After a failure, the part already taken stays in the file.
    const ssize_t written = ::write(descriptor_of(handle_), bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool File::cut(std::uint64_t size) {
  // The position does not move with the cut; a write from a position past the new end would leave
  // a gap of zeros, so seek first.
  return ::ftruncate(descriptor_of(handle_), static_cast<off_t>(size)) == 0;
}

bool File::seek(std::uint64_t offset) {
  return ::lseek(descriptor_of(handle_), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool File::sync_data() {
  return ::fdatasync(descriptor_of(handle_)) == 0;
}

FolderSync sync_folder_of(const std::string& path) {
  // "runs/a.log" gives "runs", "a.log" gives "." and "/a.log" gives "/", where the part before the
  // slash would be empty.
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderSync::cannot_open;
  // A file system that cannot sync a folder (EINVAL) keeps its entries some other way.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  // close may overwrite errno, so the reason fsync failed is kept across it for last_error_text().
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced ? FolderSync::synced : FolderSync::cannot_sync;
}

}  // namespace frame::platform
