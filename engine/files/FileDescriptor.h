#pragma once
// An owned POSIX file descriptor: closed when it goes out of scope, or early through Close so that
// a failing close (a deferred write error) is seen.
namespace Engine {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // True while it holds an open descriptor.
    bool IsOpen() const { return _descriptor >= 0; }
    // The descriptor, or a negative value.
    int Get() const { return _descriptor; }
    // Closes now; 0, or the error number of the failing close.
    int Close();

private:
    int _descriptor;
};

} // namespace Engine
