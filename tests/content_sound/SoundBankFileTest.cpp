// The baked clip files: what the build wrote is what the sound code makes, and damaged files are named.
#include "content/common/SoundBankFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "content/common/SoundClips.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sound/SoundIndex.h"
#include "support/BuildPaths.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// A copy of the build's baked sound folder that a case may damage.
class SoundCopy {
public:
    // The random suffix keeps runs at the same time apart. The sound folder is recreated under
    // root, so root can serve as the asset root and damage stays out of the build's own files.
    SoundCopy() {
        root = fs::temp_directory_path() / ("sound-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / kSoundFolder);
        fs::copy(fs::path(testsupport::AssetsDir()) / kSoundFolder, root / kSoundFolder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~SoundCopy() {
        std::error_code ec;
        // The error_code form reports failure without throwing; an exception leaving a destructor
        // would end the whole test run.
        fs::remove_all(root, ec);
    }
    fs::path File(const std::string& name) const { return root / kSoundFolder / name; }
    fs::path root;
};

TEST(SoundBankFileTest, BakedClipsAreTheMadeClipsToTheNearest16BitStep) {
    engine::Context context;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    engine::LogCapture capture;
    const auto loaded = SoundBankFile::Load(SoundIndex::Count);
    EXPECT_EQ(capture.Errors(), 0) << capture.Text();
    const auto made = MakeSoundClips();
    ASSERT_EQ(loaded.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i]->name());
        ASSERT_NE(loaded[i], nullptr);
        EXPECT_EQ(loaded[i]->name(), made[i]->name());
        EXPECT_EQ(loaded[i]->channels(), made[i]->channels());
        EXPECT_EQ(loaded[i]->frequency(), made[i]->frequency());
        ASSERT_EQ(loaded[i]->samples().size(), made[i]->samples().size());
        float worst = 0;
        for (size_t s = 0; s < made[i]->samples().size(); ++s) {
            worst = std::max(worst, std::abs(loaded[i]->samples()[s] - made[i]->samples()[s]));
        }
        // Rounding to 16 bits is off by at most half a step, 0.5 / 32767 or about 0.000015; the
        // extra 0.01 of a step leaves room for float arithmetic.
        EXPECT_LE(worst, 0.51f / 32767.0f);
    }
}

TEST(SoundBankFileTest, AMissingOrDamagedFileIsOneErrorNamingItAndOnlyItsClipIsLost) {
    // The names field is the path the logged error must contain, and lost is how many slots must
    // come back null.
    struct Case {
        const char* what;
        std::function<void(const SoundCopy&)> damage;
        const char* names;
        int lost;
    };
    const std::string shot = "10_shot_pistol.wav";
    // A bad clip file costs one slot, but a bad list costs all of them, since the clips are found
    // through it.
    const std::vector<Case> cases = {
        {"clip missing", [&](const SoundCopy& c) { fs::remove(c.File(shot)); }, "Sounds/10_shot_pistol.wav",
         1},
        {"clip cut short",
         [&](const SoundCopy& c) { fs::resize_file(c.File(shot), fs::file_size(c.File(shot)) / 2); },
         "Sounds/10_shot_pistol.wav", 1},
        {"clip not a WAV",
         [&](const SoundCopy& c) { std::ofstream(c.File(shot), std::ios::trunc) << "OggS"; },
         "Sounds/10_shot_pistol.wav", 1},
        {"list missing", [](const SoundCopy& c) { fs::remove(c.File("SoundClips.json")); },
         "Sounds/SoundClips.json", SoundIndex::Count},
        {"list not JSON",
         [](const SoundCopy& c) { std::ofstream(c.File("SoundClips.json"), std::ios::trunc) << "[{"; },
         "Sounds/SoundClips.json", SoundIndex::Count},
        {"list points outside the folder",
         [&](const SoundCopy& c) {
             std::ifstream in(c.File("SoundClips.json"));
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // Only the first mention is replaced. If the list no longer held this file name, find
             // would return npos and replace would throw, so the case cannot pass untouched.
             text.replace(text.find(shot), shot.size(), "../../etc/passwd");
             std::ofstream(c.File("SoundClips.json"), std::ios::trunc) << text;
         },
         "Sounds/SoundClips.json", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so faults don't add up. Declared first, the copy is
        // destroyed last, after the context that reads from it.
        SoundCopy copy;
        c.damage(copy);
        engine::Context context;
        engine::Resources::SetAssetRoot(copy.root);
        engine::LogCapture capture;
        const auto clips = SoundBankFile::Load(SoundIndex::Count);
        // The result keeps its full length whatever fails, so a sound's number still finds its own
        // slot; the indexing below relies on this.
        ASSERT_EQ(clips.size(), static_cast<size_t>(SoundIndex::Count));
        int lost = 0;
        for (const auto& clip : clips) {
            lost += clip ? 0 : 1;
        }
        EXPECT_EQ(lost, c.lost);
        // One fault gives one message, even when a bad list empties every slot.
        EXPECT_EQ(capture.Errors(), 1) << capture.Text();
        EXPECT_TRUE(capture.Contains(c.names)) << capture.Text();
        if (c.lost == 1) {
            // The count alone would also pass if the wrong clip were dropped, so a single loss is
            // tied to the damaged sound.
            EXPECT_EQ(clips[SoundIndex::Shot_Pistol], nullptr);
        }
    }
}

}  // namespace
}  // namespace content
