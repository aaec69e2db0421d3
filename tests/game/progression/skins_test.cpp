/*
 * Checks the skin shop from stored ids up to the screen. The first tests cover saved data and
 * catalogue lookup, EngineAnimationTest the engines' idle and run effects, and ShopTest the shop
 * with its tabs, cells and models. There, tapping a cell dresses the models without equipping the
 * skin, and closing puts the equipped ones back. The animation tests mostly measure the share of
 * frames in which a state holds instead of pinning exact moments.
 */
#include <gmock/gmock.h>

#include "economy_test.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/progression/skins/engine_animations.h"
#include "game/progression/skins/model_skin_changer.h"
#include "game/progression/skins/shop_item_scroll_view.h"
#include "game/progression/skins/shop_skin_helper.h"
#include "game/progression/skins/shop_skin_ui.h"
#include "game/progression/skins/tab_group_button.h"

namespace {

using namespace engine;
using namespace Quorvane;
using enum ModelSkinType;

using StoredSkinsTest = EngineTest;

TEST_F(StoredSkinsTest, SkinZeroIsEveryonesAndStandsInForNegativeIds) {
  EXPECT_TRUE(ShopSkinHelper::IsUnlocked(Stick, 0));
  Prefs::SetInt("Quorvane.ShopSkin.Equipped.Stick", -4);
  // An unlock is stored as 1; the 2 written here does not count as one.
  Prefs::SetInt("Quorvane.ShopSkin.Unlocked.Stick.5", 2);
  EXPECT_EQ(ShopSkinHelper::LoadEquippedSkinId(Stick), 0);
  EXPECT_TRUE(ShopSkinHelper::IsEquipped(Stick, -1));
  EXPECT_FALSE(ShopSkinHelper::IsUnlocked(Stick, 5));
  // Negative ids become 0 in the key as well, so -2 and 0 share one entry.
  EXPECT_EQ(ShopSkinHelper::UnlockedKeyFor(Engine, -2), "Quorvane.ShopSkin.Unlocked.Engine.0");
}

TEST_F(StoredSkinsTest, DefaultsAndClearingLeaveOtherSkinsAlone) {
  ShopSkinHelper::UnlockAndEquip(Stick, 3);
  ShopSkinHelper::UnlockAndEquip(Engine, 2);
  ShopSkinHelper::UnlockAndEquip(Engine, 4);
  // Adds the unlock of skin 0 but keeps skin 3 equipped.
  ShopSkinHelper::EnsureDefaultData(Stick);
  // Removes the equipped Engine entry and the unlock of skin 2, while the unlock of skin 4
  // survives.
  ShopSkinHelper::ClearByType(Engine, 2);
  // Reading after a relaunch shows what was really saved, not what was only in memory.
  Relaunch();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"Quorvane.ShopSkin.Equipped.Stick", 3},
                                         {"Quorvane.ShopSkin.Unlocked.Engine.4", 1},
                                         {"Quorvane.ShopSkin.Unlocked.Stick.0", 1},
                                         {"Quorvane.ShopSkin.Unlocked.Stick.3", 1}}));
}

TEST(SkinCatalogue, TheFirstEntryOfATypeCountsUntilTheNextEdit) {
  ShopSkinDataSO data;
  // Stick is listed twice on purpose: the second block is ignored, so skin 9 cannot be found while
  // the first one stands.
  data.entriesByType = {{Stick, {{.id = 0}, {.id = 3, .amount = 7}}}, {Stick, {{.id = 9}}}};
  EXPECT_EQ(data.GetInfo(Stick, 3)->amount, 7);
  EXPECT_FALSE(data.GetInfo(Stick, 9));
  EXPECT_FALSE(data.GetInfo(Engine, 0));

  data.entriesByType.erase(data.entriesByType.begin());
  // After an edit of the entries, OnValidate makes the lookup follow them; the block with skin 9
  // is now the first for Stick.
  data.OnValidate();
  EXPECT_TRUE(data.GetInfo(Stick, 9));
}

// Effects start hidden, so one that shows must have been switched on by the engine.
Ref<Node> AddInactive(Ref<Node> parent) {
  const auto child = parent->AddChild("Child");
  child->SetActive(false);
  return child;
}

class EngineAnimationTest : public EngineTest {
 protected:
  static constexpr Vec3 kRest{1, 2, 3};

  static int CountActive(const std::vector<Ref<Node>>& nodes) {
    return int(std::ranges::count_if(nodes, [](Ref<Node> node) { return node->ActiveSelf(); }));
  }

  /// The share of the next `seconds` in which `holds` is true.
  float ShareOf(float seconds, const std::function<bool()>& holds) {
    // Counts on 60 frames a second, so 12 s means 720 samples, each taken after its frame has run.
    const int frames = int(seconds * 60);
    int count = 0;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      count += holds();
    }
    return float(count) / float(frames);
  }

  // Takes pointers to the effect members and gives each its own inactive child, so one helper
  // serves engines with one effect or two.
  template <class T, class... Effects>
  Ref<T> MakeEngine(Effects... effects) {
    return Make<T>([&](T& engine) {
      engine.node->SetLocalPosition(kRest);
      ((engine.*effects = AddInactive(engine.node)), ...);
    });
  }

  Ref<V8EngineAnimation> MakeV8(int pipes, int minCount = 2, int maxCount = 3) {
    return Make<V8EngineAnimation>([&](V8EngineAnimation& v8) {
      v8.node->SetLocalPosition(kRest);
      v8.idleFxMinCount = minCount;
      v8.idleFxMaxCount = maxCount;
      while (pipes-- > 0) v8.smokeFxList.push_back(AddInactive(v8.node));
    });
  }
};

TEST_F(EngineAnimationTest, EveryEngineRunsUntilStoppedAndThenRestsOrIdles) {
  const std::vector<Ref<EngineAnimation>> engines{
      MakeEngine<BigEngineAnimation>(&BigEngineAnimation::smokeFx),
      MakeEngine<ElectricEngineAnimation>(&ElectricEngineAnimation::smokeFx),
      MakeEngine<JetEngineAnimation>(&JetEngineAnimation::fireSmokeFx,
                                     &JetEngineAnimation::fireSmokeLoopFx),
      MakeEngine<RadiantEngineAnimation>(&RadiantEngineAnimation::fxElectric,
                                         &RadiantEngineAnimation::fxElectricLoop),
      MakeV8(4)};
  for (const auto& engine : engines) {
    // typeid on a reference to a polymorphic base gives the concrete type, so a failure names the
    // engine at fault.
    const SkinAnimation& traced = *engine;
    SCOPED_TRACE(typeid(traced).name());
    const auto shakes = [&] { return engine->node->LocalPosition() != kRest; };
    const auto showsEffect = [&] { return CountActive(engine->node->Children()) > 0; };

    engine->PlayRun();
    // The limit is below 1 because a shake may pass through the rest position on some frames.
    EXPECT_GT(ShareOf(12, shakes), 0.9f) << "the idle's next turn ended the run";

    engine->ResetToIdle();
    EXPECT_EQ(ShareOf(6, shakes), 0);
    // Idle effects come and go: a share of 0 would mean that none appeared, and 1 that one never
    // went out.
    EXPECT_THAT(ShareOf(12, showsEffect), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    engine->PlayRun();
    RunSeconds(0.5f);
    // Deselecting ends the run without starting the idle, so both movement and effects must stay
    // off.
    engine->OnSkinDeselected();
    EXPECT_EQ(ShareOf(6, [&] { return shakes() || showsEffect(); }), 0);

    // On an inactive engine neither call may start anything. CountActive reads each child's own
    // flag, so an effect switched on beneath the inactive parent would still be noticed.
    engine->node->SetActive(false);
    engine->ResetToIdle();
    engine->PlayRun();
    EXPECT_EQ(ShareOf(6, [&] { return shakes() || showsEffect(); }), 0);
  }
}

TEST_F(EngineAnimationTest, ASquashEndsInSmokeThatARunKeepsOn) {
  const auto big = Make<BigEngineAnimation>([](BigEngineAnimation& engine) {
    // Three different scales show which axis was squashed and whether each returned to its own
    // value.
    engine.node->SetLocalScale({1, 2, 4});
    engine.smokeFx = AddInactive(engine.node);
  });
  const auto electric = Make<ElectricEngineAnimation>([](ElectricEngineAnimation& engine) {
    engine.node->SetLocalScale({1, 2, 4});
  });
  // Six frames are 0.1 s, the low point of the squash: the big engine's z is then about 4 * 0.9 =
  // 3.6.
  RunFrames(6);
  EXPECT_NEAR(big->node->LocalScale().z, 4 * 0.9f, 0.02f);
  EXPECT_NEAR(electric->node->LocalScale().z, 2 * 0.92f, 0.02f);
  RunSeconds(0.3f);
  // At 0.4 s the smoke is still off.
  EXPECT_FALSE(big->smokeFx->ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_EQ(big->node->LocalScale(), Vec3(1, 2, 4));

  big->PlayRun();
  EXPECT_EQ(ShareOf(5, [&] { return big->smokeFx->ActiveSelf(); }), 1);
  big->StopRun(true);
  // No frame runs after StopRun, so the smoke has to go out within the call.
  EXPECT_FALSE(big->smokeFx->ActiveSelf());
}

TEST_F(EngineAnimationTest, AJetSwapsItsFlashesForASteadyFlame) {
  const auto jet = MakeEngine<JetEngineAnimation>(&JetEngineAnimation::fireSmokeFx,
                                                  &JetEngineAnimation::fireSmokeLoopFx);
  // The first flash may not come within 1.25 s; the loop below gives it up to 75 more frames,
  // another 1.25 s.
  EXPECT_EQ(ShareOf(1.25f, [&] { return jet->fireSmokeFx->ActiveSelf(); }), 0);
  for (int frame = 0; frame < 75 && !jet->fireSmokeFx->ActiveSelf(); ++frame) RunFrames();
  ASSERT_TRUE(jet->fireSmokeFx->ActiveSelf());
  // The run starts while a flash is showing, so that flash must be gone by the first sampled
  // frame.
  jet->PlayRun();
  const auto burnsSteadily = [&] {
    return jet->fireSmokeLoopFx->ActiveSelf() && !jet->fireSmokeFx->ActiveSelf();
  };
  EXPECT_EQ(ShareOf(6, burnsSteadily), 1);
}

TEST_F(EngineAnimationTest, AV8PuffsFromAsManyPipesAsItsBoundsAllow) {
  // The bounds are fitted to the pipes: 0 and 0 still give one puff, a minimum of 3 beats a
  // maximum of 1, and 9 is cut to the 4 pipes there are. Without pipes nothing puffs.
  const struct {
    int pipes, minCount, maxCount, expected;
  } cases[] = {{0, 2, 3, 0}, {1, 2, 3, 1}, {4, 0, 0, 1}, {4, 3, 1, 3}, {4, 9, 9, 4}};
  for (const auto& c : cases) {
    const auto v8 = MakeV8(c.pipes, c.minCount, c.maxCount);
    // Checked before any frame runs: one pipe puffs at once, and the others join within the next
    // 0.5 s.
    EXPECT_EQ(CountActive(v8->smokeFxList), std::min(1, c.expected)) << "the rest follow in turn";
    RunSeconds(0.5f);
    EXPECT_EQ(CountActive(v8->smokeFxList), c.expected);
  }
}

TEST_F(EngineAnimationTest, AV8PuffLastsAsLongAsItsParticlesAndOutlivesAnOlderPuff) {
  const auto v8 = MakeV8(1);
  const auto pipe = v8->smokeFxList.front();
  const auto puffs = [&] { return pipe->ActiveSelf(); };
  // The longest particle sets the length of the puff: 0.5 s of emission plus up to 1 s of life
  // makes 1.5 s.
  AddInactive(pipe)->Add<ParticleSystem>(ParticleSettings{.duration = 0.5f, .lifetime = {0.1f, 1}});
  RunSeconds(0.3f);
  v8->PlayIdle();
  // A share times the 2 s measured gives seconds. The new puff must last its full 1.5 s; had the
  // older one's end switched the pipe off, only 1.2 s would remain.
  EXPECT_NEAR(ShareOf(2, puffs) * 2, 1.5f, 0.05f);

  v8->PlayRun();
  // While running, a puff lasts 0.9 s in each 1.1 s loop, and 4.4 s cover four loops.
  EXPECT_NEAR(ShareOf(4.4f, puffs), 0.9f / 1.1f, 0.03f);
  // An interval shorter than the 0.9 s puff makes the puffs overlap, so the pipe must never go
  // dark.
  v8->runFxLoopInterval = 0.5f;
  v8->PlayRun();
  EXPECT_EQ(ShareOf(3, puffs), 1);
}

/// Both types have the skins 0 to 2 in the catalogue and 0 to 3 as models.
class ShopTest : public EconomyTest {
 protected:
  static Ref<ModelSkinChanger> AddChanger(Ref<Node> parent, ModelSkinType type) {
    const auto changer = parent->AddChild("Changer")->Add<ModelSkinChanger>();
    changer->modelSkinType = type;
    for (int id = 0; id < 4; ++id) {
      changer->skinInfos.push_back({id, changer->node->AddChild(std::to_string(id))});
    }
    return changer;
  }

  void SetUp() override {
    Build({}, "Models", [&](Ref<Node> node) {
      hub = node->Add<ShopSkinModelChangerHub>();
      // The null entry has to be skipped by the hub. Engines come before sticks in both lists,
      // which fixes the order of the digits in Shown.
      hub->mainModelSkinChangers = {AddChanger(node, Engine), nullptr, AddChanger(node, Stick)};
      hub->previewModelSkinChangers = {AddChanger(node, Engine), AddChanger(node, Stick)};
    });
    const ShopSkinDataSO::Infos infos{
        {.id = 0}, {.id = 1, .purchaseType = PurchaseType::Coin, .amount = 1500}, {.id = 2}};
    const auto data = std::make_shared<ShopSkinDataSO>();
    data->entriesByType = {{Engine, infos}, {Stick, infos}};

    Build(canvas, "Shop", [&](Ref<Node> node) {
      // The shop is inactive while it is being wired, so the tests decide when it first opens.
      node->SetActive(false);
      shop = node->Add<ShopSkinUI>();
      shop->rootCanvasGroup = node->Add<CanvasGroup>();
      shop->shopSkinData = data;
      shop->modelSkinChangerHub = hub;
      shop->buttonBuyCoin = Widget<Button>();
      shop->buttonClose = Widget<Button>();
      const auto list = shop->shopItemScrollView = node->Add<ShopItemScrollView>();
      list->content = node->AddChild("Cells");
      list->itemTemplate = {"Cell", [](Ref<Node> cell) {
                              cell->Add<ShopSkinItem>()->mainButton = cell->Add<Button>();
                            }};
      shop->tabGroupButton = node->Add<TabGroupButton>();
      for (const ModelSkinType type : {Engine, Stick}) {
        const auto tab = Widget<TabButton>();
        tab->modelSkinType = type;
        tab->targetRectTransform = tab->node->Get<RectTransform>();
        shop->tabGroupButton->tabButtons.push_back(tab);
      }
    });
  }

  void TryOn(int id) {
    // Finds the cell by its node name, so the item must be listed on the open tab.
    shop->node->Find("Shop.Item." + std::to_string(id))->Get<Button>()->onClick.Raise();
  }
  // The first false selects the tab without animation.
  void OpenTab(ModelSkinType type) { shop->tabGroupButton->Select(type, false, false); }

  /// The ids of the models that show, engines first.
  static std::string Shown(const std::vector<Ref<ModelSkinChanger>>& changers) {
    // Joins the names of visible models, so "21" means engine 2 and stick 1. ActiveInScene also
    // leaves out a model whose parent is hidden.
    std::string ids;
    for (const auto& changer : changers) {
      if (!changer) continue;
      for (const auto& model : changer->node->Children()) {
        if (model->ActiveInScene()) ids += model->name;
      }
    }
    return ids;
  }
  std::string Worn() const { return Shown(hub->mainModelSkinChangers); }
  std::string Previewed() const { return Shown(hub->previewModelSkinChangers); }

  Ref<ShopSkinModelChangerHub> hub;
  Ref<ShopSkinUI> shop;
};

TEST_F(ShopTest, AnEquippedSkinWithoutAModelShowsAsSkinZeroAndStaysStored) {
  // Models exist for 0 to 3 only. Loading falls back to skin 0 for display but does not overwrite
  // the stored 7.
  ShopSkinHelper::SaveEquippedSkinId(Engine, 7);
  ShopSkinHelper::SaveEquippedSkinId(Stick, 2);
  hub->InitializeMainFromSavedData();
  EXPECT_EQ(Worn(), "02");
  EXPECT_EQ(ShopSkinHelper::LoadEquippedSkinId(Engine), 7);

  const auto engines = hub->mainModelSkinChangers.front();
  EXPECT_FALSE(engines->TryApplySkin(7));
  // A direct TryApplySkin has no such fallback: it fails, leaves no engine showing and reports -1.
  EXPECT_EQ(engines->CurrentSkinId(), -1);
  EXPECT_EQ(Worn(), "2");
}

TEST_F(ShopTest, HoweverItClosesTheModelsWearWhatIsEquipped) {
  ShopSkinHelper::SaveEquippedSkinId(Stick, 3);
  const Action waysOut[] = {[&] { shop->buttonClose->onClick.Raise(); },
                            [&] { shop->SetVisible(false); },
                            [&] { shop->node->SetActive(false); }};
  for (const Action& leave : waysOut) {
    shop->SetVisible(true);
    OpenTab(Engine);
    TryOn(2);
    OpenTab(Stick);
    EXPECT_EQ(Previewed(), "0") << "the first of the list stands in for an unlisted skin";
    TryOn(1);
    // Engine 2, tried on in the other tab, stays on the main models, while the preview shows the
    // open tab alone.
    EXPECT_EQ(Worn(), "21");
    EXPECT_EQ(Previewed(), "1");
    leave();
    // Checked before any time passes, so the models must change back as the close begins, not when
    // its fade ends. No engine was equipped, hence 0.
    EXPECT_EQ(Worn(), "03");
    RunSeconds(1);
    EXPECT_FALSE(shop->node->ActiveSelf());
  }
  // Three visits with two tabs each have filled the list, yet it holds just the three cells a tab
  // needs.
  EXPECT_EQ(shop->shopItemScrollView->content->ChildCount(), 3) << "cells are reused";
}

TEST_F(ShopTest, OpenedWhileItClosesItStaysOpenOnItsLastTab) {
  ShopSkinHelper::SaveEquippedSkinId(Stick, 1);
  shop->SetVisible(true);
  OpenTab(Stick);
  TryOn(2);
  shop->SetVisible(false);
  RunSeconds(0.3f);
  shop->SetVisible(true);
  RunSeconds(1);
  EXPECT_TRUE(shop->node->ActiveSelf());
  EXPECT_EQ(shop->rootCanvasGroup->alpha, 1);
  // The tried skin 2 is dropped for the equipped 1. Had the shop gone back to the engine tab, this
  // would read 0.
  EXPECT_EQ(Previewed(), "1");
}

TEST_F(ShopTest, WithoutAWalletNothingIsSold) {
  shop->SetVisible(true);
  // Skin 1 is priced at 1500 coins and no Wallet is made here, so the purchase must stop before
  // the unlock and log the reason.
  TryOn(1);
  shop->buttonBuyCoin->onClick.Raise();
  EXPECT_FALSE(ShopSkinHelper::IsUnlocked(Engine, 1));
  EXPECT_TRUE(Logged("[ShopSkinUI] Missing CurrenciesController."));
}

TEST_F(ShopTest, AnAnimatedTabComesToTheFrontOnceItHasGrown) {
  shop->SetVisible(true);
  const auto tabs = shop->tabGroupButton;
  const auto engines = tabs->tabButtons[0];
  const auto sticks = tabs->tabButtons[1];
  // The first true asks for the animated change, during which the chosen tab still lies behind the
  // other.
  tabs->Select(Stick, true, false);
  RunSeconds(0.1f);
  EXPECT_LT(sticks->node->SiblingIndex(), engines->node->SiblingIndex());
  // After 0.25 s in all, both tabs have their final sizes and the chosen one has moved in front.
  RunSeconds(0.15f);
  EXPECT_GT(sticks->node->SiblingIndex(), engines->node->SiblingIndex());
  EXPECT_EQ(sticks->targetRectTransform->SizeDelta(), sticks->sizeOn);
  EXPECT_EQ(engines->targetRectTransform->SizeDelta(), engines->sizeOff);
}

}  // namespace
