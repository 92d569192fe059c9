#include "frame/memory.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace frame {

std::optional<std::uint64_t> kilobytes_field(std::istream& text, std::string_view key) {
  // Line by line: not every line holds a number ("Name:\tsq6-all" begins /proc/self/status).
  std::string line;
  while (std::getline(text, line)) {
    if (!line.starts_with(key)) continue;
    std::istringstream value(line.substr(key.size()));
    std::uint64_t kilobytes = 0;
    if (!(value >> kilobytes)) return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

namespace {

// The same read from the file at `path`.
std::optional<std::uint64_t> kilobytes_field_of_file(const char* path, std::string_view key) {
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
    if (line.rfind("0::", 0) != 0) continue;
    const std::string folder = "/sys/fs/cgroup" + line.substr(3);
    const auto limit = number_in_file(folder + "/memory.max");
    const auto used = number_in_file(folder + "/memory.current");
    if (!limit) return std::nullopt;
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
  return limit.rlim_cur - std::min<std::uint64_t>(limit.rlim_cur, used);
}

double gigabytes(std::uint64_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0 * 1024.0);
}

}  // namespace

std::optional<std::uint64_t> available_memory_bytes() {
  std::optional<std::uint64_t> least;
  for (const auto bound :
       {kilobytes_field_of_file("/proc/meminfo", "MemAvailable:"), control_group_headroom(),
        limit_headroom(RLIMIT_AS, "VmSize:"), limit_headroom(RLIMIT_DATA, "VmData:")}) {
    if (bound) least = least ? std::min(*least, *bound) : *bound;
  }
  return least;
}

void require_memory(std::uint64_t bytes, std::optional<std::uint64_t> available, const char* what) {
  if (!available || bytes <= *available) return;
  char message[160];
  std::snprintf(message, sizeof message,
                "%s needs %.1f GiB of memory for its tables; this machine has %.1f GiB free", what,
                gigabytes(bytes), gigabytes(*available));
  throw std::runtime_error(message);
}

}  // namespace frame
