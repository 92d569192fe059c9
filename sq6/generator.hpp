// A sequence produced by a coroutine: the body runs up to each `co_yield` when the next value is
// asked for, so that a search's outer levels can hand out their states one by one, written as
// the nested loops they are.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace sq6 {

template <class T>
class Generator {
 public:
  struct promise_type {
    const T* current = nullptr;

    Generator get_return_object() {
      return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const T& value) noexcept {
      current = &value;
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };

  Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Generator& operator=(Generator&&) = delete;
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  ~Generator() {
    if (handle_) handle_.destroy();
  }

  // Sets `value` to the next value; false when the body has ended.
  bool next(T& value) {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (handle_.done()) return false;
    value = *handle_.promise().current;
    return true;
  }

 private:
  explicit Generator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace sq6
