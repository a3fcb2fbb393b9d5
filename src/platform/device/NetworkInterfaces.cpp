// The desktop's network interfaces and what they say about reachability, without sending anything.
#include "platform/device/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace platform {
namespace {

// Folds the system's address nodes into one record per interface name, then judges reachability
// from the flags and names in those records. ReachabilityOf makes no system calls and works on
// whatever list it is handed, normally the one ListNetworkInterfaces builds. Carrier interfaces
// are told apart by a case-sensitive name prefix alone.
bool IsCarrierName(std::string_view name) {
    for (std::string_view prefix : {"wwan", "ppp", "rmnet"}) {
        // substr stops at the end of the name, so a name shorter than the prefix simply compares
        // unequal.
        if (name.substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

}  // namespace

NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    bool carrier = false;
    for (const auto& item : interfaces) {
        if (!item.up || !item.running || item.loopback || !item.hasAddress) {
            continue;
        }
        if (!IsCarrierName(item.name)) {
            // A local network outranks carrier data, so the first one settles the answer. A
            // carrier match is only remembered, because a later item may still win: "wwan0"
            // followed by "eth0" gives the local network.
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return {};
    }
    // getifaddrs gives one node per address (and one for the link), so merge them by name.
    std::map<std::string, NetworkInterface> byName;
    for (ifaddrs* node = list; node != nullptr; node = node->ifa_next) {
        if (node->ifa_name == nullptr) {
            continue;
        }
        NetworkInterface& item = byName[node->ifa_name];
        item.name = node->ifa_name;
        item.up = item.up || (node->ifa_flags & IFF_UP) != 0;
        item.running = item.running || (node->ifa_flags & IFF_RUNNING) != 0;
        item.loopback = item.loopback || (node->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr may be null for an interface without an address. AF_UNSPEC then leaves
        // hasAddress as it was, as does a link-layer node.
        const int family = node->ifa_addr ? node->ifa_addr->sa_family : AF_UNSPEC;
        item.hasAddress = item.hasAddress || family == AF_INET || family == AF_INET6;
    }
    // The nodes own the names they point to, so the list is freed only after the loop has copied
    // everything into byName.
    freeifaddrs(list);
    std::vector<NetworkInterface> interfaces;
    for (auto& [name, item] : byName) {
        interfaces.push_back(std::move(item));
    }
    return interfaces;
}

}  // namespace platform
