// The replay file's text: what is written reads back the same, and a damaged file says where.
#include "automation/ReplayFile.h"
#include "automation/RunRecorder.h"
#include "automation/StateHasher.h"
#include "engine/core/Context.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the text form of a recording and the recorder that produces one. Sample builds a file
// full of values that are easy to lose in text; one test writes it, parses it and compares field
// by field, with SameEvent for the input events, and another cuts up its text to make damaged
// files. The last test runs a RunRecorder over a live engine context to see which frame each event
// is filed under and which frames are hashed.
automation::ReplayFile Sample() {
    automation::ReplayFile file;
    // 2^64 - 1 has no exact double, so the seed survives only if it is parsed as an integer.
    file.header.seed = std::numeric_limits<std::uint64_t>::max();
    file.header.fixedDt = 0.0166666f;
    file.header.scene = "Survival";
    file.header.hashEvery = 30;
    // Far above 2^53 and odd, so a trip through a double would change the last digits.
    file.header.clockUtcTicks = 639'000'000'000'123'457;
    file.header.clockUtcOffsetMinutes = -300;
    // One value of each kind. The tab and the newline must be escaped, since the format is read
    // line by line.
    file.header.prefs = {{"Name", std::string("tab\there\nline")}, {"Option", 0.1f}, {"Stage_1_1", 3}};
    file.header.start = {{"mode", "survival"}, {"stage", "12"}};
    file.events[1] = {
        engine::PointerEvent{
            engine::PointerEvent::Kind::Down, engine::PointerEvent::Source::Touch, 2, 0, {0.1f, 719.99f}},
        engine::KeyEvent{engine::KeyCode::Escape, true}};
    // Leaves frames 2 to 6 without events, and uses a negative and a very small coordinate.
    file.events[7] = {
        engine::PointerEvent{
            engine::PointerEvent::Kind::Cancel, engine::PointerEvent::Source::Mouse, 0, 1, {-3.25f, 1e-7f}},
        engine::KeyEvent{engine::KeyCode::F12, false}};
    file.hashes = {{7, {0xfedcba9876543210ull, {{"frame", 1}, {"zombies", 0xffffffffffffffffull}}}}};
    // Past the last event and hash, both at frame 7, so the length cannot be worked out from them.
    file.frames = 9;
    return file;
}

bool SameEvent(const automation::InputEvent& a, const automation::InputEvent& b) {
    // Once the kinds match, the std::get calls on b below cannot throw.
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* pa = std::get_if<engine::PointerEvent>(&a)) {
        const auto& pb = std::get<engine::PointerEvent>(b);
        // Coordinates are compared exactly on purpose: a replay needs the same floats, not close
        // ones.
        return pa->kind == pb.kind && pa->source == pb.source && pa->fingerId == pb.fingerId &&
               pa->button == pb.button && pa->position.x == pb.position.x && pa->position.y == pb.position.y;
    }
    const auto& ka = std::get<engine::KeyEvent>(a);
    const auto& kb = std::get<engine::KeyEvent>(b);
    return ka.key == kb.key && ka.down == kb.down;
}

}  // namespace

TEST(ReplayFile, WhatIsWrittenReadsBackExactly) {
    const automation::ReplayFile file = Sample();
    std::string error;
    const auto read = automation::ReplayFile::Parse(file.Write(), &error);
    // ASSERT, because everything below dereferences the result.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->header.seed, file.header.seed);
    EXPECT_EQ(read->header.fixedDt, file.header.fixedDt);
    EXPECT_EQ(read->header.scene, "Survival");
    EXPECT_EQ(read->header.hashEvery, 30);
    EXPECT_EQ(read->header.clockUtcTicks, file.header.clockUtcTicks);
    EXPECT_EQ(read->header.clockUtcOffsetMinutes, -300);
    ASSERT_EQ(read->header.prefs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read->header.prefs[i].key, file.header.prefs[i].key);
        // Compares kind as well as value: an integer 3 read back as 3.0 would not be equal.
        EXPECT_EQ(read->header.prefs[i].value, file.header.prefs[i].value);
    }
    EXPECT_EQ(read->header.start, file.header.start);
    ASSERT_EQ(read->events.size(), 2u);
    for (const auto& [frame, events] : file.events) {
        // at() throws if the frame is missing; together with the count of 2 above, this proves the
        // frames are the same.
        ASSERT_EQ(read->events.at(frame).size(), events.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_TRUE(SameEvent(read->events.at(frame)[i], events[i]))
                << "frame " << frame << " event " << i;
        }
    }
    ASSERT_EQ(read->hashes.size(), 1u);
    EXPECT_EQ(read->hashes[0].frame, 7);
    EXPECT_EQ(read->hashes[0].digest.total, 0xfedcba9876543210ull);
    EXPECT_EQ(read->hashes[0].digest.parts, file.hashes[0].digest.parts);
    EXPECT_EQ(read->frames, 9);
    // Writing the parsed file again must give identical text, which also covers whatever the
    // checks above do not compare.
    EXPECT_EQ(read->Write(), file.Write());
}

TEST(ReplayFile, ADamagedFileIsRefusedWithTheLineAndTheReason) {
    const std::string good = Sample().Write();
    const std::string header = good.substr(0, good.find('\n') + 1);
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"not a replay", "{\"do\":\"tap\"}\n{\"end\":1}\n", "line 1: not a replay file"},
        {"cut short", good.substr(0, good.rfind("{\"end\"")), "has no end line"},
        {"garbage line", header + "frame 3\n{\"end\":3}\n", "line 2: not a JSON object"},
        {"frames out of order",
         header + "{\"frame\":4,\"events\":[]}\n{\"frame\":2,\"events\":[]}\n{\"end\":5}\n",
         "line 3: frame 2 is out of order"},
        {"frame zero", header + "{\"frame\":0,\"events\":[]}\n{\"end\":5}\n", "line 2: frames count from 1"},
        {"unknown event", header + "{\"frame\":1,\"events\":[{\"type\":\"swipe\"}]}\n{\"end\":1}\n",
         "line 2: unknown event type \"swipe\""},
        {"bad key", header + "{\"frame\":1,\"events\":[{\"type\":\"key_down\",\"key\":999}]}\n{\"end\":1}\n",
         "key code 999 is not a key"},
        {"short hash", header + "{\"frame\":1,\"hash\":\"abc\"}\n{\"end\":1}\n", "not a hash of 16"},
        {"end before frames", header + "{\"frame\":8,\"events\":[]}\n{\"end\":5}\n", "the end comes before"},
        {"text after the end", header + "{\"end\":5}\n{\"frame\":8,\"events\":[]}\n", "nothing may follow"},
        {"newer version", "{\"replay\":\"hollowrush\",\"version\":2}\n{\"end\":1}\n",
         "version 2 is not supported"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(automation::ReplayFile::Parse(c.text, &error)) << c.what;
        // Only part of the message is matched, so the wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ReplayFile, LoadAndSaveSayWhichFileFailed) {
    std::string error;
    EXPECT_FALSE(automation::ReplayFile::Load("/nonexistent/run.replay", &error));
    EXPECT_NE(error.find("\"/nonexistent/run.replay\" cannot be read"), std::string::npos) << error;
    EXPECT_FALSE(Sample().Save("/nonexistent/run.replay", &error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

TEST(RunRecorder, FilesEventsUnderTheNextFrameAndLeavesOutWhatTheGameQueuesItself) {
    engine::Context context;
    automation::StateHasher hasher;
    automation::ReplayHeader header;
    header.hashEvery = 2;
    automation::RunRecorder recorder(header, hasher);
    // Both events are queued before any frame has run, so they belong to frame 1.
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, 0, {1, 2});
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    recorder.RunFrame([&] { context.RunFrame(1.0f / 60); });
    // Queued while the frame runs, as game code would: it does so again in a replay.
    recorder.RunFrame([&] {
        context.RunFrame(1.0f / 60);
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    });
    // Queued between frames after two have run, so it is filed under frame 3.
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, 0, {1, 2});
    recorder.RunFrame([&] { context.RunFrame(1.0f / 60); });

    const automation::ReplayFile file = recorder.Finish();
    EXPECT_EQ(file.frames, 3);
    // Frame 2 gets no entry: the key release was queued inside its callback.
    ASSERT_EQ(file.events.size(), 2u);
    EXPECT_EQ(file.events.at(1).size(), 2u);
    // Just the touch. The key release was also waiting when frame 3 began, but recording it would
    // make a replay deliver it twice.
    ASSERT_EQ(file.events.at(3).size(), 1u);
    EXPECT_EQ(std::get<engine::PointerEvent>(file.events.at(3)[0]).kind, engine::PointerEvent::Kind::Up);
    // Every second frame, and the last frame closes the file.
    ASSERT_EQ(file.hashes.size(), 2u);
    // With hashEvery at 2, frame 2 is hashed on schedule and frame 3 only because it is the last.
    EXPECT_EQ(file.hashes[0].frame, 2);
    EXPECT_EQ(file.hashes[1].frame, 3);
    EXPECT_NE(file.hashes[0].digest.total, file.hashes[1].digest.total);
}
