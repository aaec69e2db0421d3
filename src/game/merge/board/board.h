#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/merge/board/d_template_container.h"
#include "game/merge/board/spot.h"
#include "game/merge/board/tire.h"

namespace Kelvro::Merge {

class TireMergeAnimator;

/// What is stored for one spot.
struct SpotInfo {
  int tireTier = 0;  ///< 0 for an empty spot.
};

struct MergeInfo {
  int mergeTier = 0;  ///< Of the tire to make.
  engine::Ref<Spot> spot;
  engine::Ref<Tire> firstTire;   ///< The one that was dragged.
  engine::Ref<Tire> secondTire;  ///< The one on `spot`.
};

/// The spots and their tires. Once initialised, the stored records mirror the tires at all times.
class Board : public engine::Component {
 public:
  std::shared_ptr<const D_TemplateContainer> templateContainer;
  engine::Ref<engine::Node> tiresHolder;
  std::vector<engine::Ref<Spot>> spots;          ///< In the order in which they fill.
  engine::Ref<TireMergeAnimator> mergeAnimator;  ///< Without one, spawns and merges take no time.
  engine::Event<engine::Ref<Tire>> OnNewTireSpawned;

  const std::shared_ptr<const D_TemplateContainer>& TemplateContainer() const {
    return templateContainer;
  }

  /// Restores the stored board, or sets up a new player's.
  void Initialize();
  /// The first free spot, or null with a warning.
  engine::Ref<Spot> IsAnySpotAvailable() const;
  std::optional<std::pair<engine::Ref<Tire>, engine::Ref<Tire>>> TryGetTiresForTutorial() const;

  /// The one way onto the board. An occupied spot or an unknown tier does nothing.
  void SpawnTireToSpot(int tier, engine::Ref<Spot> spot);
  /// Both tires keep their spots and records until the animation reaches `FinalizeMerge`.
  void Merge(const MergeInfo& mergeInfo);
  void FinalizeMerge(const MergeInfo& mergeInfo);
  static void DestroyTire(engine::Ref<Tire> tire);

  /// A missing or malformed record reads as an empty spot.
  static SpotInfo LoadSpotInfo(const std::string& id);
  static void SaveSpotInfo(const std::string& id, SpotInfo spotInfo);
  static void SaveSpotInfo(engine::Ref<Spot> spot, engine::Ref<Tire> tire);
  static void ClearSpotInfo(engine::Ref<Spot> spot);

 private:
  void SetUpFirstBoard();
  engine::Ref<Tire> SpawnNewTire(const engine::TemplateOf<Tire>& tireTemplate,
                                 engine::Vec3 position, engine::Quat rotation, int tier);
};

}  // namespace Kelvro::Merge
