/*
 * Collects operating system random bytes until the buffer is full, or throws. OsSeed packs eight
 * of them into a number.
 */
#include "engine/random/OsEntropy.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <sys/random.h>

namespace Engine {
namespace {

bool FillFromDevice(std::span<std::uint8_t> buffer) {
    std::ifstream device("/dev/urandom", std::ios::binary);
    device.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    return device.good();
}

} // namespace

void FillFromOs(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        // May deliver fewer bytes than asked, so each round requests just the rest.
        const ssize_t got = getrandom(buffer.data() + done, buffer.size() - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A return of 0 sets no errno; it becomes EIO, which ends the loop instead of spinning.
        const int error = got < 0 ? errno : EIO;
        // Without the system call, the device fills what is still missing. If that fails too, the
        // saved ENOSYS is thrown.
        if (error == ENOSYS && FillFromDevice(buffer.subspan(done))) {
            return;
        }
        throw std::system_error(error, std::generic_category(), "getrandom");
    }
}

std::uint64_t OsSeed() {
    std::uint8_t bytes[8];
    FillFromOs(bytes);
    std::uint64_t seed = 0;
    std::memcpy(&seed, bytes, sizeof seed);
    return seed;
}

} // namespace Engine
