/*
 * Shows one skin model at a time and passes idle, run and stop requests to that model's animation.
 * TryApplySkin is where `_currentSkinId` changes, and the playback methods look the animation up
 * through that id, so they do nothing while no skin is shown. The hub spreads the same calls over
 * two lists of changers, one for the shop's preview and one for the game.
 */
#include "game/progression/skins/model_skin_changer.h"

#include <algorithm>

#include "game/progression/skins/shop_skin_helper.h"
#include "game/progression/skins/skin_animation.h"

namespace Quorvane {

using engine::Ref;

namespace {

using Changers = std::vector<Ref<ModelSkinChanger>>;

void InitializeAll(const Changers& changers) {
  for (const auto& changer : changers) {
    if (changer) changer->InitializeFromSavedData();
  }
}

// A list may mix model types, and a changer of another type keeps the skin it has. A matching
// changer that lacks a model for the id ends up showing nothing.
void ApplyToAll(const Changers& changers, ModelSkinType type, int skinId) {
  for (const auto& changer : changers) {
    if (changer && changer->modelSkinType == type) changer->TryApplySkin(skinId);
  }
}

}  // namespace

void ModelSkinChanger::Awake() {
  if (!applyEquippedSkinOnAwake) return;
  // Has to come before the load, so that a first start already finds skin 0 stored as equipped.
  ShopSkinHelper::EnsureDefaultData(modelSkinType);
  InitializeFromSavedData();
}

SkinInfo* ModelSkinChanger::GetSkinInfoById(int skinId) {
  const auto found = std::ranges::find(skinInfos, skinId, &SkinInfo::id);
  return found == skinInfos.end() ? nullptr : &*found;
}

void ModelSkinChanger::InitializeFromSavedData() {
  // The fallback changes only what is shown; the stored id stays as it is.
  if (!TryApplySkin(ShopSkinHelper::LoadEquippedSkinId(modelSkinType))) TryApplySkin(0);
}

// The order matters: the old skin's animation is told while its model is still active, then every
// model is hidden, and the id is cleared before the new skin is looked up. A failed lookup thus
// leaves the id at -1 and not at a hidden skin.
bool ModelSkinChanger::TryApplySkin(int skinId) {
  RefreshAnimationReference(_currentSkinId);
  if (const auto left = CurrentAnimation()) left->OnSkinDeselected();
  for (const SkinInfo& info : skinInfos) engine::SetActiveIfSet(info.skinModel, false);
  _currentSkinId = -1;

  // Done before the new model is activated, so that its animation is known when
  // ResetCurrentSkinToIdle asks for it.
  RefreshAnimationReference(skinId);
  const SkinInfo* info = GetSkinInfoById(skinId);
  if (!info || !info->skinModel) return false;
  info->skinModel->SetActive(true);
  _currentSkinId = skinId;
  ResetCurrentSkinToIdle();
  return true;
}

void ModelSkinChanger::PlayCurrentSkinIdle() {
  if (const auto animation = CurrentAnimation()) animation->PlayIdle();
}

void ModelSkinChanger::PlayCurrentSkinRun() {
  if (const auto animation = CurrentAnimation()) animation->PlayRun();
}

void ModelSkinChanger::StopCurrentSkinRun(bool resetToIdle) {
  if (const auto animation = CurrentAnimation()) animation->StopRun(resetToIdle);
}

void ModelSkinChanger::ResetCurrentSkinToIdle() {
  if (const auto animation = CurrentAnimation()) animation->ResetToIdle();
}

Ref<SkinAnimation> ModelSkinChanger::CurrentAnimation() {
  const SkinInfo* info = GetSkinInfoById(_currentSkinId);
  return info ? info->skinAnimation : nullptr;
}

void ModelSkinChanger::RefreshAnimationReference(int skinId) {
  SkinInfo* info = GetSkinInfoById(skinId);
  if (!info || !info->skinModel) return;
  // Inactive nodes are searched too, because the model is usually still hidden at this point. When
  // nothing is found, the reference already in the entry stays.
  const auto found = info->skinModel->GetInChildren<SkinAnimation>(engine::Search::IncludeInactive);
  if (found) info->skinAnimation = found;
}

void ShopSkinModelChangerHub::InitializePreviewFromSavedData() {
  InitializeAll(previewModelSkinChangers);
}

void ShopSkinModelChangerHub::InitializeMainFromSavedData() {
  InitializeAll(mainModelSkinChangers);
}

void ShopSkinModelChangerHub::InitializeAllFromSavedData() {
  InitializePreviewFromSavedData();
  InitializeMainFromSavedData();
}

void ShopSkinModelChangerHub::TryApplyPreview(ModelSkinType type, int skinId) {
  ApplyToAll(previewModelSkinChangers, type, skinId);
}

void ShopSkinModelChangerHub::TryApplyMain(ModelSkinType type, int skinId) {
  ApplyToAll(mainModelSkinChangers, type, skinId);
}

void ShopSkinModelChangerHub::TryApplyPreviewAndMain(ModelSkinType type, int skinId) {
  TryApplyPreview(type, skinId);
  TryApplyMain(type, skinId);
}

void ShopSkinModelChangerHub::SetActiveObjectPreviewByType(ModelSkinType activeType) {
  for (const auto& changer : previewModelSkinChangers) {
    // Switches the changer's own node and not its skins, so a hidden changer keeps its current
    // skin id for when its type is chosen again.
    if (changer) changer->node->SetActive(changer->modelSkinType == activeType);
  }
}

}  // namespace Quorvane
