/*
 * Drives a test server's account requests through real clients and compares the answers, the error
 * codes and the state that is read back afterwards. The fixture's helpers boil an account or a
 * list of friends down to plain values, so that one matcher can judge them. Tests that depend on
 * time move the fixture's clock forward instead of waiting. Others make the link fail, or end a
 * client with requests still on their way. Two plain tests at the end do without the server: one
 * puts a stub link under a client, the other calls the date function directly.
 */
#include <fstream>

#include "server/accounts/world_clock.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using Api = net::BackendClient;
using Social = net::SocialClient;
using net::Login;

class Accounts : public ServerTest {
 protected:
  // Throws if the account has no "CN" balance, so a missing entry fails the test and is not read
  // as 0.
  int CrownsOf(Player& player) { return InfoOf(player).balances.at("CN"); }

  Texts ItemsOf(Player& player) {
    Texts ids;
    for (const auto& item : InfoOf(player).inventory) ids.push_back(item.itemId);
    return ids;
  }

  // Takes a member function of the backend that answers with a list of friends. Each friend
  // becomes the name and the first tag, as in "Bob addReceiver". A failed request becomes the
  // single line "failed", so a test can tell a refusal from an empty list.
  template <class Request, class... Arguments>
  Texts Friends(Player& player, Request request, const Arguments&... arguments) {
    const auto list = Ask<std::vector<net::Friend>>(player.backend, request, arguments...);
    if (!list) return {"failed"};
    Texts lines;
    for (const auto& listed : list.value) lines.push_back(listed.displayName + " " + listed.tags.at(0));
    return lines;
  }
};
ON_EVERY_LINK(Accounts);

TEST_P(Accounts, ANewOneIsFurnishedAndOnlyItsIdLogsIn) {
  Player& first = Registered("Ann");
  EXPECT_THAT(first.login.customId, MatchesRegex("[0-9a-f]{32}"));
  const auto info = InfoOf(first);
  EXPECT_THAT(info.balances, ElementsAre(Pair("CN", 0)));
  EXPECT_THAT(info.statistics, ElementsAre(Pair("SOLO_RANKED_RATING", 1500), Pair("SOLO_UNRANKED_RATING", 1500)));
  EXPECT_THAT(info.userData, AllOf(SizeIs(5), Each(Pair(StartsWith("CURRENT_"), "0"))));
  EXPECT_THAT(ItemsOf(first),
              UnorderedElementsAre("Icon_0", "Icon_1", "Icon_2", "Field_0", "Weather_0", "Victory_0", "Damage_0"));

  Player& second = Stranger();
  // This id has the 32 hex digits that the pattern above asks for, so it is refused for being
  // unknown and not for its form.
  EXPECT_THAT(Ask<Login>(second.backend, &Api::LoginWithCustomId, std::string(32, 'a')),
              FailsWith(ErrorCode::UnknownCustomId));
  // The failed login must leave the connection without an account.
  EXPECT_THAT(Ask<int>(second.backend, &Api::AddCrowns, 1), FailsWith(ErrorCode::NotLoggedIn));
  EXPECT_EQ(Ask<Login>(second.backend, &Api::LoginWithCustomId, first.login.customId).value.displayName, "Ann");
  EXPECT_EQ(second.backend.AccountId(), info.accountId);
}

TEST_P(Accounts, NamesFollowTheRuleAndAreUniqueWhateverTheCase) {
  Player& ann = Registered("Ann");
  Player& other = Registered();
  // The names are refused as malformed, not as taken. "ab" has two characters, the long one 21,
  // and the last is shaped like a piece of SQL. The name is printed on failure to tell which one
  // slipped through.
  for (const char* name : {"ab", "12345", "Player_1", "Änne", "abcdefghij0123456789x", "a' OR '1'='1"}) {
    EXPECT_THAT(Ask(other.backend, &Api::SetDisplayName, name), FailsWith(ErrorCode::InvalidInput)) << name;
  }
  EXPECT_THAT(Ask(other.backend, &Api::SetDisplayName, "aNN"), FailsWith(ErrorCode::Taken));
  // Ann's own name in another spelling does not count as taken, so she may change its capitals,
  // while the same letters from another player were refused just before.
  EXPECT_TRUE(Ask(ann.backend, &Api::SetDisplayName, "ANN"));
  EXPECT_EQ(Ask<net::PlayerName>(other.backend, &Api::FindPlayer, "ann").value.accountId, ann.login.accountId);
  // Were the text pasted into a query, its condition would hold for every row and some player
  // would be found.
  EXPECT_THAT(Ask<net::PlayerName>(other.backend, &Api::FindPlayer, "' OR ''='"), FailsWith(ErrorCode::NotFound));
}

TEST_P(Accounts, AnEmailRecoversTheAccountAndNoSecretIsStored) {
  Player& ann = Registered("Ann");
  const std::string email = "ann@example.org";
  const std::string password = "correct horse";
  EXPECT_THAT(Ask(ann.backend, &Api::LinkEmail, "ann.example.org", password), FailsWith(ErrorCode::InvalidInput));
  // Five characters are too few for a password; the throttling test below links one with six.
  EXPECT_THAT(Ask(ann.backend, &Api::LinkEmail, email, "short"), FailsWith(ErrorCode::InvalidInput));
  ASSERT_TRUE(Ask(ann.backend, &Api::LinkEmail, email, password));

  Player& other = Registered();
  EXPECT_THAT(Ask(other.backend, &Api::LinkEmail, "ANN@example.org", password), FailsWith(ErrorCode::Taken));
  EXPECT_THAT(Ask<Login>(other.backend, &Api::LoginWithEmail, email, "wrong"), FailsWith(ErrorCode::WrongCredentials));
  const Login recovered = Ask<Login>(other.backend, &Api::LoginWithEmail, email, password).value;
  EXPECT_EQ(recovered.displayName, "Ann");
  EXPECT_EQ(InfoOf(other).email, email);
  // Logging in by e-mail must not invalidate the id from the registration, or the device that made
  // the account would be shut out by a recovery elsewhere.
  for (const auto& id : {recovered.customId, ann.login.customId}) {
    EXPECT_EQ(Ask<Login>(other.backend, &Api::LoginWithCustomId, id).value.accountId, ann.login.accountId);
  }

  std::ostringstream stored;
  // Reads the raw bytes of the files in the server's folder while the fixture is still running,
  // whatever their format.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    stored << std::ifstream(file.path()).rdbuf();
  }
  // Finding the e-mail shows that the search covers the account's data. Without that, the two
  // negative checks would also pass on empty text.
  EXPECT_THAT(stored.str(), AllOf(HasSubstr(email), Not(HasSubstr(password)), Not(HasSubstr(recovered.customId))));
}

TEST_P(Accounts, GuessingIsThrottledForAMinute) {
  // Matches the jump of the clock at the end of this test; change the two together.
  KeepIdleConnectionsOver(61s);
  Player& ann = Registered();
  ASSERT_TRUE(Ask(ann.backend, &Api::LinkEmail, "a@b.org", "secret"));
  // The guesses spell the address with a capital, yet they count against the login in small
  // letters below. The answers are ignored, so the test does not pin down at which guess the
  // throttle sets in.
  for (int guess = 0; guess < 5; ++guess) Ask<Login>(ann.backend, &Api::LoginWithEmail, "A@b.org", "guess");
  // Even the right password is refused now, so a guesser could not tell that it had hit.
  EXPECT_THAT(Ask<Login>(ann.backend, &Api::LoginWithEmail, "a@b.org", "secret"), FailsWith(ErrorCode::Throttled));
  for (int guess = 0; guess < 25; ++guess) Ask<Login>(ann.backend, &Api::LoginWithCustomId, "guess");
  EXPECT_THAT(Ask<Login>(ann.backend, &Api::LoginWithCustomId, "guess"), FailsWith(ErrorCode::Throttled));

  clock.Advance(61s);
  EXPECT_TRUE(Ask<Login>(ann.backend, &Api::LoginWithEmail, "a@b.org", "secret"));
}

TEST_P(Accounts, ASocialLinkRecoversTheAccountThatMadeItLast) {
  Player& ann = Registered("Ann");
  Player& bob = Registered("Bob");
  Social& social = ann.client.Social();
  ASSERT_TRUE(Ask(social, &Social::SignUp, "someone", "secret"));
  const std::string id = Ask<net::SocialProfile>(social, &Social::GetProfile).value.id;
  // Signing out first makes the later sign-in start without a session, so the equal id below comes
  // from the stored profile.
  social.SignOut();
  // Differs from the existing name in one capital, and has another password: names of social
  // accounts ignore case too.
  EXPECT_THAT(Ask(social, &Social::SignUp, "Someone", "another"), FailsWith(ErrorCode::Taken));
  EXPECT_THAT(Ask(social, &Social::SignIn, "someone", "another"), FailsWith(ErrorCode::WrongCredentials));
  ASSERT_TRUE(Ask(social, &Social::SignIn, "someone", "secret"));
  // Two failed fetches could agree on an empty id, which the second matcher rules out.
  EXPECT_THAT(Ask<net::SocialProfile>(social, &Social::GetProfile).value.id, AllOf(Eq(id), Not(IsEmpty())));

  // A genuine token that no account is linked to gives NotFound, whereas a forged one in the next
  // line gives WrongCredentials.
  EXPECT_THAT(Ask<Login>(ann.backend, &Api::LoginWithSocialToken, social.Token()), FailsWith(ErrorCode::NotFound));
  EXPECT_THAT(Ask(ann.backend, &Api::LinkSocialToken, "forged"), FailsWith(ErrorCode::WrongCredentials));
  Ask(ann.backend, &Api::LinkSocialToken, social.Token());
  EXPECT_TRUE(InfoOf(ann).socialLinked);
  // A social profile belongs to one account at a time: linking it to Bob takes it away from Ann.
  // Her client, logging in with the same token, therefore ends up in Bob's account.
  Ask(bob.backend, &Api::LinkSocialToken, social.Token());
  EXPECT_FALSE(InfoOf(ann).socialLinked);
  EXPECT_EQ(Ask<Login>(ann.backend, &Api::LoginWithSocialToken, social.Token()).value.displayName, "Bob");
}

TEST_P(Accounts, CrownsStayInRangeAndAClaimPaysOnceOrNotAtAll) {
  Player& ann = Registered();
  EXPECT_EQ(Ask<int>(ann.backend, &Api::AddCrowns, 10).value, 10);
  EXPECT_EQ(Ask<int>(ann.backend, &Api::SubtractCrowns, 4).value, 6);
  EXPECT_THAT(Ask<int>(ann.backend, &Api::SubtractCrowns, 7), FailsWith(ErrorCode::NotEnoughCrowns));
  // INT_MIN has no positive counterpart in an int, so turning the subtraction into an addition of
  // the negated amount would overflow.
  EXPECT_THAT(Ask<int>(ann.backend, &Api::SubtractCrowns, INT_MIN), FailsWith(ErrorCode::InvalidInput));

  const net::UserData mark{{"WELL_READ", "True"}};
  // The balance is 6, and 6 + INT_MAX does not fit in an int. The refusal must not leave the mark
  // behind, or the next claim would pay nothing; instead it pays 5 and reaches 11.
  EXPECT_THAT(Ask<net::Claim>(ann.backend, &Api::ClaimReward, mark, INT_MAX), FailsWith(ErrorCode::LimitReached));
  EXPECT_THAT(Ask<net::Claim>(ann.backend, &Api::ClaimReward, mark, 5).value, FieldsAre(true, 11));
  // The mark already has this value, so the claim succeeds as a request but grants nothing, and
  // the balance stays at 11.
  EXPECT_THAT(Ask<net::Claim>(ann.backend, &Api::ClaimReward, mark, 5).value, FieldsAre(false, 11));
  // A claim compares the mark's value and not merely its presence: once it reads "False", the same
  // claim pays again, 11 + 5 = 16.
  Ask(ann.backend, &Api::SetUserData, net::UserData{{"WELL_READ", "False"}});
  EXPECT_THAT(Ask<net::Claim>(ann.backend, &Api::ClaimReward, mark, 5).value, FieldsAre(true, 16));
}

TEST_P(Accounts, ValuesAreBoundedAndOthersCanReadThem) {
  Player& ann = Registered();
  Player& bob = Registered();
  net::UserData many;
  for (int i = 0; i < 60; ++i) many[std::to_string(i)] = "x";
  EXPECT_THAT(Ask(ann.backend, &Api::SetUserData, many), FailsWith(ErrorCode::LimitReached));
  // Asserts that the long value is refused, but leaves open with which code.
  EXPECT_FALSE(Ask(ann.backend, &Api::SetUserData, net::UserData{{"big", std::string(2000, 'x')}}));
  EXPECT_TRUE(Ask(ann.backend, &Api::SetUserData, net::UserData{{"CURRENT_ICON_INDEX", "2"}}));
  // Still the five entries of a new account: the sixty values were refused as a whole, and the
  // accepted one replaced an existing entry.
  EXPECT_THAT(Ask<net::UserData>(bob.backend, &Api::GetUserData, ann.login.accountId).value,
              AllOf(SizeIs(5), Contains(Pair("CURRENT_ICON_INDEX", "2"))));
  EXPECT_TRUE(Ask(bob.backend, &Api::ReportPlayer, ann.login.accountId, "cheating"));
  EXPECT_THAT(Ask(bob.backend, &Api::ReportPlayer, "nobody", "etc"), FailsWith(ErrorCode::NotFound));
}

TEST_P(Accounts, APurchaseChecksPriceBalanceAndOwnership) {
  Player& ann = Registered();
  const auto catalog = Ask<std::vector<net::CatalogItem>>(ann.backend, &Api::GetCatalog).value;
  EXPECT_THAT(catalog, AllOf(SizeIs(30), Contains(FieldsAre("Field_5", "Field", _, ElementsAre(Pair("CN", 400))))));

  Ask<int>(ann.backend, &Api::AddCrowns, 100);
  // Each row breaks one rule, with 100 crowns in hand: the true price of 400 is too much, a price
  // of 1 is not the catalog's, Icon_0 came with the registration, and Icon_12 is not for sale.
  const std::tuple<const char*, int, ErrorCode> refused[] = {{"Field_1", 400, ErrorCode::NotEnoughCrowns},
                                                             {"Field_1", 1, ErrorCode::WrongPrice},
                                                             {"Icon_0", 50, ErrorCode::AlreadyOwned},
                                                             {"Icon_12", 50, ErrorCode::NotFound}};
  for (const auto& [item, price, code] : refused) {
    EXPECT_THAT(Ask<int>(ann.backend, &Api::Purchase, item, price), FailsWith(code)) << item;
  }
  // 100 - 50 leaves 50, which also shows that the four refusals cost nothing. The items grow from
  // the seven of a new account to eight.
  EXPECT_EQ(Ask<int>(ann.backend, &Api::Purchase, "Icon_11", 50).value, 50);
  EXPECT_THAT(ItemsOf(ann), AllOf(SizeIs(8), Contains("Icon_11")));
  EXPECT_EQ(CrownsOf(ann), 50);
}

TEST_P(Accounts, OnlyTheReceiverOfARequestMakesAFriendship) {
  Player& ann = Registered("Ann");
  Player& bob = Registered("Bob");
  const std::string annId = ann.login.accountId;
  const std::string bobId = bob.login.accountId;
  // There is no request yet that could be confirmed, and in the next line Ann asks for herself.
  EXPECT_THAT(Friends(ann, &Api::ConfirmFriend, bobId), ElementsAre("failed"));
  EXPECT_THAT(Friends(ann, &Api::RequestFriend, annId), ElementsAre("failed"));
  Friends(ann, &Api::RequestFriend, bobId);
  // Asking again is no error and adds no second entry. The tag names the other player's part: Bob
  // is the receiver in Ann's list, and Ann the sender in his.
  EXPECT_THAT(Friends(ann, &Api::RequestFriend, bobId), ElementsAre("Bob addReceiver"));
  EXPECT_THAT(Friends(ann, &Api::ConfirmFriend, bobId), ElementsAre("failed"));
  EXPECT_THAT(Friends(bob, &Api::GetFriends), ElementsAre("Ann addSender"));
  EXPECT_THAT(Friends(bob, &Api::ConfirmFriend, annId), ElementsAre("Ann confirmed"));
  // A request to somebody who is already a friend must not set the friendship back to a pending
  // one.
  EXPECT_THAT(Friends(ann, &Api::RequestFriend, bobId), ElementsAre("Bob confirmed"));
  EXPECT_THAT(Friends(bob, &Api::DeclineFriend, annId), IsEmpty());
  // Bob's refusal removed the entry on both sides, so this one has nothing to remove. It still
  // answers with an empty list and not with "failed".
  EXPECT_THAT(Friends(ann, &Api::DeclineFriend, bobId), IsEmpty());
}

TEST_P(Accounts, TheLeaderboardListsThoseWithARankedGame) {
  const auto ownEntry = [&](Player& player) {
    return Ask<net::LeaderboardEntry>(player.backend, &Api::GetOwnLeaderboardEntry).value;
  };
  Player& newcomer = Registered("New");
  // Without a ranked game she gets an entry of her own, placed behind those listed. Nobody is
  // listed yet, hence position 0.
  EXPECT_THAT(ownEntry(newcomer), FieldsAre(0, 1500, newcomer.login.accountId, "New", _));

  Player& many = Stranger();
  for (int i = 0; i < 52; ++i) {
    // Each registration moves this one connection to a fresh account. Nothing waits for the
    // answers, so the test relies on requests being handled in order: the statistics must reach
    // the account just registered.
    many.backend.Register(nullptr);
    // The integer division gives neighbours the same rating: 0 and 1 get 1600, 2 and 3 get 1590,
    // and 50 and 51 get 1350.
    many.backend.SetStatistics({{"SOLO_RANKED_RATING", 1600 - i / 2 * 10}, {"SOLO_RANKED_GAMES_COUNT", 1}}, nullptr);
    // Account 7 ties with account 6 at 1570. Its own position must point at itself in the list,
    // which fails if the two queries order equals differently.
    if (i != 7) continue;
    const auto own = ownEntry(many);
    const auto top = Ask<std::vector<net::LeaderboardEntry>>(many.backend, &Api::GetLeaderboard).value;
    EXPECT_EQ(top.at(own.position).accountId, own.accountId) << "a tie is settled alike in both";
  }
  const auto top = Ask<std::vector<net::LeaderboardEntry>>(many.backend, &Api::GetLeaderboard).value;
  // The list stops at 50 of the 52. Its last place goes to the pair 48 and 49, whose rating is
  // 1600 - 24 * 10 = 1360.
  ASSERT_EQ(top.size(), 50u);
  EXPECT_THAT(top.front(), FieldsAre(0, 1600, _, _, Contains(Pair("SOLO_RANKED_GAMES_COUNT", 1))));
  EXPECT_THAT(top.back(), FieldsAre(49, 1360, _, _, _));
  // Her 1500 beats many of the ratings, but all 52 with a ranked game come first.
  EXPECT_EQ(ownEntry(newcomer).position, 52);
}

TEST_P(Accounts, RequestsKeepTheirOrderThroughAnExpiredTicket) {
  KeepIdleConnectionsOver(48h);
  Player& ann = Registered();
  clock.Advance(48h);
  std::vector<int> balances;
  // A refusal is noted as -1, which cannot be mistaken for a balance, since subtracting more than
  // there is fails.
  const auto note = [&](const net::Result<int>& result) { balances.push_back(result ? result.value : -1); };
  ann.backend.AddCrowns(5, note);
  ann.backend.SubtractCrowns(6, note);
  ann.backend.SubtractCrowns(2, note);
  Until([&] { return balances.size() == 3; });
  // Adding 5 gives 5, taking 6 is refused, and taking 2 leaves 3. Another order, or an addition
  // sent twice after the renewed login, would give other numbers.
  EXPECT_THAT(balances, ElementsAre(5, -1, 3));
}

TEST_P(Accounts, WhatIsWrittenJustBeforeQuittingIsKept) {
  Player& ann = Registered();
  {
    net::Client quitter(OpenLink(), clock);
    const auto unheard = [](const auto&) { ADD_FAILURE() << "a callback ran while the client ended"; };
    // The next two requests are made before this login is answered, and must still reach Ann's
    // account when the client ends at the closing brace.
    quitter.Backend().LoginWithCustomId(ann.login.customId, unheard);
    quitter.Backend().SetStatistics({{"SOLO_RANKED_RATING", 1419}}, unheard);
    quitter.Backend().AddCrowns(7, unheard);
  }
  const auto info = InfoOf(ann);
  EXPECT_EQ(info.statistics.at("SOLO_RANKED_RATING"), 1419);
  EXPECT_EQ(info.balances.at("CN"), 7);

  // Nor does a server that never answers keep the game from ending.
  ann.link->SetState(net::FaultyLink::State::Silent);
  ann.backend.AddCrowns(1, nullptr);
  // Destroys the clients, and with them what ann refers to, so nothing may use her after this. The
  // check is that the call returns.
  players.clear();
}

TEST_P(Accounts, EveryRequestIsAnsweredOnceWhenTheLinkFails) {
  Player& ann = Registered();
  int failures = 0;
  const auto count = [&](const net::Result<int>& result) {
    EXPECT_THAT(result, FailsWith(ErrorCode::Unreachable));
    ++failures;
  };
  ann.link->SetState(net::FaultyLink::State::Cut);
  ann.backend.AddCrowns(1, count);
  Until([&] { return failures == 1; });

  ann.link->SetState(net::FaultyLink::State::Working);
  // Longer than the client waits: after 15 seconds both requests have failed, although the link
  // has lost nothing.
  ann.link->SetDelay(20s);
  ann.backend.AddCrowns(1, count);
  // A different amount from the first, so that the balance tells which of the two arrived.
  ann.backend.AddCrowns(10, count);
  clock.Advance(15s);
  Until([&] { return failures == 3; });

  // The first of the two gets through after all, and its late answer is taken for nobody's.
  ann.link->SetDelay(0s);
  Until([&] { return CrownsOf(ann) == 1; });
  // A late answer that was matched to a request already given up would have called back a fourth
  // time.
  EXPECT_EQ(failures, 3);
}

/// Answers every request with the same refusal, as a broken or foreign server might.
class RefusingLink final : public net::Link {
 public:
  explicit RefusingLink(std::string body) : body(std::move(body)) {}

  // Answers before Send returns, so the client meets the response while it is still sending.
  void Send(net::Request, ResponseHandler onResponse) override { onResponse({.status = 400, .body = body}); }
  std::unique_ptr<net::Channel> OpenChannel(net::ChannelHandlers handlers) override {
    handlers.onClosed();
    return nullptr;
  }

 private:
  std::string body;
};

// A form shows the failure's text and waits for another try, so the text must say something.
TEST(ServerRefusal, AlwaysComesWithATextToShow) {
  // An empty text, no text at all, broken JSON and an empty body must all end as the same kind of
  // failure.
  for (const char* body : {R"({"error": {"code": 2, "message": ""}})", R"({"error": {"code": 2}})", "{", ""}) {
    const net::ManualClock clock;
    net::Client client(std::make_unique<RefusingLink>(body), clock);
    std::optional<net::Result<net::Done>> answer;
    client.Backend().SetDisplayName("Ingrid", [&](const net::Result<net::Done>& result) { answer = result; });
    // Bounded, so that a lost answer fails the assertion below and does not hang the test.
    for (int polls = 0; polls < 10 && !answer; ++polls) client.Poll();
    ASSERT_TRUE(answer) << body;
    EXPECT_THAT(*answer, FailsWith(ErrorCode::ServerFault)) << body;
  }
}

TEST_P(Accounts, TheDateNeedsNoLogin) {
  EXPECT_EQ(Ask<std::string>(Stranger().client.WorldClock(), &net::DateClient::Fetch).value,
            R"(mycallback({"currentDateTime":"2026-03-09T14:05+01:00"});)");
}

TEST(WorldClock, FollowsSummerTime) {
  using std::chrono::sys_days;
  // The dates on the left are in UTC, where the switch happens at 01:00. In March 00:59 is still
  // 01:59 local time, and a minute later it is 03:00. In October 01:00 is the second 02:00 of that
  // night. The last case crosses into the next year.
  const std::pair<net::Date, const char*> cases[] = {{sys_days(2026y / 3 / 29) + 59min, "2026-03-29T01:59+01:00"},
                                                     {sys_days(2026y / 3 / 29) + 1h, "2026-03-29T03:00+02:00"},
                                                     {sys_days(2026y / 10 / 25) + 1h, "2026-10-25T02:00+01:00"},
                                                     {sys_days(2026y / 12 / 31) + 23h, "2027-01-01T00:00+01:00"}};
  for (const auto& [date, text] : cases) EXPECT_EQ(CentralEuropeanTime(date), text);
}

}  // namespace
}  // namespace server::test
