#pragma once
// Facts about the machine and this process, read from the operating system (uname, /proc) each
// call. A fact that cannot be read is empty or 0.
#include <cstdint>
#include <string>

namespace Engine {

class SystemInfo {
public:
    // "Linux 6.1.0-13-amd64" (kernel name and release).
    static std::string OperatingSystem();
    // The machine's network name.
    static std::string DeviceName();
    // The processor architecture ("x86_64").
    static std::string Architecture();
    // Logical processors the process may use.
    static unsigned ProcessorCount();
    // Physical memory in bytes (MemTotal).
    static std::uint64_t TotalMemoryBytes();
    // Memory available to new allocations without swapping, in bytes (MemAvailable).
    static std::uint64_t AvailableMemoryBytes();
    // This process's resident set, in bytes (VmRSS).
    static std::uint64_t ProcessResidentBytes();
    // This process's reserved address space, in bytes (VmSize).
    static std::uint64_t ProcessVirtualBytes();
};

} // namespace Engine
