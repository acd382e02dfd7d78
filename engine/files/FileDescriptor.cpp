/*
 * Releases the held descriptor through the destructor or an earlier Close.
 */
#include "engine/files/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace Engine {

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

int FileDescriptor::Close() {
    const int descriptor = _descriptor;
    // Cleared before closing, so a second Close returns 0 and the destructor does nothing.
    _descriptor = -1;
    return descriptor < 0 || ::close(descriptor) == 0 ? 0 : errno;
}

} // namespace Engine
