/*
 * Reads the worker count from the environment afresh on each call, falling back on TBB's
 * concurrency limit for the calling thread.
 */
#include "frame/search/runner.hpp"

#include <oneapi/tbb/task_arena.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace frame::search {

int worker_count() {
  const int every_core = tbb::this_task_arena::max_concurrency();
  const char* setting = std::getenv("MAGIC_THREADS");
  if (setting == nullptr) return every_core;
  const std::string_view text(setting);
  int workers = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), workers);
  // The whole text must be the number: "8x" parses as 8 but stops at the x, "99999999999"
  // overflows int, and "0" is not positive.
  if (error == std::errc() && end == text.data() + text.size() && workers > 0) return workers;
  std::fprintf(stderr, "MAGIC_THREADS=%s is not a positive number of threads; using all %d cores\n",
               setting, every_core);
  return every_core;
}

}  // namespace frame::search
