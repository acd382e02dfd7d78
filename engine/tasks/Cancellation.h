#pragma once
// Cancellation for asynchronous waits: a source requests stop, its tokens report it, and a token
// keeps reporting it after the source is gone. A default token never cancels.
#include <stop_token>

namespace Engine {

using CancellationSource = std::stop_source;
using CancellationToken = std::stop_token;

} // namespace Engine
