/*
 * Tells whether the machine has a running interface with an outside address, from a fixed answer
 * if one is set, else from a briefly cached scan of the interfaces.
 */
#include "platform/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/time.h"

namespace engine {
namespace {

std::optional<bool> fixedAnswer;

bool HasOutsideInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An entry may come without an address, so the null check must precede the read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // One comparison tests both flags: running must be set and loopback clear.
        found = (family == AF_INET || family == AF_INET6) &&
                (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool Network::IsReachable() {
    if (fixedAnswer) return *fixedAnswer;
    // Callers ask in every frame; the system is asked once a second.
    static bool reachable = false;
    static double validUntil = -1;
    if (Time::Real() > validUntil) {
        reachable = HasOutsideInterface();
        validUntil = Time::Real() + 1;
    }
    return reachable;
}

void Network::SetReachable(std::optional<bool> reachable) { fixedAnswer = reachable; }

}  // namespace engine
