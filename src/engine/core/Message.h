// The argument a SendMessage call carries to its handlers.
#pragma once

#include <string>
#include <variant>

namespace engine {

using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

}  // namespace engine
