/*
 * Checks the small helpers one by one: service lookup, clock and number texts, address pattern,
 * compression, encryption, web input, pool, shuffle and trigger relay. Many of them run a table of
 * inputs against expected results and leave no state behind. The relay test is the one that builds
 * objects and steps the world, since contacts are only reported as frames pass.
 */
#include <gmock/gmock.h>

#include "game/core/list_extensions.h"
#include "game/core/math_utils.h"
#include "game/core/object_pool.h"
#include "game/core/relays.h"
#include "game/core/service_locator.h"
#include "game/core/utilites.h"
#include "game/core/utilites_codec.h"
#include "game/core/utilites_web.h"
#include "game/core/world_clock.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace Utilites;
using Helpers = support::WorldTest;

TEST_F(Helpers, AServiceIsRegisteredOnceAndMustBeThere) {
  struct IWeather : IService {};
  ServiceLocatorBase services;
  // The message carries the bare type name, although the type is local to this test.
  EXPECT_THAT([&] { services.GetService<IWeather>(); },
              testing::ThrowsMessage<std::logic_error>("Service IWeather is not registered!"));
  services.AddService(std::make_unique<IWeather>());
  EXPECT_NO_THROW(services.GetService<IWeather>());
  EXPECT_THROW(services.AddService(std::make_unique<IWeather>()), std::logic_error);
}

TEST_F(Helpers, TheWorldClockIsReadAsWrittenWithoutItsOffset) {
  const DateTime day = std::chrono::local_days(2019y / 5 / 6);
  // The offset is dropped, not applied: +02:00 and -03:00 both give 12:34. With a Z in its place
  // only the day is kept. Days and hours that do not exist, such as 30 February or 25:00, give no
  // date.
  const std::pair<std::string, std::optional<DateTime>> cases[] = {
      {"2019-05-06T12:34+02:00", day + 12h + 34min},
      {"2019-05-06T12:34-03:00", day + 12h + 34min},
      {"2019-05-06T12:34Z", day},
      {"2019-02-30T12:34+02:00", {}},
      {"2019-05-06T25:00+02:00", {}},
      {"2019-05", {}},
      {"", {}},
  };
  for (const auto& [value, date] : cases) {
    EXPECT_EQ(ParseWorldClock(R"(mycallback({"$id":"1","currentDateTime":")" + value + R"("});)"), date) << value;
  }
  EXPECT_FALSE(ParseWorldClock("<html>"));
}

TEST_F(Helpers, TheClockTextShowsTheUnitsThatMatter) {
  // Unit letters are set at four fifths of the digits' size, here 56 for 70. With the first flag,
  // 59 seconds appear bold and in red, and the colours passed in are ignored.
  EXPECT_EQ(GetTimersFormat(59s, 70, "#A", "#B", true, false),
            "<size=70><b><color=#FF0000FF>59</color></b></size><size=56><color=#FF0000FF> s </color></size>");
  EXPECT_THAT(GetTimersFormat(61s, 70, "#A", "#B", false, false),
              testing::StartsWith("<size=70><color=#A>1</color></size><size=56><color=#B> m "));

  // Cuts out everything from each '<' to the next '>', so the table below compares just the
  // visible text.
  const auto plain = [](std::string text) {
    for (std::size_t tag; (tag = text.find('<')) != std::string::npos;) text.erase(tag, text.find('>') - tag + 1);
    return text;
  };
  // From a day upwards the seconds are left out, unless the last flag asks for hours: 26 hours and
  // 5 seconds read as 1 d 2 h 0 m or as 26h 0m 5s.
  const std::tuple<TimeSpan, bool, std::string> cases[] = {
      {0s, false, "PROCESSING"},      {0.5s, false, ""}, {1h, false, "1 h 0 m 0 s "}, {26h + 5s, false, "1 d 2 h 0 m "},
      {26h + 5s, true, "26h 0m 5s "},
  };
  for (const auto& [time, hours, text] : cases) EXPECT_EQ(plain(GetTimersFormat(time, 70, "", "", false, hours)), text);
}

TEST_F(Helpers, NumbersAreGroupedOrShortened) {
  // The flag chooses between the word and the letter, Million or m. Fractions are cut and not
  // rounded: -12345.9 becomes -12,345.
  const std::pair<std::string, std::string> cases[] = {
      {GetComaFormat(1005), "1,005"},
      {GetComaFormat(-5000), "-5000"},
      {GetComaFormat(2147483647), "2147,483,647"},
      {FormatLargeNumbers(1.5e6, true, 0, 0), "1.50 Million"},
      {FormatLargeNumbers(-1.5e6, false, 1, 0), "-1.5m"},
      {FormatLargeNumbers(2e12, false, 0, 0), "2t"},
      {FormatLargeNumbers(-12345.9, false, 1, 0), "-12,345"},
      {FormatLargeNumbers(0, false, 1, 2), "0.00"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // Semicolons part the numbers, so a comma can serve as a decimal mark beside the point.
  EXPECT_EQ(Extensions::StringToVector("2,5;-1.25;3"), (Vec3{2.5f, -1.25f, 3}));
}

TEST_F(Helpers, EmailAddressesFollowThePattern) {
  for (const char* good : {"a@b.com", "-a.b@x.y-z.SE", "7@a.museum"}) EXPECT_TRUE(IsValidEmail(good)) << good;
  // The ending matters too: museum passes and shop does not, and SE may be in capitals but COM may
  // not.
  for (const char* bad : {"", "@b.com", ".a@b.com", "a_b@c.com", "a@b.COM", "a@.com", "a@b@c.com", "a@b.shop"}) {
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
  }
}

TEST_F(Helpers, CompressedTextComesBackAndDamageIsRefused) {
  const std::string text = std::string(20'000, 'x') + "★";
  const std::string packed = CompressString(text);
  // The packed text is a list of decimal byte values. 31 and 139 are the two bytes that open every
  // gzip stream.
  EXPECT_TRUE(packed.starts_with("31|139|"));
  EXPECT_EQ(DecompressString(packed), text);
  // 256 does not fit a byte, 1|2|3 is no gzip stream, and the last text lacks its final byte.
  for (const std::string& bad :
       {std::string(), std::string("31|256"), std::string("1|2|3"), packed.substr(0, packed.rfind('|'))}) {
    EXPECT_THROW(DecompressString(bad), std::runtime_error) << bad;
  }
}

TEST_F(Helpers, EncryptedTextComesBackOnlyWithItsKey) {
  EXPECT_EQ(Encrypt("Varnholm", "key"), "JVKm4SSH1LSmPUYZqFPvrQ==");  // As the openssl program has it.
  for (const std::string& text : {std::string(), std::string(16, 'a'), std::string(40, 'b')})
    EXPECT_EQ(Decrypt(Encrypt(text, "key"), "key"), text);
  // A wrong key gives an empty result, while text that is not Base64 throws, so a caller has to
  // expect both.
  EXPECT_EQ(Decrypt(Encrypt("Varnholm", "key"), "other"), std::nullopt);
  EXPECT_THROW(Decrypt("not Base64!", "key"), std::runtime_error);
}

TEST_F(Helpers, TheWebHelpersRefuseUnsafeInput) {
  // A line break in the subject would begin a new mail header, here a Bcc.
  EXPECT_THROW(SendEmail({.subject = "Hi\r\nBcc: all@example.com"}), std::invalid_argument);
  EXPECT_THROW(SendEmail({.attachment = "../README.md"}), std::invalid_argument);
  EXPECT_EQ(GetHtmlFromUri("file://" + (engine::DataFolder() / "settings.xml").string()), "");
}

TEST_F(Helpers, APoolKeepsNoMoreThanItsSize) {
  // The pool holds two objects, so the third one returned is dropped. The last one kept is rented
  // first, and the empty pool falls back on its factory: 2, 1, -1.
  ObjectPool<int> pool(2, [] { return -1; });
  for (const int object : {1, 2, 3}) pool.Return(object);
  for (const int expected : {2, 1, -1}) EXPECT_EQ(pool.Rent(), expected);
}

TEST_F(Helpers, AShuffleReachesEveryOrder) {
  std::set<std::string> orders;
  // Three letters have 3! = 6 orders. With an even shuffle the chance that 100 rounds miss any of
  // them is below one in ten million.
  for (int i = 0; i < 100; ++i) {
    std::string list = "abc";
    Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6);
}

TEST_F(Helpers, TriggerContactsAreRelayed) {
  const auto relay =
      Build(R"(<collider name="Zone" kind="trigger" radius="1"><triggerer-event/></collider>)")->Get<TriggererEvent>();
  const ObjectRef body = Build(R"(<collider name="Body" radius="1"/>)");
  std::string heard;
  // Each kind of contact adds its own sign, so a single pattern can check their order and number.
  relay->onTriggerEnter.Subscribe(world, [&](Collider&) { heard += '('; });
  relay->onTriggerStay.Subscribe(world, [&](Collider&) { heard += '-'; });
  relay->onTriggerExit.Subscribe(world, [&](Collider&) { heard += ')'; });
  RunFrames(4);
  // Nine units away, two shapes of radius 1 no longer touch, which ends the contact.
  body->SetPosition({9, 0, 0});
  RunFrames(2);
  EXPECT_THAT(heard, testing::MatchesRegex(R"(\(-{3,4}\))"));
}

}  // namespace
}  // namespace game
