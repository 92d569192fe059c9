#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "frame/platform.hpp"

namespace frame::platform {

namespace {

HANDLE handle_of(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
}

HANDLE handle_of(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// Whether a write failed with `error` because the pipe's reader has closed it.
bool closed_pipe(DWORD error) {
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

}  // namespace

bool is_terminal(std::FILE* stream) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle_of(stream), &mode) != 0;
}

bool takes_status_line(std::FILE* stream) {
  const HANDLE console = handle_of(stream);
  DWORD mode = 0;
  if (::GetConsoleMode(console, &mode) == 0) return false;
  // A console shows "\033[K" as text unless it processes control sequences (Windows 10 on).
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  return ::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void write_bytes_as_given(std::FILE* stream) {
  // The C runtime's text mode would write every "\n" as "\r\n".
  ::_setmode(::_fileno(stream), _O_BINARY);
}

bool output_takes_utf8() {
  // A console shows its output code page: 65001 is UTF-8; anything else gets CP932, which a
  // Japanese console (932) shows as the programs mean it.
  if (is_terminal(stdout)) return ::GetConsoleOutputCP() == CP_UTF8;
  // Redirected to a file or a pipe: CP932, the programs' own bytes, unless MAGIC_ENCODING names
  // the encoding or the system's code page is UTF-8.
  if (const char* asked = std::getenv("MAGIC_ENCODING"); asked != nullptr) {
    std::string name(asked);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (name == "utf-8" || name == "utf8") return true;
    if (name == "cp932" || name == "shift_jis") return false;
  }
  return ::GetACP() == CP_UTF8;
}

std::string utf8_to_cp932(std::string_view utf8_text) {
  if (utf8_text.empty()) return {};
  const auto utf8_size = static_cast<int>(utf8_text.size());
  const int wide_size =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8_text.data(), utf8_size, nullptr, 0);
  if (wide_size <= 0) {
    throw std::runtime_error("text not representable in CP932: " + std::string(utf8_text));
  }
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8_text.data(), utf8_size, wide.data(),
                        wide_size);
  // No best fit: a character without its own code is refused, not printed as a look-alike.
  BOOL lost = FALSE;
  const int size = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, nullptr,
                                         0, nullptr, &lost);
  if (size <= 0 || lost) {
    throw std::runtime_error("text not representable in CP932: " + std::string(utf8_text));
  }
  std::string result(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, result.data(), size,
                        nullptr, &lost);
  return result;
}

bool reader_gone(std::FILE* output) {
  const HANDLE handle = handle_of(output);
  if (::GetFileType(handle) != FILE_TYPE_PIPE) return false;
  // Writing nothing to a pipe fails once its reader has closed it.
  DWORD written = 0;
  if (::WriteFile(handle, "", 0, &written, nullptr) != 0) return false;
  return closed_pipe(::GetLastError());
}

bool reader_left(int error) {
  // The C runtime may map the system's error for a closed pipe to another errno (EINVAL under
  // Wine, whose error is ERROR_PIPE_NOT_CONNECTED): the system's own error tells.
  return error == EPIPE || closed_pipe(::GetLastError());
}

void end_as_reader_gone() {
  // Windows has no signal for it; the status is the one a POSIX shell gives the same end.
  std::_Exit(128 + 13);
}

const char* null_device() {
  return "NUL";
}

std::optional<std::uint64_t> memory_headroom() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (::GlobalMemoryStatusEx(&status) == 0) return std::nullopt;
  return std::min<std::uint64_t>(status.ullAvailPhys, status.ullAvailVirtual);
}

std::string last_error_text() {
  const DWORD error = ::GetLastError();
  char text[256];
  const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, sizeof text, nullptr);
  if (length == 0) return "Windows error " + std::to_string(error);
  std::string message(text, length);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message;
}

File::~File() {
  close();
}

File::Opened File::open(const std::string& path) {
  close();
  // Shared for reading and writing, as a POSIX file is: the lock below, not the sharing mode,
  // keeps a second run out, and other programs may still read the journal.
  const auto open_as = [&](DWORD disposition) {
    return ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE handle = open_as(OPEN_EXISTING);
  Opened opened = Opened::existing;
  if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND) {
    handle = open_as(CREATE_NEW);
    opened = Opened::created;
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS) {
      handle = open_as(OPEN_EXISTING);
      opened = Opened::existing;
    }
  }
  if (handle == INVALID_HANDLE_VALUE) return Opened::failed;
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  return opened;
}

bool File::is_open() const {
  return handle_of(handle_) != INVALID_HANDLE_VALUE;
}

void File::close() {
  if (!is_open()) return;
  ::CloseHandle(handle_of(handle_));
  handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
}

File::Kind File::kind() const {
  const DWORD type = ::GetFileType(handle_of(handle_));
  if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) return Kind::unknown;
  return type == FILE_TYPE_DISK ? Kind::regular : Kind::other;
}

bool File::is_standard_stream(int stream) const {
  const HANDLE standard = ::GetStdHandle(stream == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  BY_HANDLE_FILE_INFORMATION own{};
  BY_HANDLE_FILE_INFORMATION written{};
  return standard != nullptr && standard != INVALID_HANDLE_VALUE &&
         ::GetFileInformationByHandle(handle_of(handle_), &own) != 0 &&
         ::GetFileInformationByHandle(standard, &written) != 0 &&
         own.dwVolumeSerialNumber == written.dwVolumeSerialNumber &&
         own.nFileIndexHigh == written.nFileIndexHigh && own.nFileIndexLow == written.nFileIndexLow;
}

File::Lock File::lock() {
  // One byte far past any journal's end, so that the lock keeps out a second run and nothing
  // else: a lock over the data would stop other programs reading it. It ends with the handle.
  OVERLAPPED at{};
  at.Offset = 0xFFFFFFFF;
  at.OffsetHigh = 0x7FFFFFFF;
  if (::LockFileEx(handle_of(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &at) != 0) {
    return Lock::taken;
  }
  return ::GetLastError() == ERROR_LOCK_VIOLATION ? Lock::held_elsewhere : Lock::failed;
}

bool File::wait_on_reads() {
  // A file handle on Windows always waits.
  return true;
}

std::optional<std::uint64_t> File::size() const {
  LARGE_INTEGER size{};
  if (::GetFileSizeEx(handle_of(handle_), &size) == 0) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

namespace {

std::optional<std::uint64_t> position_of(HANDLE handle) {
  LARGE_INTEGER none{};
  LARGE_INTEGER position{};
  if (::SetFilePointerEx(handle, none, &position, FILE_CURRENT) == 0) return std::nullopt;
  return static_cast<std::uint64_t>(position.QuadPart);
}

bool move_to(HANDLE handle, std::uint64_t offset) {
  LARGE_INTEGER to{};
  to.QuadPart = static_cast<LONGLONG>(offset);
  return ::SetFilePointerEx(handle, to, nullptr, FILE_BEGIN) != 0;
}

}  // namespace

std::optional<std::size_t> File::read_at(void* into, std::size_t size, std::uint64_t offset) const {
  // A read at an offset moves the file pointer; it is put back, as pread leaves it.
  const HANDLE handle = handle_of(handle_);
  const auto position = position_of(handle);
  if (!position) return std::nullopt;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
  const bool read = ::ReadFile(handle, into, wanted, &got, &at) != 0;
  if (!read && ::GetLastError() != ERROR_HANDLE_EOF) return std::nullopt;
  if (!move_to(handle, *position)) return std::nullopt;
  return read ? got : 0;
}

bool File::write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    DWORD written = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
    if (::WriteFile(handle_of(handle_), bytes, piece, &written, nullptr) == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

bool File::cut(std::uint64_t size) {
  // The file pointer stays where it was, as ftruncate leaves it.
  const HANDLE handle = handle_of(handle_);
  const auto position = position_of(handle);
  return position && move_to(handle, size) && ::SetEndOfFile(handle) != 0 &&
         move_to(handle, *position);
}

bool File::seek(std::uint64_t offset) {
  return move_to(handle_of(handle_), offset);
}

bool File::sync_data() {
  return ::FlushFileBuffers(handle_of(handle_)) != 0;
}

FolderSync sync_folder_of(const std::string&) {
  // Windows offers a program no sync of a folder: NTFS writes a new entry through its own log.
  return FolderSync::synced;
}

}  // namespace frame::platform
