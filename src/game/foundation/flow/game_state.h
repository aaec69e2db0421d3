#pragma once

namespace Quorvane {

// The names of both are the identifiers of the flow graph.
enum class GameState { Lobby, Merge, Gameplay, EndGame };
enum class GameFlowTransition {
  FromLobbyToMerge,
  FromMergeToLobby,
  ToGamePlay,
  ToEndGame,
  FromEndGameToMerge,
};

}  // namespace Quorvane
