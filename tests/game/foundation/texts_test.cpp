/*
 * Pins down the exact text of the number and time formatters, then the daily checks and the
 * countdown. The formatters differ in rounding, clamping and separators, so each table row fixes
 * one such choice. The later tests move the fixture's clock or run time forward to land on either
 * side of a boundary.
 */
#include "engine/ui/label.h"
#include "game/foundation/common/helper.h"
#include "game/foundation/common/kelvro_helper.h"
#include "game/foundation/text/daily_calendar_helper.h"
#include "game/foundation/text/number_display_extensions.h"
#include "game/foundation/text/number_extensions.h"
#include "game/foundation/text/time_counter_extentions.h"
#include "support/engine_test.h"

using namespace engine;
using namespace std::chrono_literals;
using Kelvro::KelvroHelper;
using Orvandt::Extentions::DailyCalendarHelper;
using Display = Orvandt::Extentions::NumberDisplayExtensions;
using Counter = TimeCounterExtentions;

namespace {

using Texts = EngineTest;

TEST_F(Texts, AmountsSwitchToThousandsAboveTenThousand) {
  // The comma groups thousands up to 10,000 and is the decimal mark after that. 10050 with -1
  // digits still shows one decimal, 10.05 rounding to 10,1k. A trailing zero is dropped, so 10001
  // gives 10k. There is no step to millions: 999960 rounds to 1000k.
  const std::tuple<int, int, const char*> cases[] = {
      {-5, 1, "0"},         {10000, 1, "10,000"},    {10001, 1, "10k"},
      {10050, -1, "10,1k"}, {12600, 0, "13k"},       {12345, 9, "12,345k"},
      {999960, 1, "1000k"}, {1234567, 1, "1234,6k"}, {INT32_MAX, 1, "2147483,6k"}};
  for (const auto& [value, digits, text] : cases) {
    EXPECT_EQ(Display::ToGameplayNumberString(value, digits), text);
  }
}

TEST_F(Texts, DistancesDurationsAndAbbreviations) {
  // Some formatters cut and others round: 1999 gives 1.9K and 123'999 gives 123k, but
  // 1'235'000'000 gives 1.24B and 999.5 gives 1K. Negative distances and durations show as zero.
  // FormatMMSS lets minutes pass 59, while ConvertSecondsToMmSs drops whole hours: 3725 is 3600 +
  // 125, hence 02:05. ConvertSecondsToHhMmSs drops whole days in the same way.
  const std::pair<std::string, const char*> cases[] = {
      {Display::ToMetersDisplayString(1248.5f), "1,249m"},
      {Display::ToMetersDisplayString(-3.2f), "0m"},
      {Counter::FormatTimeSpan(24h - 1s, Counter::CountdownFormat::Auto), "23:59:59"},
      {Counter::FormatTimeSpan(24h, Counter::CountdownFormat::Auto), "1d 00h 00m"},
      {Counter::FormatDDHHMM(5h + 4min + 3s), "05h 04m 03s"},
      {Counter::FormatHoursMinutesCompact(26h + 30min), "1d 02h30m"},
      {Counter::FormatHoursMinutesCompact(-1s), "00h00m"},
      {Counter::FormatMMSS(75min + 4s), "75:04"},
      {NumberExtensions::ToAbbreviatedString(1999, 1), "1.9K"},
      {NumberExtensions::ToAbbreviatedString(2e6f, 2), "2M"},
      {NumberExtensions::ToSmartString(123'999), "123k"},
      {NumberExtensions::ToSmartString(1'235'000'000), "1.24B"},
      {Nodewright::TimeExtensions::ToTimeString(3900), "1h 05m"},
      {KelvroHelper::FormatNumber(999.5f), "1K"},
      {KelvroHelper::FormatNumber(-2.5e6f), "-2.5M"},
      {KelvroHelper::ConvertSecondsToMmSs(3725), "02:05"},
      {KelvroHelper::ConvertSecondsToHhMmSs(90'061), "01:01:01"},
      {Helper::FormatTime(12, 3, true), "12M 03S"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Texts, TheDayTurnsAtLocalMidnight) {
  // Puts the local clock at 23:00, an hour before midnight, so the local day and the UTC day
  // differ.
  utcOffset = -1h;
  DailyCalendarHelper::MarkRecordedToday("gift");
  const std::string stamp = Clock::LocalNow().RoundTripText();
  EXPECT_EQ(DailyCalendarHelper::GetTimeSpanUntilNextLocalMidnight(), 1h);

  // Now 23:59 local: the same day, and 3540 s after the stamp, short of the 3600 asked for.
  utcNow = utcNow + 59min;
  EXPECT_TRUE(DailyCalendarHelper::HasRecordedToday("gift"));
  EXPECT_FALSE(KelvroHelper::CheckNewDay(stamp));
  EXPECT_FALSE(KelvroHelper::CheckConditionSeconds(stamp, 3600));

  // Exactly midnight and exactly 3600 s, so both limits are inclusive.
  utcNow = utcNow + 1min;
  EXPECT_FALSE(DailyCalendarHelper::HasRecordedToday("gift"));
  EXPECT_TRUE(KelvroHelper::CheckNewDay(stamp));
  EXPECT_TRUE(KelvroHelper::CheckConditionSeconds(stamp, 3600));
  EXPECT_TRUE(KelvroHelper::CheckNewDay("not a date"));
}

TEST_F(Texts, ACountdownEndsOnce) {
  const auto counter = Make<Counter>();
  const auto label = counter->node->AddChild("Text")->Add<Label>();
  counter->FindDisplayText();
  counter->finishedText = "Ready";
  int completions = 0;
  counter->OnCountdownComplete.Add(counter, [&] { ++completions; });
  counter->StartCountdownFromSeconds(2);
  EXPECT_EQ(label->text, "00:00:02");
  // Runs a second past the end, so a completion repeated on a later tick would be counted.
  RunSeconds(3);
  EXPECT_EQ(label->text, "Ready");
  EXPECT_TRUE(counter->IsFinished());
  EXPECT_EQ(completions, 1);
}

}  // namespace
