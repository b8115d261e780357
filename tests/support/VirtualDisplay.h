#pragma once

#include <memory>
#include <string>

#include "support/ChildProcess.h"

namespace test {

/// An X server of its own, with no screen behind it, on a display number that it finds free. It stops with its owner.
class VirtualDisplay {
public:
    /// Throws when the server cannot start or does not say that it is ready.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":3", for DISPLAY.
    [[nodiscard]] const std::string& name() const { return _name; }

private:
    std::string _name;
    std::unique_ptr<ChildProcess> _server;
};

}  // namespace test
