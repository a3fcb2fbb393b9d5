// The sound manager's clip list, made by code at bake time: interface, weapons, enemies, rewards and music.
#include "content/common/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "content/common/SoundMusic.h"
#include "content/common/SoundRecipes.h"
#include "engine/core/Log.h"
#include "sound/SoundIndex.h"

namespace content {
namespace {

using namespace content::sound;

// Synthesises the game's clips from a table of recipes and returns them in slots numbered by
// SoundIndex. The group functions only describe sounds: they return numbers, names and callables,
// and no samples exist until MakeSoundClips calls a recipe's make. The recipes run in group order
// on one shared synth, so noise drawn by an earlier sound affects what later ones get. After a
// recipe returns, its signal is measured, brought down to this peak if it is louder, and turned
// into a clip.
constexpr float kPeak = 0.95f;

// One row of the table: the slot to fill, the clip's name and the function that makes its samples.
// The callable receives both the raw synth and the higher-level recipes, and a row leaves unnamed
// whichever it does not use.
struct ClipRecipe {
    int index;
    const char* name;
    std::function<Signal(ClipSynth&, SoundRecipes&)> make;
};

// Mixes copies of one finished part at multiples of the spacing, the first at 0. The part is made
// once by the caller, so the copies are identical, noise included. Zero times gives an empty
// signal.
Signal Repeat(ClipSynth& synth, const Signal& part, int times, float spacing) {
    Signal out;
    for (int i = 0; i < times; ++i) {
        synth.MixInto(out, part, static_cast<float>(i) * spacing);
    }
    return out;
}

// The closures capture nothing; what they need arrives as arguments when make is called, so the
// returned table stays valid on its own.
std::vector<ClipRecipe> InterfaceRecipes() {
    return {
        {SoundIndex::UI_Click, "ui_click", [](ClipSynth&, SoundRecipes& r) { return r.Click(1800, 0.03f); }},
        {SoundIndex::UI_Back, "ui_back", [](ClipSynth&, SoundRecipes& r) { return r.Click(900, 0.04f); }},
        {SoundIndex::UI_Confirm, "ui_confirm",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({88, 95}, 0.07f, 0.18f, Waveform::Sine, 0.5f);
         }},
        {SoundIndex::UI_Deny, "ui_deny",
         [](ClipSynth& s, SoundRecipes& r) {
             // The buzz falls from note 52 to 47, where the confirm sound rises from 88 to 95, so
             // the two answers differ in direction as well as in waveform.
             Signal buzz = r.Notes({52, 47}, 0.1f, 0.12f, Waveform::Square, 0.3f);
             // The filter changes the signal in place, which is why the buzz is a named local that
             // is returned afterwards.
             s.LowPass(buzz, 2000);
             return buzz;
         }},
        {SoundIndex::UI_Popup_Open, "ui_popup_open",
         [](ClipSynth& s, SoundRecipes& r) {
             return r.Percussive(s.Sweep(400, 900, 0.12f, Waveform::Triangle, 0.5f), 0.08f);
         }},
        {SoundIndex::UI_Popup_Close, "ui_popup_close",
         [](ClipSynth& s, SoundRecipes& r) {
             // The opening sweep run backwards, 900 to 400 with the same length, waveform and
             // level. Change both together to keep them a pair.
             return r.Percussive(s.Sweep(900, 400, 0.12f, Waveform::Triangle, 0.5f), 0.08f);
         }},
        {SoundIndex::UI_Tab, "ui_tab",
         [](ClipSynth&, SoundRecipes& r) { return r.Click(1300, 0.025f, 0.45f); }},
        {SoundIndex::UI_Purchase, "ui_purchase",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({83, 88, 95}, 0.06f, 0.25f, Waveform::Sine, 0.45f);
         }},
        {SoundIndex::UI_Level_Up, "ui_level_up",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({72, 76, 79, 84, 88}, 0.09f, 0.4f, Waveform::Triangle, 0.45f);
         }},
        {SoundIndex::UI_Reward, "ui_reward",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({91, 96, 93, 98, 100}, 0.05f, 0.3f, Waveform::Sine, 0.35f);
         }},
    };
}

std::vector<ClipRecipe> ShotRecipes() {
    // Wraps a shape in a recipe. The shape is captured by value because the parameter is gone by
    // the time make runs.
    auto shot = [](ShotShape shape) {
        return [shape](ClipSynth&, SoundRecipes& r) { return r.Shot(shape); };
    };
    return {
        {SoundIndex::Shot_Pistol, "shot_pistol", shot({0.06f, 0.85f, 220, 80, 0.1f, 0.7f, 0.12f})},
        {SoundIndex::Shot_Revolver, "shot_revolver", shot({0.1f, 0.6f, 150, 40, 0.25f, 1.0f, 0.35f})},
        {SoundIndex::Shot_SMG, "shot_smg", shot({0.04f, 0.9f, 260, 120, 0.06f, 0.5f, 0.06f})},
        {SoundIndex::Shot_Rifle, "shot_rifle", shot({0.05f, 1.0f, 200, 70, 0.12f, 0.7f, 0.25f})},
        {SoundIndex::Shot_PumpShotgun, "shot_pumpshotgun", shot({0.14f, 0.45f, 110, 35, 0.3f, 1.0f, 0.4f})},
        {SoundIndex::Shot_AutoShotgun, "shot_autoshotgun", shot({0.11f, 0.55f, 130, 40, 0.22f, 0.9f, 0.28f})},
        {SoundIndex::Shot_HMG, "shot_hmg", shot({0.07f, 0.65f, 160, 50, 0.14f, 0.9f, 0.16f})},
        {SoundIndex::Shot_Minigun, "shot_minigun", shot({0.035f, 0.95f, 300, 150, 0.04f, 0.4f, 0.04f})},
        {SoundIndex::Shot_Launcher, "shot_launcher",
         [](ClipSynth& s, SoundRecipes& r) {
             // The launcher does not use the shot recipe: a low sweep from 95 to 40 carries the
             // sound, and a whoosh joins 0.02 later.
             Signal thoomp = r.Percussive(s.Sweep(95, 40, 0.35f, Waveform::Sine, 1.0f), 0.2f);
             Signal hiss = r.Whoosh(0.3f, 0.5f, 0.3f);
             // Layer is given pointers to the parts with their start times, so the parts are named
             // locals that live until it returns. The other layered recipes follow the same
             // pattern.
             return r.Layer({{0.0f, &thoomp}, {0.02f, &hiss}});
         }},
        {SoundIndex::Shot_Rocket, "shot_rocket",
         [](ClipSynth& s, SoundRecipes& r) {
             // Unlike the launcher, the rocket starts from a shot shape and lays the whoosh over
             // it from 0.03.
             Signal blast = r.Shot({0.08f, 0.7f, 120, 45, 0.2f, 0.8f, 0.2f});
             Signal rush = r.Whoosh(0.7f, 0.35f, 0.5f);
             return r.Layer({{0.0f, &blast}, {0.03f, &rush}});
         }},
    };
}

std::vector<ClipRecipe> HandlingRecipes() {
    return {
        {SoundIndex::Reload_Mag_Out, "reload_mag_out",
         [](ClipSynth&, SoundRecipes& r) {
             Signal release = r.Click(2200, 0.03f, 0.5f);
             Signal slide = r.Whoosh(0.12f, 0.6f, 0.25f);
             return r.Layer({{0.0f, &release}, {0.03f, &slide}});
         }},
        {SoundIndex::Reload_Mag_In, "reload_mag_in",
         [](ClipSynth&, SoundRecipes& r) {
             Signal seat = r.Click(700, 0.05f, 0.7f);
             Signal latch = r.Click(2600, 0.03f, 0.5f);
             return r.Layer({{0.0f, &seat}, {0.06f, &latch}});
         }},
        {SoundIndex::Reload_Slide, "reload_slide",
         [](ClipSynth&, SoundRecipes& r) {
             Signal back = r.Whoosh(0.08f, 0.7f, 0.3f);
             Signal clack = r.Metal(900, 0.12f, 0.6f);
             return r.Layer({{0.0f, &back}, {0.09f, &clack}});
         }},
        {SoundIndex::Reload_Revolver, "reload_revolver",
         [](ClipSynth& s, SoundRecipes& r) {
             Signal tick = r.Click(3000, 0.02f, 0.4f);
             // Six ticks start at 0, 0.045 and so on up to 5 × 0.045 = 0.225, ahead of the closing
             // hit at 0.3. With more ticks or wider spacing, move the closing hit too.
             Signal spin = Repeat(s, tick, 6, 0.045f);
             Signal close = r.Metal(700, 0.15f, 0.6f);
             return r.Layer({{0.0f, &spin}, {0.3f, &close}});
         }},
        {SoundIndex::Reload_Shell_Insert, "reload_shell_insert",
         [](ClipSynth& s, SoundRecipes& r) {
             Signal push = r.Click(500, 0.06f, 0.6f);
             Signal thunk = r.Percussive(s.Sweep(300, 150, 0.06f), 0.04f);
             return r.Layer({{0.0f, &push}, {0.02f, &thunk}});
         }},
        {SoundIndex::Reload_Pump, "reload_pump",
         [](ClipSynth&, SoundRecipes& r) {
             // The pull back is made with the shot recipe and the push forward with a metal hit at
             // 0.14, so the two strokes differ in character.
             Signal back = r.Shot({0.05f, 0.5f, 400, 250, 0.05f, 0.3f, 0.03f});
             Signal forward = r.Metal(600, 0.12f, 0.7f);
             return r.Layer({{0.0f, &back}, {0.14f, &forward}});
         }},
        {SoundIndex::Reload_Belt, "reload_belt",
         [](ClipSynth& s, SoundRecipes& r) {
             Signal link = r.Metal(1800, 0.04f, 0.35f);
             // The eighth link starts at 7 × 0.035 = 0.245, which leaves room before the cover
             // lands at 0.32.
             Signal rattle = Repeat(s, link, 8, 0.035f);
             Signal cover = r.Metal(500, 0.2f, 0.7f);
             return r.Layer({{0.0f, &rattle}, {0.32f, &cover}});
         }},
        {SoundIndex::Minigun_Spin_Up, "minigun_spin_up",
         [](ClipSynth& s, SoundRecipes&) {
             // The sweep ends at 300, the frequency of the spin loop, with the same saw waveform
             // and the same 1400 low-pass. Its level of 0.5 held at a sustain of 0.9 comes to
             // 0.45, the loop's level. Keep the two recipes matched so that one can follow the
             // other.
             Signal whirr = s.Sweep(40, 300, 0.9f, Waveform::Saw, 0.5f);
             s.LowPass(whirr, 1400);
             // Applied after the filter, so the filter does not smear the fade in and the fade
             // out.
             s.ApplyEnvelope(whirr, {.attack = 0.3f, .decay = 0.4f, .sustain = 0.9f, .release = 0.05f});
             return whirr;
         }},
        {SoundIndex::Minigun_Spin_Loop, "minigun_spin_loop",
         [](ClipSynth& s, SoundRecipes&) {
             // 300 Hz for 0.5 s is a whole number of cycles, so the loop joins without a click; the
             // first half only lets the filter settle and is dropped.
             Signal whirr = s.Tone(300, 1.0f, Waveform::Saw, 0.45f);
             s.LowPass(whirr, 1400);
             // The kept half holds 300 × 0.5 = 150 cycles. At 301 Hz it would hold 150.5, and the
             // end would meet the start half a cycle out. An envelope is left out for the same
             // reason: a fade would be heard on every pass.
             whirr.erase(whirr.begin(), whirr.begin() + s.SampleCount(0.5f));
             return whirr;
         }},
        {SoundIndex::Dry_Fire, "dry_fire",
         [](ClipSynth&, SoundRecipes& r) { return r.Click(2400, 0.02f, 0.4f); }},
    };
}

// Explosions reuse the shot recipe with larger shapes, while most hits combine a short noise burst
// or a metal ring with a falling sweep or a tone.
std::vector<ClipRecipe> ImpactRecipes() {
    return {
        {SoundIndex::Grenade_Pin, "grenade_pin",
         [](ClipSynth&, SoundRecipes& r) { return r.Metal(2300, 0.25f, 0.5f); }},
        {SoundIndex::Grenade_Throw, "grenade_throw",
         [](ClipSynth&, SoundRecipes& r) { return r.Whoosh(0.3f, 0.35f); }},
        {SoundIndex::Explosion, "explosion",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Shot({0.6f, 0.5f, 80, 28, 0.9f, 1.0f, 1.2f});
         }},
        {SoundIndex::Explosion_Small, "explosion_small",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Shot({0.35f, 0.6f, 110, 35, 0.5f, 0.9f, 0.6f});
         }},
        {SoundIndex::Hit_Flesh, "hit_flesh",
         [](ClipSynth& s, SoundRecipes& r) {
             // Both parts start at 0, so the body and the noise are heard as one blow.
             Signal thud = r.Percussive(s.Sweep(140, 60, 0.1f, Waveform::Sine, 0.9f), 0.06f);
             Signal wet = r.Percussive(s.Noise(0.08f, 0.4f, 0.25f), 0.05f);
             return r.Layer({{0.0f, &thud}, {0.0f, &wet}});
         }},
        {SoundIndex::Hit_Head, "hit_head",
         [](ClipSynth& s, SoundRecipes& r) {
             // The noise burst comes first and the thud follows 0.005 later, which keeps the
             // attack sharp. Noise is drawn from the shared synth, so adding or moving a noise
             // call here also changes the noise of recipes made later.
             Signal crack = r.Percussive(s.Noise(0.05f, 0.8f, 0.9f), 0.015f);
             Signal thud = r.Percussive(s.Sweep(180, 70, 0.12f, Waveform::Sine, 0.9f), 0.07f);
             return r.Layer({{0.0f, &crack}, {0.005f, &thud}});
         }},
        {SoundIndex::Hit_Armour, "hit_armour",
         [](ClipSynth&, SoundRecipes& r) { return r.Metal(1500, 0.35f, 0.7f); }},
        {SoundIndex::Hit_Wall, "hit_wall",
         [](ClipSynth& s, SoundRecipes& r) {
             Signal tick = r.Percussive(s.Noise(0.03f, 0.6f, 0.9f), 0.01f);
             // Falls from 3200 to 1200 and starts 0.01 after the tick, so the contact is heard
             // before the ricochet.
             Signal whine = r.Percussive(s.Sweep(3200, 1200, 0.25f, Waveform::Sine, 0.3f), 0.15f);
             return r.Layer({{0.0f, &tick}, {0.01f, &whine}});
         }},
        {SoundIndex::Player_Hurt, "player_hurt",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Voice({180, 120, 0.3f, 900, 0.3f, Waveform::Saw});
         }},
        {SoundIndex::Shield_Block, "shield_block",
         [](ClipSynth& s, SoundRecipes& r) {
             Signal ring = r.Metal(900, 0.4f, 0.6f);
             Signal hum = r.Percussive(s.Tone(220, 0.3f, Waveform::Triangle, 0.4f), 0.2f);
             return r.Layer({{0.0f, &ring}, {0.0f, &hum}});
         }},
    };
}

std::vector<ClipRecipe> EnemyRecipes() {
    // Captures the shape by value, like the shot helper, so the recipe outlives this function.
    // Enemies whose sound needs a second layer or a repeat have their own lambda instead.
    auto voice = [](VoiceShape shape) {
        return [shape](ClipSynth&, SoundRecipes& r) { return r.Voice(shape); };
    };
    return {
        {SoundIndex::Walker_Groan, "walker_groan", voice({110, 85, 1.2f, 800, 0.3f, Waveform::Saw})},
        {SoundIndex::Runner_Groan, "runner_groan", voice({190, 150, 0.6f, 1300, 0.45f, Waveform::Saw})},
        {SoundIndex::Heavy_Groan, "heavy_groan", voice({70, 55, 1.6f, 500, 0.25f, Waveform::Saw})},
        {SoundIndex::Armoured_Groan, "armoured_groan",
         [](ClipSynth&, SoundRecipes& r) {
             Signal throat = r.Voice({100, 80, 1.1f, 700, 0.3f, Waveform::Square});
             Signal rattle = r.Metal(1200, 0.3f, 0.25f);
             return r.Layer({{0.0f, &throat}, {0.4f, &rattle}});
         }},
        {SoundIndex::Thrower_Groan, "thrower_groan", voice({130, 170, 0.8f, 1000, 0.35f, Waveform::Saw})},
        {SoundIndex::Zombie_Attack, "zombie_attack",
         [](ClipSynth&, SoundRecipes& r) {
             Signal snarl = r.Voice({160, 230, 0.35f, 1600, 0.6f, Waveform::Saw});
             Signal swipe = r.Whoosh(0.2f, 0.5f, 0.4f);
             return r.Layer({{0.0f, &snarl}, {0.1f, &swipe}});
         }},
        {SoundIndex::Zombie_Die, "zombie_die", voice({130, 50, 0.9f, 700, 0.35f, Waveform::Saw})},
        {SoundIndex::Zombie_Throw, "zombie_throw",
         [](ClipSynth&, SoundRecipes& r) { return r.Whoosh(0.35f, 0.3f); }},
        {SoundIndex::Dog_Bark, "dog_bark",
         [](ClipSynth& s, SoundRecipes& r) {
             // One bark is made and played twice, 0.22 apart; changing the shape changes both.
             Signal bark = r.Voice({520, 300, 0.13f, 1500, 0.5f, Waveform::Saw});
             return Repeat(s, bark, 2, 0.22f);
         }},
        {SoundIndex::Dog_Attack, "dog_attack",
         [](ClipSynth&, SoundRecipes& r) {
             // The snap waits until 0.38, so the growl leads up to the bite.
             Signal growl = r.Voice({95, 110, 0.4f, 900, 0.6f, Waveform::Saw});
             Signal snap = r.Click(600, 0.05f, 0.8f);
             return r.Layer({{0.0f, &growl}, {0.38f, &snap}});
         }},
        {SoundIndex::Dog_Die, "dog_die",
         [](ClipSynth& s, SoundRecipes& r) {
             Signal whimper = r.Voice({900, 600, 0.3f, 2500, 0.2f, Waveform::Triangle});
             return Repeat(s, whimper, 2, 0.32f);
         }},
        {SoundIndex::Bat_Screech, "bat_screech",
         [](ClipSynth& s, SoundRecipes& r) {
             // The sweep is 0.09 long but the copies start only 0.07 apart, so neighbouring chirps
             // run into each other as one trill. The flap below does the opposite: 0.06 of noise
             // every 0.09 leaves a gap between beats.
             Signal chirp = r.Percussive(s.Sweep(3500, 5200, 0.09f, Waveform::Square, 0.3f), 0.06f);
             return Repeat(s, chirp, 3, 0.07f);
         }},
        {SoundIndex::Bat_Flap, "bat_flap",
         [](ClipSynth& s, SoundRecipes& r) {
             // The noise is drawn once and then repeated, so the three beats are the same and the
             // shared generator advances for one burst only.
             Signal flap = r.Percussive(s.Noise(0.06f, 0.6f, 0.2f), 0.03f);
             return Repeat(s, flap, 3, 0.09f);
         }},
        {SoundIndex::Bat_Die, "bat_die",
         [](ClipSynth& s, SoundRecipes& r) {
             return r.Percussive(s.Sweep(4200, 1200, 0.35f, Waveform::Square, 0.3f), 0.25f);
         }},
        {SoundIndex::Boss1_Roar, "boss1_roar", voice({65, 50, 1.8f, 600, 0.5f, Waveform::Saw})},
        {SoundIndex::Boss2_Roar, "boss2_roar", voice({95, 60, 1.6f, 1100, 0.6f, Waveform::Saw})},
        {SoundIndex::Boss3_Roar, "boss3_roar", voice({50, 40, 2.0f, 450, 0.4f, Waveform::Square})},
        {SoundIndex::Boss_Throw, "boss_throw",
         [](ClipSynth&, SoundRecipes& r) {
             Signal grunt = r.Voice({90, 70, 0.35f, 700, 0.4f, Waveform::Saw});
             Signal heave = r.Whoosh(0.45f, 0.25f, 0.6f);
             return r.Layer({{0.0f, &grunt}, {0.2f, &heave}});
         }},
        {SoundIndex::Boss_Stomp, "boss_stomp",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Shot({0.15f, 0.2f, 70, 28, 0.5f, 1.0f, 0.3f});
         }},
        {SoundIndex::Boss_Die, "boss_die", voice({80, 30, 2.2f, 600, 0.5f, Waveform::Saw})},
    };
}

// Mostly short runs of notes, rising for gains and falling for the game over sound, with sweeps
// where something charges up.
std::vector<ClipRecipe> RewardRecipes() {
    return {
        {SoundIndex::Coin, "coin",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({83, 88}, 0.06f, 0.3f, Waveform::Square, 0.25f);
         }},
        {SoundIndex::Gold, "gold",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({88, 92, 95, 100}, 0.05f, 0.35f, Waveform::Sine, 0.4f);
         }},
        {SoundIndex::Item_Pickup, "item_pickup",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({72, 79, 84}, 0.05f, 0.15f, Waveform::Square, 0.2f);
         }},
        {SoundIndex::Shield_On, "shield_on",
         [](ClipSynth& s, SoundRecipes& r) {
             return r.Percussive(s.Sweep(300, 1200, 0.4f, Waveform::Triangle, 0.5f), 0.35f);
         }},
        {SoundIndex::Quick_Reload, "quick_reload",
         [](ClipSynth& s, SoundRecipes& r) {
             // The third click starts at 2 × 0.04 = 0.08, just ahead of the rise at 0.1.
             Signal clicks = Repeat(s, r.Click(2500, 0.02f, 0.4f), 3, 0.04f);
             Signal rise = r.Percussive(s.Sweep(600, 1800, 0.2f, Waveform::Sine, 0.3f), 0.15f);
             return r.Layer({{0.0f, &clicks}, {0.1f, &rise}});
         }},
        {SoundIndex::Wave_Start, "wave_start",
         [](ClipSynth& s, SoundRecipes&) {
             Signal horn = s.Tone(ClipSynth::NoteHertz(45), 1.2f, Waveform::Saw, 0.4f);
             // A second saw seven notes above the first is added from the very start, so the horn
             // sounds as an interval and not as a single tone. Both are mixed before filtering, so
             // one low-pass and one envelope shape them together.
             s.MixInto(horn, s.Tone(ClipSynth::NoteHertz(52), 1.2f, Waveform::Saw, 0.3f), 0);
             s.LowPass(horn, 900);
             s.ApplyEnvelope(horn, {.attack = 0.25f, .decay = 0.3f, .sustain = 0.8f, .release = 0.4f});
             // Brings the horn to a known loudness after the filter and envelope have changed its
             // level. The target of 0.85 lies below kPeak, so the limit in MakeSoundClips leaves
             // it alone.
             ClipSynth::Normalize(horn, 0.85f);
             return horn;
         }},
        {SoundIndex::Stage_Clear, "stage_clear",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({72, 76, 79, 84}, 0.14f, 0.6f, Waveform::Triangle, 0.5f);
         }},
        {SoundIndex::Game_Over, "game_over",
         [](ClipSynth&, SoundRecipes& r) {
             return r.Notes({67, 63, 60, 55}, 0.3f, 0.9f, Waveform::Triangle, 0.5f);
         }},
        {SoundIndex::Result_Count, "result_count",
         [](ClipSynth&, SoundRecipes& r) { return r.Click(1200, 0.025f, 0.35f); }},
        {SoundIndex::Weapon_Upgrade, "weapon_upgrade",
         [](ClipSynth& s, SoundRecipes& r) {
             // The sweep lasts 0.3 and the chime enters at 0.25, so the two overlap instead of
             // leaving a hole.
             Signal rise = r.Percussive(s.Sweep(200, 800, 0.3f, Waveform::Saw, 0.25f), 0.3f);
             Signal chime = r.Notes({84, 91}, 0.08f, 0.4f, Waveform::Sine, 0.45f);
             return r.Layer({{0.0f, &rise}, {0.25f, &chime}});
         }},
    };
}

// The tracks are composed by functions that take only the synth. They come last in the run, so
// changing one cannot alter the noise in the effects before it.
std::vector<ClipRecipe> MusicRecipes() {
    return {
        {SoundIndex::Stage_BGM, "stage_bgm", [](ClipSynth& s, SoundRecipes&) { return StageTrack(s); }},
        {SoundIndex::Boss_BGM, "boss_bgm", [](ClipSynth& s, SoundRecipes&) { return BossTrack(s); }},
        {SoundIndex::Main_Menu_BGM, "main_menu_bgm",
         [](ClipSynth& s, SoundRecipes&) { return MainMenuTrack(s); }},
    };
}

}  // namespace

// Returns one slot for each SoundIndex number. A number that no recipe claims keeps a null clip,
// so callers must allow for empty slots.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeSoundClips() {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips(SoundIndex::Count);
    // One generator for the whole list: a sound's noise depends only on its place in the list.
    ClipSynth synth(kSoundSampleRate, 0x5eed);
    // Built on the same synth that is passed to make, so helpers and direct synth calls share one
    // generator.
    SoundRecipes recipes(synth);
    // This order is part of the result: swapping groups, or putting a noisy recipe in an earlier
    // one, changes the noise of what follows. Use the same order to get the same samples again.
    for (auto group : {InterfaceRecipes, ShotRecipes, HandlingRecipes, ImpactRecipes, EnemyRecipes,
                       RewardRecipes, MusicRecipes}) {
        for (const ClipRecipe& recipe : group()) {
            // The range is tested before the slot is looked up. The first recipe to claim a number
            // keeps it, and a refused one is skipped before make runs, so it draws nothing from
            // the generator.
            if (recipe.index < 0 || recipe.index >= SoundIndex::Count ||
                clips[static_cast<size_t>(recipe.index)]) {
                engine::Log::Error(std::string("sound list: ") + recipe.name + " has a bad or taken number " +
                                   std::to_string(recipe.index));
                continue;
            }
            Signal signal = recipe.make(synth, recipes);
            // Layers can add up past full scale; only those are brought down, the rest keep the
            // loudness they were designed with.
            const float peak = std::abs(*std::max_element(
                signal.begin(), signal.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
            // The peak is the largest absolute value, so a dip to -1.2 counts like a rise to 1.2.
            // Such a signal is scaled by 0.95 / 1.2, about 0.79, while one peaking at 0.3 stays at
            // 0.3.
            if (peak > kPeak) {
                ClipSynth::Normalize(signal, kPeak);
            }
            // Stored by the recipe's number, not by its place in the run, so recipes can be
            // grouped freely without changing which slot they fill.
            clips[static_cast<size_t>(recipe.index)] = synth.MakeClip(recipe.name, signal);
        }
    }
    return clips;
}

}  // namespace content
