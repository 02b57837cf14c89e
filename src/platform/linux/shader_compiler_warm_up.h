#pragma once

class QOpenGLContext;

namespace tessaro::platform {

// The OpenGL driver sets its shader compiler up when the process builds its first program: tens of
// milliseconds on a software renderer. The engine builds its first programs only once the first
// picture of a video is decoded, so that set-up would stand between the picture and the screen.
// Building one small program as soon as a video item has its render context moves the set-up into
// the time the engine spends opening the file.

// Builds and drops one small program in the current context: whether it linked. False, and nothing
// built, for OpenGL ES and for desktop versions before 3.3, whose shading language differs.
bool buildWarmUpProgram(QOpenGLContext &context);

// buildWarmUpProgram() in the current context, once per process; later calls do nothing.
void warmUpShaderCompilerOnce();

} // namespace tessaro::platform
