#pragma once
// How an asset operation ended.
namespace Engine {

// None while the operation runs (and for one released before it ended).
enum class AsyncOperationStatus { None, Succeeded, Failed };

} // namespace Engine
