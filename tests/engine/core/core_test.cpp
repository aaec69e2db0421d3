/*
 * Exercises the basic helpers: events whose listeners change or die, number rounding, formatting
 * and parsing, enum names, log tags and dates. Apart from the dates, which set the fixture's clock
 * and time zone, the tests need no engine around them.
 */
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST(Events, ListenersCanChangeDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  Counter first, removed, added, last;
  // The first listener changes the list and then destroys the event itself in mid-raise. The
  // removed listener must stay silent, the added one must miss this raise, and the last must still
  // be called.
  event->Add(&first, [&](int) {
    event->Remove(&removed, &Counter::Add);
    event->Add(&added, &Counter::Add);
    event.reset();
  });
  event->Add(&removed, &Counter::Add);
  event->Add(&last, &Counter::Add);
  // Adding the same listener twice has to count once, hence the total of 1.
  event->Add(&last, &Counter::Add);
  event->Raise(1);
  EXPECT_EQ(std::tuple(removed.total, added.total, last.total), std::tuple(0, 0, 1));
}

TEST(Events, AListenerGoesWithItsOwnerEvenWhenTheSlotIsReused) {
  Event<int> event;
  std::optional<Counter> counter(std::in_place);
  event.Add(&*counter, &Counter::Add);
  // This destroys the counter and builds a new one at the same address, so comparing addresses
  // alone would call the wrong object.
  counter.emplace();
  event.Raise(1);
  EXPECT_EQ(counter->total, 0);
  EXPECT_FALSE(event.HasListeners());
}

TEST(Numbers, RoundAndSaturate) {
  // RoundToInt takes halves to the even neighbour, 2.5 to 2 and 3.5 to 4, while RoundAwayToInt
  // takes them away from zero.
  EXPECT_EQ(std::tuple(RoundToInt(2.5), RoundToInt(3.5), RoundAwayToInt(-2.5)),
            std::tuple(2, 4, -3));
  EXPECT_EQ(std::tuple(RoundToInt(1e30), FloorToInt(NAN), SaturatingAdd(INT32_MIN, -1)),
            std::tuple(INT32_MAX, 0, INT32_MIN));
}

TEST(Numbers, AreWrittenAndReadWithoutALocale) {
  // Formatting rounds halves away from zero, so 2.5 becomes 3, and a value that rounds to zero
  // loses its minus sign.
  const std::tuple<double, const char*, const char*> cases[] = {
      {1.005e3, "0.##", "1005"}, {2.5, "0", "3"},        {0.126, "0.##", "0.13"},
      {100, "0.0#", "100.0"},    {-0.001, "F2", "0.00"}, {-123456.5, "N1", "-123,456.5"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
  EXPECT_EQ(ParseDouble(" +1.5e2 "), 150);
  for (const char* bad : {"", "1,5", "nan", "1e999", "2x"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

TEST(EnumNames, GoBothWays) {
  enum class Flag { NONE = -1, first_one, Top = 128 };
  // A value without a name is written as its number.
  EXPECT_EQ(EnumName(Flag::NONE) + EnumName(Flag::Top) + EnumName(Flag(5)), "NONETop5");
  EXPECT_EQ(ParseEnum<Flag>("first_one"), Flag::first_one);
  EXPECT_FALSE(ParseEnum<Flag>(""));
}

TEST(LogTags, BecomeColoursOrVanish) {
  // Only known tags are resolved; the lone < and the unknown <c> stay as text.
  const char* line = "<color=#ff0000>a</color> <b>b</b> 1 < 2 <c>";
  EXPECT_EQ(ResolveLogTags(line, false), "a b 1 < 2 <c>");
  EXPECT_TRUE(ResolveLogTags(line, true).starts_with("\033[38;2;255;0;0ma\033[39m"));
}

using Dates = EngineTest;

TEST_F(Dates, RoundTripInEveryKind) {
  // Three and a half hours behind UTC, so 01:00 on the 14th is 21:30 on the 13th.
  utcOffset = -(3h + 30min);
  utcNow = utcNow + 1h + 250ms;
  EXPECT_EQ(Clock::UtcNow().RoundTripText(), "2026-03-14T01:00:00.2500000Z");
  EXPECT_EQ(Clock::LocalNow().RoundTripText(), "2026-03-13T21:30:00.2500000-03:30");
  EXPECT_EQ(DateTime::Parse(Clock::LocalNow().RoundTripText())->ToUtc(), utcNow);
  // Equality compares instants, not offsets: 03:00 at +02:00 is 01:00 UTC.
  EXPECT_EQ(DateTime::Parse("2026-03-14T03:00:00.25+02:00"), Clock::LocalNow());
  EXPECT_EQ(DateTime::Parse("2024-02-29")->RoundTripText(), "2024-02-29T00:00:00.0000000");
}

TEST_F(Dates, RefuseNonsenseAndStopAtTheCalendarsEnds) {
  for (const char* bad : {"", "soon", "2026-02-30", "0000-01-01", "2026-1-1", "2026-01-01T25:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  // Spans too large for the calendar stop at its last or first day instead of wrapping.
  EXPECT_EQ((utcNow + SpanOfSeconds(1e300)).DayKey(), "9999-12-31");
  EXPECT_EQ(utcNow + SpanOfSeconds(-1e300), DateTime());
}

}  // namespace
