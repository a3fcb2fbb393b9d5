// The desktop's network interfaces and what they say about reachability, without sending anything.
#pragma once

#include <string>
#include <vector>

#include "platform/device/NetworkReachability.h"

namespace platform {

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    // Holds an IPv4 or IPv6 address.
    bool hasAddress = false;
};

// Any usable (up, running, addressed, not loopback) interface counts; one named like a mobile
// modem (wwan*, ppp*, rmnet*) alone gives carrier data. This is a cheap guess, not a probe: a LAN
// without a route out still reads as reachable.
NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);

// One entry per interface name, from getifaddrs; empty when the list cannot be read.
std::vector<NetworkInterface> ListNetworkInterfaces();

}  // namespace platform
