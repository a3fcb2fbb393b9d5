// The command line of the game.
#include "RunOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace {

// Turns the argument list into RunOptions, or into an error text or a request for help. The loop
// takes arguments from left to right, looking first in the table of plain text options and then in
// the chain of options that need a check. The first mistake ends the parse. Rules between options
// run only after the loop, so the order on the command line does not matter to them. Numbers have
// to fill their whole text, and the inset text is also read and written here for recordings.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: from_chars reads "12x" as 12 without an error but stops at the x,
    // short of the end. Empty text fails through ec.
    return ec == std::errc() && ptr == end;
}

// The options whose value is kept as it is given: names, paths and the service's address.
struct TextOption {
    std::string_view name;
    std::string RunOptions::*field;
};
// These rows are matched before the option chain, so a plain text option needs only a field and a
// row here. A value gets no check, and an empty one looks the same as an option not given.
constexpr TextOption kTextOptions[] = {
    {"--scene", &RunOptions::scene},        {"--prefs", &RunOptions::prefsPath},
    {"--service", &RunOptions::serviceUrl}, {"--assets", &RunOptions::assetRoot},
    {"--script", &RunOptions::scriptPath},  {"--screenshot", &RunOptions::screenshotPath},
    {"--record", &RunOptions::recordPath},  {"--replay", &RunOptions::replayPath},
};

}  // namespace

// Reads one number per round and cuts it off the front with its comma. "0,44,0,34" leaves
// "44,0,34", then "0,34", then "34".
std::optional<std::array<int, 4>> ParseSafeAreaInsets(std::string_view text) {
    constexpr int kLargestInset = 10000;
    std::array<int, 4> insets{};
    for (size_t i = 0; i < insets.size(); ++i) {
        // The last inset takes all the text that is left. With "1,2,3,4,5" that is "4,5", which is
        // not a whole number, so a fifth value is refused. A missing comma earlier gives npos and
        // is refused too.
        const size_t comma = i + 1 < insets.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !ParseNumber(text.substr(0, comma), insets[i]) ||
            insets[i] < 0 || insets[i] > kLargestInset) {
            return std::nullopt;
        }
        // After the last inset, comma + 1 is one past the size, and remove_prefix must not be
        // given more than the size.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return insets;
}

std::string SafeAreaInsetsText(const std::array<int, 4>& insets) {
    return std::to_string(insets[0]) + "," + std::to_string(insets[1]) + "," + std::to_string(insets[2]) +
           "," + std::to_string(insets[3]);
}

// Nothing ties this text to the parser, so an option added there has to be added here by hand.
const char* RunUsage() {
    return "usage: hollowrush [--headless] [--scene NAME] [--seed N] [--fixed-dt SECONDS] [--frames N]\n"
           "                  [--mode stage|survival|bonus|trial] [--stage N] [--weapon KEY]\n"
           "                  [--prefs FILE] [--assets DIR] [--script FILE] [--screenshot FILE] [--bot]\n"
           "                  [--record FILE | --replay FILE] [--service URL] [--consent-region eu|other]\n"
           "                  [--safe-area LEFT,TOP,RIGHT,BOTTOM]\n";
}

ParsedOptions ParseRunOptions(int argc, char** argv) {
    ParsedOptions parsed;
    RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the value, whatever it looks like, and moves i past it so
        // that the loop does not read it as an option. At the end of the list it sets the error
        // itself, so callers just return parsed.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                parsed.error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        const auto text = std::find_if(std::begin(kTextOptions), std::end(kTextOptions),
                                       [&](const TextOption& option) { return option.name == arg; });
        if (text != std::end(kTextOptions)) {
            if (!value(v))
                return parsed;
            // An option given twice keeps its last value.
            options.*(text->field) = v;
        } else if (arg == "--help" || arg == "-h") {
            // Help ends the parse at once: arguments after it are not looked at, while a mistake
            // before it has already returned its error.
            parsed.help = true;
            return parsed;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seed") {
            if (!value(v))
                return parsed;
            // The seed is unsigned, so from_chars takes no minus sign and "-1" is refused.
            if (!ParseNumber(v, options.seed)) {
                parsed.error = "--seed needs a whole number, got \"" + std::string(v) + "\"";
                return parsed;
            }
            // Kept apart from the number because 0 is a valid seed and also the default.
            options.seeded = true;
        } else if (arg == "--fixed-dt") {
            if (!value(v))
                return parsed;
            // Written as !(x > 0) so that "nan", which from_chars can parse, is refused as well; x
            // <= 0 would let it through. Exactly 1 is accepted.
            if (!ParseNumber(v, options.fixedDt) || !(options.fixedDt > 0) || options.fixedDt > 1) {
                parsed.error = "--fixed-dt needs seconds between 0 and 1, got \"" + std::string(v) + "\"";
                return parsed;
            }
        } else if (arg == "--frames") {
            if (!value(v))
                return parsed;
            // 0 is refused because the field uses it for a run without a frame limit.
            if (!ParseNumber(v, options.frames) || options.frames < 1) {
                parsed.error = "--frames needs a count of frames from 1, got \"" + std::string(v) + "\"";
                return parsed;
            }
        } else if (arg == "--mode") {
            if (!value(v))
                return parsed;
            if (v != "stage" && v != "survival" && v != "bonus" && v != "trial") {
                parsed.error = "--mode is stage, survival, bonus or trial, got \"" + std::string(v) + "\"";
                return parsed;
            }
            options.mode = v;
        } else if (arg == "--stage") {
            if (!value(v))
                return parsed;
            constexpr int kHighestStage = 10000;
            if (!ParseNumber(v, options.stage) || options.stage < 1 || options.stage > kHighestStage) {
                parsed.error = "--stage needs a stage number from 1, got \"" + std::string(v) + "\"";
                return parsed;
            }
        } else if (arg == "--weapon") {
            if (!value(v))
                return parsed;
            if (!ParseNumber(v, options.weapon) || options.weapon < 1) {
                parsed.error = "--weapon needs a weapon key such as 12000, got \"" + std::string(v) + "\"";
                return parsed;
            }
        } else if (arg == "--bot") {
            options.bot = true;
        } else if (arg == "--consent-region") {
            if (!value(v))
                return parsed;
            if (v != "eu" && v != "other") {
                parsed.error = "--consent-region is eu or other, got \"" + std::string(v) + "\"";
                return parsed;
            }
            options.consentRegion = v;
        } else if (arg == "--safe-area") {
            if (!value(v))
                return parsed;
            options.safeAreaInsets = ParseSafeAreaInsets(v);
            if (!options.safeAreaInsets) {
                parsed.error = "--safe-area needs four insets in pixels, LEFT,TOP,RIGHT,BOTTOM, got \"" +
                               std::string(v) + "\"";
                return parsed;
            }
        } else {
            parsed.error = "unknown option \"" + std::string(arg) + "\"";
            return parsed;
        }
    }
    if (options.bot && !options.scriptPath.empty()) {
        parsed.error = "--bot and --script both drive the game; give one of them";
        return parsed;
    }
    if (options.headless && !options.screenshotPath.empty()) {
        parsed.error = "--screenshot needs a window; a headless run draws no pixels";
        return parsed;
    }
    // Each test relies on a default that means "not given", except for the seed: --seed 0 leaves
    // the number at its default, so only the flag shows that it conflicts.
    if (!options.replayPath.empty()) {
        // The file decides these; a second source would only hide which one the run used.
        const bool conflicting = !options.recordPath.empty() || !options.scriptPath.empty() ||
                                 !options.scene.empty() || options.seeded || options.fixedDt > 0 ||
                                 options.frames > 0 || !options.prefsPath.empty() || !options.mode.empty() ||
                                 options.stage > 0 || options.weapon > 0 || options.bot ||
                                 options.safeAreaInsets.has_value();
        if (conflicting) {
            parsed.error =
                "--replay takes the scene, game, seed, step, frames and store from its file; it "
                "goes with --assets only";
            return parsed;
        }
    }
    // The only place that fills parsed.options, so a caller that finds it set knows that every
    // check above has passed.
    parsed.options = options;
    return parsed;
}
