/*
 * Runs the exchange rate download and the ad impression report against a loopback server and
 * checks results, requests and log lines. Addresses come from a settings file that each test
 * writes first, and a relaunch shows what survives in storage. Rates are units of a currency per
 * dollar, so an amount is divided by its rate: 100 at a rate of 25 gives 4.
 */
#include <fmt/ranges.h>

#include "engine/storage/prefs.h"
#include "game/analytics/currency/currency_converter.h"
#include "game/analytics/facade/analytics_revenue_ads.h"
#include "services/sandbox/sandbox_analytics.h"
#include "support/network_test.h"

using namespace engine;
using namespace Halvex::Analytics::Runtime;
using namespace Currencies;

namespace {

// Besides one good rate this holds a zero, a negative one, one too large for a float and one that
// is text. None of these four may be used.
constexpr const char* kRates =
    R"({"date": "2026-03-14", "usd": {"thb": 25, "zero": 0, "debt": -2, "vast": 1e300, "x": "1"}})";

/// Gives up on the path "/hang" at once, to keep the test short.
struct ImpatientClient : HttpClient {
  void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override {
    if (request.url.ends_with("/hang")) request.timeoutSeconds /= 100;
    real->Send(std::move(request), std::move(onDone));
  }
  std::shared_ptr<HttpClient> real = MakeCurlClient();
};

class Downloads : public NetworkTest {
 protected:
  void SetRateUrls(const std::vector<std::string>& urls) {
    // fmt writes a vector of strings with brackets and quotes, which makes it a JSON array; the
    // doubled braces come out as single ones.
    dataFolder.Write("settings.json", fmt::format(R"({{"exchangeRateUrls": {}}})", urls));
  }
  static CurrencyConverter NewConverter() {
    return CurrencyConverter(std::make_shared<DefaultJsonSerializer>());
  }
};

TEST_F(Downloads, RatesFallThroughToAGoodAddressAndServeALaterLaunchOffline) {
  Env().http = std::make_shared<ImpatientClient>();
  // The addresses are tried in order. The first carries good rates under a failing status and must
  // still be passed over, and the last must not be asked once a good one has answered.
  SetRateUrls({server.Serve("/error", {.status = 503, .body = kRates}),
               server.Serve("/garbage", {.body = "<html>"}),
               server.Serve("/hang", {.hang = LoopbackServer::Hang::BeforeHeaders}),
               server.Serve("/good", {.body = kRates}), server.Url("/unused")});
  CurrencyConverter first = NewConverter();
  EXPECT_EQ(first.ConvertToUSD("thb", 100.0), 0);
  EXPECT_EQ(Logged("Currency data not loaded."), 1);
  EXPECT_TRUE(Await(first.LoadCurrencyDataAsync()));
  EXPECT_EQ(first.ConvertToUSD("THB", 100.0), 4);
  EXPECT_EQ(Logged("Trying all URLs"), 1);
  EXPECT_EQ(Logged("HTTP 503 from") + Logged("Error from"), 2);
  EXPECT_EQ(Logged("/unused"), 0);

  Relaunch();
  const CurrencyConverter later = NewConverter();
  // Nothing is loaded here, so the rate comes from what the earlier launch stored.
  EXPECT_EQ(later.ConvertToUSD("thb", 50.0f), 2);
  for (const std::string code : {"zero", "debt", "vast", "x", "gbp"}) {
    EXPECT_EQ(later.ConvertToUSD(code, 1.0), 0);
    EXPECT_EQ(Logged("Currency '" + code + "' not found."), 1);
  }
}

TEST_F(Downloads, AFileWithoutRatesReplacesNothingAndIsAskedForAgainInTenSeconds) {
  Prefs::SetText("currency_cache", kRates);
  SetRateUrls({server.Serve("/a", {.body = R"({"date": "2026-03-15"})"}),
               server.Serve("/b", {.body = R"({"usd": {"thb": 0}})"}),
               server.Serve("/c", {.body = "null"})});
  CurrencyConverter converter = NewConverter();
  // Spawned instead of awaited, so that the test can look in between attempts. The converter is
  // passed as a parameter because parameters live in the coroutine, while captures would die with
  // the temporary lambda.
  const RoutineHandle loading = Spawn(
      [](CurrencyConverter* c) -> Task<> { co_await c->LoadCurrencyDataAsync(); }(&converter));
  RunUntil([&] { return Logged("All URLs failed on attempt #1.") > 0; });
  // The replies have no rates, only a zero rate, or no object at all. Neither the rates in use nor
  // the stored text may give way to them.
  EXPECT_EQ(converter.ConvertToUSD("thb", 100.0), 4);
  EXPECT_EQ(Prefs::GetText("currency_cache"), kRates);

  // One address gets a good rate during the wait, so the second attempt ends the loading and 100 /
  // 50 gives 2.
  server.Serve("/b", {.body = R"({"usd": {"thb": 50}})"});
  RunSeconds(9.9f);
  EXPECT_EQ(Logged("[Attempt #2]"), 0);
  RunUntil([&] { return !loading; });
  EXPECT_EQ(converter.ConvertToUSD("thb", 100.0), 2);
}

TEST_F(Downloads, ALimitedFetchGivesUpAndADamagedCacheIsIgnored) {
  SetRateUrls({server.Url("/missing")});
  // Gives up with no value after two requests instead of trying on.
  EXPECT_EQ(Await(CurrencyFetcher::FetchCurrencyDataAsync(2, 0)), std::nullopt);
  EXPECT_EQ(server.Requests().size(), 2u);

  // An unfinished object as stored text counts as no rates at all, and the converter still works.
  Prefs::SetText("currency_cache", "{");
  EXPECT_EQ(NewConverter().ConvertToUSD("thb", 1.0), 0);
  EXPECT_EQ(Logged("Failed to parse cached currency data: "), 1);
}

TEST_F(Downloads, AnImpressionIsPostedOnlyToAServerThatIsSet) {
  const std::string path = "/api/firebase_analystic";
  server.Serve(path, {});
  dataFolder.Write("settings.json", fmt::format(R"({{"analyticsServer": "{}/"}})", server.Url()));
  services::sandbox::ProvideAnalytics();
  AnalyticsRevenueAds::Init();
  RunSeconds(1);
  const ImpressionData impression{"NZ", "A&B", "unit", "end", 0.25, "INTER"};
  AnalyticsRevenueAds::SendEventServer(impression, {});
  RunUntil([&] { return Logged("SendAnalystic Done") > 0; });
  // The expected body below is built from the same call, so an empty id would match there
  // unnoticed.
  EXPECT_NE(AnalyticsRevenueAds::FirebaseID(), "");
  // The ampersand in the source has to be escaped, or it would start a new field.
  EXPECT_EQ(server.Requests().at(0).body,
            "platform=0&packagename=com.kx.quorvane&ad_platform=applovin&ad_source=A%26B"
            "&ad_unit_name=unit&ad_format=INTER&currency=USD&value=0.25&appsflyer_id=" +
                AnalyticsRevenueAds::AppsflyerID() +
                "&firebase_id=" + AnalyticsRevenueAds::FirebaseID());

  dataFolder.Write("settings.json", "{}");
  Relaunch();
  AnalyticsRevenueAds::SendEventServer(impression, {});
  // The count still includes the line from the first post, so 1 means that nothing was sent
  // without an address.
  EXPECT_EQ(Logged("SendAnalystic"), 1);
}

}  // namespace
