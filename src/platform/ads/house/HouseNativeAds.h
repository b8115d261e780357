#pragma once

namespace platform {

class HouseAds;
class JavaBridge;

/// The desktop form of the native-ad library: its banner, collapsible banner and full-screen classes. A key string is
/// one unit id. The banners are seen only once they are asked to show.
void DefineHouseNativeAds(JavaBridge& bridge, HouseAds& house);

}  // namespace platform
