#pragma once

namespace engine {

/// Left to itself, glibc learns to put textures and surfaces in the heap, where they leave holes
/// worth tens of megabytes.
void KeepLargeBlocksOutOfTheHeap();
/// Hands the heap's holes back to the system. It takes milliseconds, so it belongs in a load.
void TrimHeap();

}  // namespace engine
