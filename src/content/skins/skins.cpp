/*
 * Builds the skins twice from the catalogue: once on the launcher, where they are played with, and
 * once in the showroom, where the shop previews them. In both places a ModelSkinChanger holds the
 * list of ids and model nodes for one type, and a hub on the shop's node ties the four changers
 * together. The launcher's events drive the engine that is currently chosen, and Companion ties
 * the showroom and the name labels to what is on view.
 */
#include "content/skins/skins.h"

#include "content/run/run.h"
#include "content/scenes/gameplay_scene.h"
#include "content/skins/shop_screen.h"
#include "content/skins/showroom.h"
#include "content/skins/skin_catalogue.h"
#include "content/skins/skin_models.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/skins/model_skin_changer.h"
#include "game/progression/skins/shop_skin_ui.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"

namespace content {

using namespace engine;
using namespace Quorvane;

namespace {

/// Keeps a node elsewhere in the scene active for as long as its own node is.
class Companion : public Component {
 public:
  explicit Companion(Ref<Node> other) : _other(other) {}

 private:
  void OnEnable() override { SetActiveIfSet(_other, true); }
  void OnDisable() override { SetActiveIfSet(_other, false); }

  Ref<Node> _other;
};

// Builds a node for each skin of the type under the mount, all of them inactive, and lists them in
// the changer by id.
Ref<ModelSkinChanger> AddSkins(Ref<Node> mount, ModelSkinType type) {
  const SkinCatalogue& catalogue = SkinCatalogue::Get();
  const auto changer = mount->Add<ModelSkinChanger>();
  changer->modelSkinType = type;
  for (const ModelSkinInfo& info : *catalogue.shop->GetInfosByType(type)) {
    // The shop's list and the map are filled from the same rows, so at() finds each id.
    const SkinModel& model = *catalogue.models.at({type, info.id});
    const auto root = mount->AddChild(std::string(model.name));
    root->SetActive(false);
    const auto body = kit::AddMesh(root, "Body", model.Mesh(), {.castsShadow = false});
    if (model.bringToLife) model.bringToLife(root, body);
    changer->skinInfos.push_back({.id = info.id, .skinModel = root});
  }
  return changer;
}

// The changer must have its skins before the loop can give each model its turn and its name. The
// name label is then active exactly when its model's node becomes active or inactive.
Ref<ModelSkinChanger> AddPreview(const Showroom& showroom, const ShopSkinUI& shop,
                                 ModelSkinType type) {
  const auto changer = AddSkins(showroom.AddMount(type), type);
  for (const SkinInfo& skin : changer->skinInfos) {
    showroom.Present(skin.skinModel);
    const std::string& name = shop.shopSkinData->GetInfo(type, skin.id)->name;
    skin.skinModel->Add<Companion>(AddSkinName(shop, name));
  }
  return changer;
}

/// The engine works and sounds from the start of the spin until the tire leaves.
void DriveWithLauncher(Ref<ModelSkinChanger> engines, const RunParts& run) {
  // Looked up at each event and not once, because another engine may have been chosen since. The
  // result is used unchecked, so an engine skin has to bring an AudioSource.
  const auto voice = [engines] { return engines->node->GetInChildren<AudioSource>(); };
  run.launcher.machine->onSpinStarted.Add(engines, [=] {
    engines->PlayCurrentSkinRun();
    voice()->Play();
  });
  run.controller->ActionStartMove.Add(engines, [=] {
    engines->ResetCurrentSkinToIdle();
    voice()->Stop();
  });
}

}  // namespace

void BuildSkins(const GameplayScene& scene, const RunParts& run) {
  const auto engines = AddSkins(run.launcher.engineMount, ModelSkinType::Engine);
  const auto sticks = AddSkins(run.launcher.clubMount, ModelSkinType::Stick);
  DriveWithLauncher(engines, run);

  // The showroom comes before the shop screen, which needs its picture.
  const Showroom showroom = BuildShowroom(scene.root);
  const auto shop = scene.ui->shopSkinUI = BuildShopScreen(scene.fullScreens, showroom.picture);
  shop->node->Add<Companion>(showroom.node);
  // Must be set before AddPreview runs, which reads the skins' names from it.
  shop->shopSkinData = SkinCatalogue::Get().shop;

  const auto hub = shop->modelSkinChangerHub = shop->node->Add<ShopSkinModelChangerHub>();
  hub->mainModelSkinChangers = {engines, sticks};
  hub->previewModelSkinChangers = {AddPreview(showroom, *shop, ModelSkinType::Engine),
                                   AddPreview(showroom, *shop, ModelSkinType::Stick)};
}

}  // namespace content
