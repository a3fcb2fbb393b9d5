// The commands of hollowrush-server: serve, gift add and migrate.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace servercli {

int RunServe(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunGiftAdd(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunMigrate(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace servercli
