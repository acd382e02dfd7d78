#pragma once
// What the boot registers of the SDK: the content types content files may name.
namespace Quorvia {

// Registers the SDK's content types; calling it again changes nothing.
void RegisterSdkTypes();

} // namespace Quorvia
