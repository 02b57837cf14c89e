import Tessaro.Platform

// The engine's picture; loaded on its own so the page builds where the video module is absent.
VideoItem {
    objectName: "playerVideo"
}
