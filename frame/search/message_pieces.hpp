// A message between ranks in pieces that MPI can count: MPI counts a message's bytes in an int,
// and a work item may find more than 2 GB (a 6 x 6 item that lists every square). The first
// piece begins with the whole message's length; the pieces after it follow in order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace frame::search::ranks {

// The most bytes one piece carries: well within an int.
inline constexpr std::size_t largest_piece = std::size_t{1} << 30;

// The first piece: the length of `message`, then as much of it as fits.
inline std::vector<std::byte> first_piece(std::span<const std::byte> message,
                                          std::size_t piece = largest_piece) {
  const std::uint64_t length = message.size();
  const std::size_t taken = std::min(message.size(), piece - sizeof length);
  std::vector<std::byte> bytes(sizeof length + taken);
  std::memcpy(bytes.data(), &length, sizeof length);
  if (taken > 0) std::memcpy(bytes.data() + sizeof length, message.data(), taken);
  return bytes;
}

// The pieces after the first, each at most `piece` bytes long.
inline std::vector<std::span<const std::byte>> later_pieces(std::span<const std::byte> message,
                                                            std::size_t piece = largest_piece) {
  std::vector<std::span<const std::byte>> pieces;
  std::size_t at = std::min(message.size(), piece - sizeof(std::uint64_t));
  while (at < message.size()) {
    const std::size_t size = std::min(piece, message.size() - at);
    pieces.push_back(message.subspan(at, size));
    at += size;
  }
  return pieces;
}

// Puts a message together again from its first piece and then each later piece in order.
class Assembly {
 public:
  // Takes the first piece; false when it is too short to be one.
  bool begin(std::span<const std::byte> first) {
    if (first.size() < sizeof length_) return false;
    std::memcpy(&length_, first.data(), sizeof length_);
    message_.assign(first.begin() + sizeof length_, first.end());
    return message_.size() <= length_;
  }
  // Takes the next piece; false when it runs past the message's end.
  bool add(std::span<const std::byte> piece) {
    if (message_.size() + piece.size() > length_) return false;
    message_.insert(message_.end(), piece.begin(), piece.end());
    return true;
  }
  bool whole() const { return message_.size() == length_; }
  std::vector<std::byte>& message() { return message_; }

 private:
  std::uint64_t length_ = 0;
  std::vector<std::byte> message_;
};

}  // namespace frame::search::ranks
