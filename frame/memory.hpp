// How much memory a run may still fill, so that an order too large for this machine is refused
// before its tables are filled rather than ended by the kernel halfway.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace frame {

// The memory this process can still fill: the least of the system's available memory, its
// control group's headroom and its own resource limits. None when nothing can be read.
std::optional<std::uint64_t> available_memory_bytes();

// The size on the line of `text` that begins with `key`, in bytes, where `text` reads as
// /proc/meminfo and /proc/self/status do ("VmSize:\t  901234 kB"); none when no line has it.
std::optional<std::uint64_t> kilobytes_field(std::istream& text, std::string_view key);

// Throws std::runtime_error naming `what` when tables of `bytes` are more than `available`.
void require_memory(std::uint64_t bytes, std::optional<std::uint64_t> available, const char* what);

}  // namespace frame
