// The storage contract, run on SQLite and on PostgreSQL alike.
#include "Backends.h"
#include "server/Secrets.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace servertest;

// Holds both database backends to one contract by calling the storage interface directly, without
// HTTP. SetUp opens a fresh database for the backend under test, migrates it and creates the
// account PLAYER, which the tests build on. Times are passed in as plain numbers, so expiry is
// tested without waiting. Tests about several servers open a second storage on the same URL and
// use both, some of them from concurrent threads.
class StorageTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        url = FreshDatabase(GetParam(), files);
        storage = server::OpenStorage(url);
        // The tables must exist before the account below can be created.
        storage->Migrate();
        ASSERT_TRUE(storage->CreateAccount("PLAYER", server::Secrets::Hash("token-1"), 100));
    }

    // Members are destroyed in reverse order, so the storage is closed before the files object it
    // may depend on goes away.
    TempFile files;
    std::string url;
    std::unique_ptr<server::Storage> storage;
};

TEST_P(StorageTest, MigrationsRunOnceAndReachTheNewestVersion) {
    const int version = storage->SchemaVersion();
    EXPECT_GE(version, 1);
    // Migrate returns the version reached, so a second run with nothing to do gives the same
    // number.
    EXPECT_EQ(storage->Migrate(), version);
    // Another server starting on the same database finds it current and its data intact.
    auto second = server::OpenStorage(url);
    EXPECT_EQ(second->Migrate(), version);
    EXPECT_EQ(second->AccountOfToken(server::Secrets::Hash("token-1")), "PLAYER");
}

TEST_P(StorageTest, AnAccountIsMadeOnceAndFoundByItsTokenOnly) {
    EXPECT_FALSE(storage->CreateAccount("PLAYER", server::Secrets::Hash("token-2"), 101));
    EXPECT_EQ(storage->AccountOfToken(server::Secrets::Hash("token-1")), "PLAYER");
    // The refused registration must not leave its token behind, or a stranger could take over an
    // existing id.
    EXPECT_EQ(storage->AccountOfToken(server::Secrets::Hash("token-2")), std::nullopt);
    // Storage matches what it is given against stored hashes; hashing is the caller's job, so the
    // plain token finds nothing.
    EXPECT_EQ(storage->AccountOfToken("token-1"), std::nullopt);
}

TEST_P(StorageTest, ATransferCodeIsSpentOnceAndOnlyBeforeItExpires) {
    // Both codes are open at once for one account and expire at 1000: spending at 999 works, while
    // spending at 1000 is already too late.
    storage->PutTransferCode("PLAYER", server::Secrets::Hash("ABCD-EFGH"), 1000);
    storage->PutTransferCode("PLAYER", server::Secrets::Hash("WXYZ-2345"), 1000);
    EXPECT_EQ(storage->SpendTransferCode(server::Secrets::Hash("NOPE-NOPE"), server::Secrets::Hash("t"), 500),
              std::nullopt);
    EXPECT_EQ(
        storage->SpendTransferCode(server::Secrets::Hash("ABCD-EFGH"), server::Secrets::Hash("new"), 999),
        "PLAYER");
    EXPECT_EQ(
        storage->SpendTransferCode(server::Secrets::Hash("ABCD-EFGH"), server::Secrets::Hash("again"), 999),
        std::nullopt);
    EXPECT_EQ(
        storage->SpendTransferCode(server::Secrets::Hash("WXYZ-2345"), server::Secrets::Hash("late"), 1000),
        std::nullopt);
    // The new device's token reaches the account; the old device's still does.
    EXPECT_EQ(storage->AccountOfToken(server::Secrets::Hash("new")), "PLAYER");
    EXPECT_EQ(storage->AccountOfToken(server::Secrets::Hash("token-1")), "PLAYER");
    // Failed spends must not register the token hash that came with them.
    EXPECT_EQ(storage->AccountOfToken(server::Secrets::Hash("again")), std::nullopt);
    EXPECT_EQ(storage->AccountOfToken(server::Secrets::Hash("late")), std::nullopt);
}

TEST_P(StorageTest, SavesCountUpKeepTheLastFiveAndRefuseAnOlderBase) {
    // Each save names the version before it as its base: i = 0 stores version 1 and i = 6 stores
    // version 7. Keeping five then leaves 7 down to 3, newest first.
    for (int i = 0; i < 7; ++i) {
        const server::SaveAttempt attempt = storage->PutSave("PLAYER", i, Blob(i), 200 + i);
        ASSERT_TRUE(attempt.stored);
        EXPECT_EQ(attempt.version, i + 1);
    }
    EXPECT_EQ(storage->SaveVersions("PLAYER"), (std::vector<std::int64_t>{7, 6, 5, 4, 3}));

    // Base 6 is just one behind the current 7. The refusal reports the current version, and the
    // latest blob stays Blob(6), from the seventh save.
    const server::SaveAttempt stale = storage->PutSave("PLAYER", 6, Blob(99), 300);
    EXPECT_FALSE(stale.stored);
    EXPECT_EQ(stale.version, 7);
    const auto latest = storage->LatestSave("PLAYER");
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->version, 7);
    EXPECT_EQ(latest->blob, Blob(6));
    EXPECT_EQ(storage->LatestSave("NOBODY"), std::nullopt);
}

TEST_P(StorageTest, OfConcurrentSavesOnOneBaseExactlyOneIsStored) {
    // Two servers on one database, four savers on each.
    auto second = server::OpenStorage(url);
    std::atomic<int> stored = 0;
    std::vector<std::thread> savers;
    for (int i = 0; i < 8; ++i) {
        savers.emplace_back([&, i] {
            // Even threads use one storage and odd ones the other, so the conflict has to be
            // settled in the database and not by a lock inside one storage object.
            server::Storage& through = i % 2 == 0 ? *storage : *second;
            if (through.PutSave("PLAYER", 0, Blob(i), 400).stored) {
                ++stored;
            }
        });
    }
    for (auto& saver : savers) {
        saver.join();
    }
    EXPECT_EQ(stored, 1);
    // The seven losers leave no version behind.
    EXPECT_EQ(storage->SaveVersions("PLAYER"), (std::vector<std::int64_t>{1}));
}

TEST_P(StorageTest, AGiftPaysOnceAcrossRepeatedAndConcurrentClaims) {
    // PLAYER is owed 500 + 250 = 750. The cap of 2,000,000,000 used below is far above that, so it
    // plays no part here.
    storage->AddGift("PLAYER", 500, "sorry", 10);
    storage->AddGift("PLAYER", 250, "", 11);
    storage->AddGift("OTHER", 9000, "", 12);
    auto second = server::OpenStorage(url);
    std::atomic<std::int64_t> paid = 0;
    std::vector<std::thread> claims;
    for (int i = 0; i < 8; ++i) {
        claims.emplace_back([&, i] {
            server::Storage& through = i % 2 == 0 ? *storage : *second;
            paid += through.ClaimGifts("PLAYER", 2'000'000'000, 20);
        });
    }
    for (auto& claim : claims) {
        claim.join();
    }
    // The sum is checked rather than single results, because it does not matter which claim was
    // paid.
    EXPECT_EQ(paid, 750);
    EXPECT_EQ(storage->ClaimGifts("PLAYER", 2'000'000'000, 21), 0);
    EXPECT_EQ(storage->ClaimGifts("OTHER", 2'000'000'000, 21), 9000);
}

TEST_P(StorageTest, AClaimStaysWithinTheCapAndLeavesTheRestForLater) {
    storage->AddGift("PLAYER", 600, "", 1);
    storage->AddGift("PLAYER", 600, "", 2);
    storage->AddGift("PLAYER", 100, "", 3);
    // Gifts are paid whole and in order: 600 + 600 would pass 1000, so the first claim stops at
    // 600. It does not skip ahead to the 100, which would have made 700; the next claim pays 600 +
    // 100.
    EXPECT_EQ(storage->ClaimGifts("PLAYER", 1000, 5), 600);
    EXPECT_EQ(storage->ClaimGifts("PLAYER", 1000, 6), 700);
    EXPECT_EQ(storage->ClaimGifts("PLAYER", 1000, 7), 0);
}

TEST_P(StorageTest, LeaderboardsKeepEachPlayersBestAndRankTiesEqual) {
    const std::string board = "leaderboard_highest_stage_ranking";
    storage->ReportScore(board, "A", 30, 1);
    storage->ReportScore(board, "B", 50, 2);
    storage->ReportScore(board, "C", 30, 3);
    storage->ReportScore(board, "B", 10, 4);  // lower than B's best: ignored
    storage->ReportScore(board, "A", 40, 5);
    // A higher score on another board must not lift C on this one.
    storage->ReportScore("leaderboard_highest_player_level_ranking", "C", 99, 6);

    const auto top = storage->TopScores(board, 2);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].userId, "B");
    EXPECT_EQ(top[0].score, 50);
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_EQ(top[1].userId, "A");
    EXPECT_EQ(top[1].rank, 2);
    ASSERT_TRUE(storage->RankOf(board, "C"));
    // The bests are B 50, A 40 and C 30, so C is third although the top list was cut at two. D's
    // later 30 ties with C and shares rank 3.
    EXPECT_EQ(storage->RankOf(board, "C")->rank, 3);
    EXPECT_EQ(storage->RankOf(board, "C")->score, 30);
    storage->ReportScore(board, "D", 30, 7);
    EXPECT_EQ(storage->RankOf(board, "D")->rank, 3);
    EXPECT_EQ(storage->RankOf(board, "NOBODY"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
