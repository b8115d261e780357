#pragma once

#include <functional>
#include <string>

namespace platform {

/// The service that tells which campaign brought an install. A world may have none.
class Attribution {
public:
    Attribution() = default;
    virtual ~Attribution() = default;
    Attribution(const Attribution&) = delete;
    Attribution& operator=(const Attribution&) = delete;

    /// Answers on the main thread, or never.
    virtual void RequestDeviceId(std::function<void(const std::string& id)> answer) = 0;
};

}  // namespace platform
