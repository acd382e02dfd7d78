/*
 * Asks the kernel afresh on each call and keeps nothing between calls. Names come from uname, the
 * processor count from sysconf, and the memory figures from /proc text files that ReadKilobytes
 * scans for one key.
 */
#include "engine/debug_menu/SystemInfo.h"

#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <unistd.h>

#include <sys/utsname.h>

namespace Engine {
namespace {

// The "<key>: <n> kB" entry of a /proc status-style file, in bytes; 0 when absent.
std::uint64_t ReadKilobytes(const char* file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    // A file that could not be opened fails the first read, so it ends in the same 0 as a missing
    // key.
    while (std::getline(in, line)) {
        // The colon must follow the key directly, so a longer name that starts with the key does
        // not match. The size test comes first to keep that index in range.
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == ':') {
            std::istringstream fields(line.substr(key.size() + 1));
            std::uint64_t kilobytes = 0;
            if (fields >> kilobytes) {
                // The number is in units of 1024 bytes: "VmRSS: 2048 kB" gives 2097152.
                return kilobytes * 1024u;
            }
            return 0;
        }
    }
    return 0;
}

} // namespace

std::string SystemInfo::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) {
        return {};
    }
    return std::string(name.sysname) + " " + name.release;
}

std::string SystemInfo::DeviceName() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.nodename) : std::string();
}

std::string SystemInfo::Architecture() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

unsigned SystemInfo::ProcessorCount() {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 when it cannot tell; the fallback may itself return 0.
    return online > 0 ? static_cast<unsigned>(online) : std::thread::hardware_concurrency();
}

std::uint64_t SystemInfo::TotalMemoryBytes() {
    return ReadKilobytes("/proc/meminfo", "MemTotal");
}

std::uint64_t SystemInfo::AvailableMemoryBytes() {
    return ReadKilobytes("/proc/meminfo", "MemAvailable");
}

std::uint64_t SystemInfo::ProcessResidentBytes() {
    return ReadKilobytes("/proc/self/status", "VmRSS");
}

std::uint64_t SystemInfo::ProcessVirtualBytes() {
    return ReadKilobytes("/proc/self/status", "VmSize");
}

} // namespace Engine
