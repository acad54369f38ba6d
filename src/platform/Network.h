#pragma once

namespace Engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// How the device can reach the internet, as the engine reports it. The desktop's services are
// served locally, so a desktop counts as on the local network; tests and the automation driver
// can take the device offline.
class Network {
public:
    static NetworkReachability InternetReachability() { return reachability_; }
    static void SetInternetReachability(NetworkReachability reachability) {
        reachability_ = reachability;
    }

private:
    static inline NetworkReachability reachability_ =
        NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace Engine
