#include "platform/linux/mpv_video_output.h"

#include "platform/linux/mpv_controller.h"
#include "platform/linux/program_layout.h"

namespace tessaro::platform {

std::unique_ptr<VideoController> MediaEngineVideoPlayer::createController(const QString &filePath)
{
    // Made before the engine has loaded, the controller fails in initialize() rather than here.
    return std::make_unique<MpvController>(m_engine.api(), filePath);
}

std::unique_ptr<VideoController> MediaEngineVideoPlayer::createForAsset(const QString &asset)
{
    return createController(ProgramLayout::ofThisProgram().dataFile(asset));
}

} // namespace tessaro::platform
