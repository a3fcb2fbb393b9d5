// Callbacks posted by platform services (possibly from other threads), run at the frame's start.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> callback);
    // Runs what was posted before this call; callbacks posted while running wait for the next frame.
    void RunPending();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace engine
