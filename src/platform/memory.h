#pragma once

#include <cstddef>
#include <vector>

namespace tg {

// Tells the system that a large buffer, not yet written, is about to be filled, so that it
// may back the buffer with large pages: filling 30 MB then takes a few dozen page faults
// instead of thousands. Buffers of less than a few megabytes are left alone. Only a hint:
// nothing else changes, whether the system follows it or not.
void AdviseLargeBuffer(void* data, std::size_t bytes);

// The same for the room a vector has reserved.
template <typename T>
void AdviseLargeBuffer(std::vector<T>& room) {
    AdviseLargeBuffer(room.data(), room.capacity() * sizeof(T));
}

}  // namespace tg
