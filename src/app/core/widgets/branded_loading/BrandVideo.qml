import Tessaro.Platform

// The media engine's video item, apart so that views without a playing clip never need its module.
VideoItem {}
