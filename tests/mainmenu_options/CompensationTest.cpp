// The compensation request against a loopback gift server: the answers that pay, those that do not,
// a silent server, a refused connection and an oversized answer.
#include "OptionsFixture.h"

#include "common/ALLDATA.h"
#include "common/CloudSaveClient.h"
#include "mainmenu/MainMenuNames.h"
#include "services/Reward.h"

#include <chrono>
#include <string>

namespace {

// The peer answers only the gift path, so the device holds an account already and registers nothing.
class CompensationTest : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        // The token is stored before the first tap, so a claim sends the gift request alone. The
        // check for exactly one recorded request relies on this.
        store.SetString(CloudSaveClient::Token_Key, "device-token");
    }

    std::string Text(int index) { return Game().Text_Data(index); }

    // Presses the compensation button and waits (in real time, frames running) for the answer.
    void Claim(double seconds = 3) {
        // The first tap opens the inquiry popup and the second sends the claim, which swaps that
        // popup for the result popup with its waiting text.
        driver->Tap("Inquiry_Button");
        driver->Tap("Handling_Button");
        EXPECT_FALSE(driver->IsShown("Zendesk_Popup"));
        EXPECT_TRUE(driver->IsShown("Zendesk_Result_Popup"));
        EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), "Network Connecting");
        // The wait ends on a change from the waiting text, whether the claim paid or failed, so
        // the caller still has to check which text came. The limit is in real seconds because the
        // answer crosses a real socket; slow cases pass a longer one.
        WaitReal([&] { return driver->TextOf("Zendesk_Result_Popup_Text") != "Network Connecting"; },
                 "the gift answer", seconds);
    }
};

TEST_F(CompensationTest, APositiveAnswerPaysThatMuchGoldAndSaves) {
    peer->Answer(LoopbackPeer::Reply::Body, "500");
    const int gold = Game().User_Gold;
    Claim();
    EXPECT_EQ(Game().User_Gold, gold + 500);
    // A record that was not written reads as -1 here and fails the comparison, instead of reading
    // an empty optional.
    EXPECT_EQ(CommittedInt("User_Gold").value_or(-1), gold + 500) << "the player record is saved";
    EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), Text(500004) + "(" + Text(14) + " x500)");
    EXPECT_TRUE(driver->IsShown("Zendesk_Result_OK_Button"));
    driver->Tap("Zendesk_Result_OK_Button");
    EXPECT_FALSE(driver->IsShown("Zendesk_Result_Popup"));
    // The request is the form the gift service reads.
    const std::vector<std::string> requests = peer->Requests();
    // Stops the test here if the count is wrong, since the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test on the request line.
    EXPECT_EQ(requests[0].rfind("POST /QuenlarGameData/GameReward.aspx HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("application/x-www-form-urlencoded"), std::string::npos);
    // The blank line in front ties the match to the start of the body, so the same text among the
    // headers would not count.
    EXPECT_NE(requests[0].find("\r\n\r\nidx=" + Game().User_ID + "&gameid=1336"), std::string::npos)
        << requests[0];
    EXPECT_EQ(engine::GameObject::Find(MainMenuNames::Option_UI_Panel)->GetComponent<Reward>(), nullptr)
        << "the request removes itself";
}

TEST_F(CompensationTest, AnswersThatAreNotAPositiveNumberPayNothing) {
    // Zero and -5 are numbers but not positive, 12abc has a tail, 99999999999 does not fit an int
    // (at most 2147483647) and 1.5 is not whole.
    for (const char* answer : {"0", "-5", "abc", "12abc", "", "99999999999", "1.5"}) {
        SCOPED_TRACE(answer);
        peer->Answer(LoopbackPeer::Reply::Body, answer);
        const int gold = Game().User_Gold;
        Claim();
        EXPECT_EQ(Game().User_Gold, gold);
        EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), Text(500003));
        // Closes the result so that the next round can start again from the inquiry button.
        driver->Tap("Zendesk_Result_OK_Button");
        driver->WaitFrames(1);
    }
}

TEST_F(CompensationTest, AnAmountReadsAsAWholeNumberWithBlanksAround) {
    // Calls the parser directly, without a server. Zero means "pay nothing" for a real 0, a
    // negative number and unreadable text alike. Blanks may surround the number but not split it,
    // so "3 4" gives 0, and 2147483648, one above the largest int, gives 0 instead of wrapping
    // round.
    const struct {
        const char* answer;
        int amount;
    } cases[] = {{"500", 500}, {" 42\r\n", 42}, {"+7", 7},         {"0", 0},   {"-1", 0},
                 {"abc", 0},   {"", 0},         {"2147483648", 0}, {"3 4", 0}, {"connection error", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(OPTION_UI_Script::Compensation_Amount(c.answer), c.amount) << '"' << c.answer << '"';
    }
}

TEST_F(CompensationTest, ASilentServerTimesOutAfterFiveSecondsWhileTheGameRuns) {
    peer->Answer(LoopbackPeer::Reply::Silent);
    const int gold = Game().User_Gold;
    const int framesBefore = driver->framesRun();
    const auto start = std::chrono::steady_clock::now();
    // Twelve seconds leave room for the five-second time-out and the report after it; the default
    // of three would give up first.
    Claim(12);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Five seconds of time-out on the clock (the second before the report is game time, which this
    // fixed-step run spends in a fraction of that).
    EXPECT_GE(waited, 5.0);
    EXPECT_GT(driver->framesRun() - framesBefore, 300) << "frames kept running while the request waited";
    EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), Text(500003));
    EXPECT_EQ(Game().User_Gold, gold);
}

TEST_F(CompensationTest, ARefusedConnectionAndAnOversizedAnswerPayNothing) {
    const int gold = Game().User_Gold;
    // Ten mebibytes of the digit 7: a client that cut the answer down to its first few digits
    // would read a positive amount and pay it, so the whole answer has to be turned down.
    peer->Answer(LoopbackPeer::Reply::Body, std::string(10 * 1024 * 1024, '7'));
    Claim(10);
    EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), Text(500003));
    EXPECT_EQ(Game().User_Gold, gold);
    driver->Tap("Zendesk_Result_OK_Button");

    // Here the connection is accepted and the request read, then closed without a byte of answer.
    // The case where no connection is made at all has its own fixture below.
    peer->Answer(LoopbackPeer::Reply::Close);
    Claim();
    EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), Text(500003));
    EXPECT_EQ(Game().User_Gold, gold);
}

// Starts the game against a port where nobody listens, in place of the usual set-up, so the
// connection itself fails.
class RefusedCompensationTest : public OptionsFixture {
protected:
    void SetUp() override {
        peer = std::make_unique<LoopbackPeer>();
        StartWithGiftServer("http://127.0.0.1:" + std::to_string(LoopbackPeer::ClosedPort()));
    }
};

TEST_F(RefusedCompensationTest, NobodyListeningPaysNothing) {
    const int gold = Game().User_Gold;
    driver->Tap("Inquiry_Button");
    driver->Tap("Handling_Button");
    WaitReal([&] { return driver->TextOf("Zendesk_Result_Popup_Text") != "Network Connecting"; },
             "the failure", 4);
    EXPECT_EQ(driver->TextOf("Zendesk_Result_Popup_Text"), Game().Text_Data(500003));
    EXPECT_EQ(Game().User_Gold, gold);
}

}  // namespace
