#pragma once
// Internal to the random sources: bytes from the operating system's generator.
#include <cstdint>
#include <span>

namespace Engine {

// Fills the buffer from getrandom(2) (or /dev/urandom where that is missing); thread-safe.
// Throws std::system_error when the system has no usable source.
void FillFromOs(std::span<std::uint8_t> buffer);
// Eight bytes from FillFromOs as one number.
std::uint64_t OsSeed();

} // namespace Engine
