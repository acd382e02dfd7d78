#pragma once
// What a wait throws into its task when its cancellation token was cancelled.
namespace Engine {

// Ends the task that awaited the wait and every task awaiting that one; it is never logged. It is
// deliberately not a std::exception, so handlers written for errors do not swallow a cancellation; a
// catch (...) inside a task must rethrow it.
class TaskCanceledError final {};

} // namespace Engine
