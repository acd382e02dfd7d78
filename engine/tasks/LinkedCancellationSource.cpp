/*
 * Links both tokens through stop callbacks, which run during construction when a token is already
 * stopped, so _source must be initialised first.
 */
#include "engine/tasks/LinkedCancellationSource.h"

namespace Engine {

LinkedCancellationSource::LinkedCancellationSource(const CancellationToken& first,
                                                   const CancellationToken& second)
    : _first(first, Forward{&_source}), _second(second, Forward{&_source}) {}

} // namespace Engine
