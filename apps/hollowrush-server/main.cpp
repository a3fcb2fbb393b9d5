// hollowrush-server: the game's save service and the operator's commands beside it.
#include "ServerCommands.h"

#include <iostream>
#include <string>
#include <vector>

// Picks the command from the leading words and hands the remaining ones, with the standard
// streams, to its function in servercli, whose result becomes the exit code. The words live in one
// vector that outlasts the call, since the commands get a span into it.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto rest = [&](std::size_t words) { return std::span<const std::string>(args).subspan(words); };
    if (!args.empty() && args[0] == "serve") {
        return servercli::RunServe(rest(1), std::cout, std::cerr);
    }
    if (args.size() >= 2 && args[0] == "gift" && args[1] == "add") {
        return servercli::RunGiftAdd(rest(2), std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "migrate") {
        return servercli::RunMigrate(rest(1), std::cout, std::cerr);
    }
    // Help that was asked for, or no words, prints to stdout with 0; an unknown or incomplete
    // command such as "gift" alone prints to stderr with 2.
    const bool help = args.empty() || args[0] == "--help" || args[0] == "help";
    (help ? std::cout : std::cerr)
        << "usage: hollowrush-server COMMAND\n"
           "  serve [--listen HOST:PORT] [--db URL] [--tls-cert F --tls-key F] [--access-log FILE]\n"
           "        [--rate-limit PER_MINUTE] [--burst N]   run the save service (default 127.0.0.1:33364,\n"
           "        sqlite:hollowrush-server.sqlite3)\n"
           "  gift add USER_ID GOLD [--note TEXT] [--db URL]   grant a gift the player's next claim pays\n"
           "  migrate --db URL   bring the database's schema up to date\n";
    return help ? 0 : 2;
}
