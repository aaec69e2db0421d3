#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/progression/skins/shop_skin_data_so.h"

namespace Quorvane {

class SkinAnimation;

struct SkinInfo {
  int id = 0;
  engine::Ref<engine::Node> skinModel = {};
  engine::Ref<SkinAnimation> skinAnimation = {};  ///< One found in the model replaces it.
};

/// Shows the model of one skin and hides the others.
class ModelSkinChanger : public engine::Component {
 public:
  ModelSkinType modelSkinType = ModelSkinType::Engine;
  std::vector<SkinInfo> skinInfos;
  bool applyEquippedSkinOnAwake = true;

  ModelSkinType SkinType() const { return modelSkinType; }
  /// -1 while no skin is shown.
  int CurrentSkinId() const { return _currentSkinId; }
  const std::vector<SkinInfo>& SkinInfos() const { return skinInfos; }
  /// Null for an unknown id.
  SkinInfo* GetSkinInfoById(int skinId);

  /// Shows the equipped skin, or skin 0 when that has no model.
  void InitializeFromSavedData();
  /// False, with every model hidden, when the skin has no model.
  bool TryApplySkin(int skinId);

  void PlayCurrentSkinIdle();
  void PlayCurrentSkinRun();
  void StopCurrentSkinRun(bool resetToIdle);
  void ResetCurrentSkinToIdle();

 private:
  void Awake() override;

  engine::Ref<SkinAnimation> CurrentAnimation();
  void RefreshAnimationReference(int skinId);

  int _currentSkinId = -1;
};

/// The shop's handle on the models of its preview and on those of the game.
class ShopSkinModelChangerHub : public engine::Component {
 public:
  std::vector<engine::Ref<ModelSkinChanger>> previewModelSkinChangers;
  std::vector<engine::Ref<ModelSkinChanger>> mainModelSkinChangers;

  void InitializePreviewFromSavedData();
  void InitializeMainFromSavedData();
  void InitializeAllFromSavedData();

  void TryApplyPreview(ModelSkinType type, int skinId);
  void TryApplyMain(ModelSkinType type, int skinId);
  void TryApplyPreviewAndMain(ModelSkinType type, int skinId);

  /// Hides the preview models of every other type.
  void SetActiveObjectPreviewByType(ModelSkinType activeType);
};

}  // namespace Quorvane
