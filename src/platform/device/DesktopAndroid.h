#pragma once

namespace platform {

class JavaBridge;

/// Defines the few Android classes that the game calls, answering from the device and the file system.
void DefineDesktopAndroid(JavaBridge& bridge);

}  // namespace platform
