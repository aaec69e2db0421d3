#pragma once

namespace content {

struct GameplayScene;

/// The garage with its board, screens, camera and spot light, and the `MergeSystem` that runs it.
void BuildWorkshop(const GameplayScene& scene);

}  // namespace content
