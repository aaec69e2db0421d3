#pragma once

namespace content {

struct GameplayScene;
struct RunParts;

/// Puts every engine and stick on the launcher, and adds the shop that chooses among them.
void BuildSkins(const GameplayScene& scene, const RunParts& run);

}  // namespace content
