/*
 * Checks that a purchase is granted once, is saved before the store is told, and is delivered
 * again if that did not happen. The sandbox store keeps unfinished purchases in
 * sandbox_store.json, and CountedPack counts its grants in the preferences, so both can be
 * compared across a relaunch. Launch starts the services before it opens the store and then waits
 * until the product has left that file.
 */
#include <chrono>

#include "engine/storage/prefs.h"
#include "game/monetisation/offers/pack_buttons.h"
#include "game/monetisation/store/iap_controller.h"
#include "game/monetisation/store/iap_helper.h"
#include "game/monetisation/store/store_receipts.h"
#include "monetisation_fixture.h"

namespace {

using namespace Quorvane::Monetization;
using engine::Prefs;

constexpr const char* kProductId = "com.kx.quorvane.noads";

/// Counts its grants in the preferences, which last as long as real rewards would.
class CountedPack : public Packs::RewardPack {
 public:
  // Taking the id of the no-ads pack lets this pack stand in the product list under a real id
  // while its grant does nothing but count.
  CountedPack() { idPack = ::IdPack::NoAds; }
  void OnPurchaseSuccess() const override { Prefs::SetInt("grants", Prefs::GetInt("grants") + 1); }
};

class Purchases : public MonetisationTest {
 protected:
  void OpenStore() {
    store = Make<IapController>([this](IapController& made) {
      // The second product is one that the store does not know. It stays in the list without a
      // price and cannot be bought.
      made.productList = {{.name = "NoAds", .productId = kProductId, .pack = pack},
                          {.name = "StarterPack", .productId = "not.listed"}};
    });
  }
  void Launch() {
    Relaunch();
    StartServices();
    OpenStore();
    Settle();
  }
  /// Until the store has answered and has been told of everything that is granted.
  void Settle() {
    RunSeconds(0.5f);
    WaitUntilFinished();
  }
  /// The save runs on a thread of its own, so this takes real time.
  void WaitUntilFinished() {
    // The limit is in real time, because simulated frames can pass much faster than the saving
    // thread works. If the product id never leaves the file, the assertion ends the wait after a
    // minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (dataFolder.Read("sandbox_store.json").find(kProductId) != std::string::npos) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      RunFrames();
    }
  }
  void Buy() {
    store->PurchaseProduct(IdPack::NoAds);
    // The store's dialog needs a few frames to appear before its button can be tapped.
    RunFrames(3);
    TapTarget("Sandbox.Accept");
  }
  static int Grants() { return Prefs::GetInt("grants"); }

  Packs::PackPtr pack = std::make_shared<CountedPack>();
  engine::Ref<IapController> store;
};

TEST_F(Purchases, APurchaseIsGrantedOnceHoweverManyButtonsListen) {
  Launch();
  int announced = 0;
  // The first purchase has no listener and is granted all the same. The second finds one button
  // and the third finds two, yet the announcements go from 0 to 1 to 2: one button answers for a
  // purchase, not all of them.
  for (int buttons = 0; buttons < 3; ++buttons) {
    Buy();
    EXPECT_EQ(Grants(), buttons + 1);
    EXPECT_EQ(announced, buttons);
    const auto button = Make<IapPurchaseButton>([this](auto& made) { made.pack = pack; });
    button->onPurchased.Add(button, [&](IdPack) { ++announced; });
  }
  EXPECT_EQ(Helpers::IapHelper::GetTotalPurchaseCount(IdPack::NoAds), 3);
  EXPECT_EQ(Events("halvex_first_purchase").size(), 1u);
}

TEST_F(Purchases, TheStoreHearsOfAGrantOnlyOnceItIsOnDisk) {
  Launch();
  Buy();
  // Once the product has left the store's file, the grant must already be in prefs.json. In the
  // other order, a crash in between would lose a paid purchase.
  WaitUntilFinished();
  EXPECT_NE(dataFolder.Read("prefs.json").find("iap.bought.NoAds"), std::string::npos);
}

TEST_F(Purchases, AQuitBeforeTheStoreIsToldDoesNotGrantTwice) {
  Launch();
  // Destroying the store from its own success event stops it after the grant and before the
  // purchase is finished. The file must still hold the entry, or the relaunch would have nothing
  // to deliver again.
  store->EventPurchaseSuccess.Add(store, [this](IdPack, bool) { engine::Destroy(store->node); });
  Buy();
  ASSERT_NE(dataFolder.Read("sandbox_store.json"), "{}");

  Launch();
  EXPECT_EQ(Grants(), 1);
}

TEST_F(Purchases, EveryUnfinishedPurchaseIsDeliveredAtTheStart) {
  // Entries 1 and 2 are separate purchases of the same product and both count. An unknown product
  // and a value that is not a string are passed over without stopping the others.
  dataFolder.Write("sandbox_store.json",
                   fmt::format(R"({{"1": "{0}", "2": "{0}", "3": "gone", "4": 4}})", kProductId));
  Launch();
  EXPECT_EQ(Grants(), 2);
}

TEST_F(Purchases, RequestsThatCannotBeServedStartNothing) {
  StartServices();
  OpenStore();
  const auto price = [this](IdPack id) {
    return store->DictInfoPricePack().at(id).localizedPrice();
  };
  store->PurchaseProduct(IdPack::NoAds);
  EXPECT_EQ(Logged("Purchasing is not initialized"), 1);
  EXPECT_EQ(price(IdPack::NoAds), "?");

  Settle();
  EXPECT_EQ(price(IdPack::NoAds), "$3.99");
  EXPECT_EQ(price(IdPack::StarterPack), "?");
  // These fail for different reasons: NONE and TicketPack are not in the product list, while
  // StarterPack is listed but unknown to the store.
  for (const IdPack id : {IdPack::NONE, IdPack::StarterPack, IdPack::TicketPack}) {
    store->PurchaseProduct(id);
  }
  EXPECT_EQ(Logged("No product has id"), 3);

  // The second request arrives before the first is answered and is ignored. The single event also
  // shows that the refused requests above were not recorded as attempts.
  store->PurchaseProduct(IdPack::NoAds);
  store->PurchaseProduct(IdPack::NoAds);
  EXPECT_EQ(Events("halvex_iap_attempt").size(), 1u);
}

TEST(ApplePurchase, ReadsTheFieldsThatAreThere) {
  const auto purchase = ApplePurchase::FromJson(R"({"Store": "shop", "TransactionID": 5})");
  EXPECT_EQ(purchase.Store, "shop");
  // A number where text is expected leaves the field empty and does not spoil the others.
  EXPECT_EQ(purchase.TransactionID, "");
  EXPECT_EQ(ApplePurchase::FromJson("[1]").Store, "");
}

}  // namespace
