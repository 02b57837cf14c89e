/*
 * Makes the OpenGL driver compile and link a small program that is never drawn with, then deletes
 * it. The once-only entry point finds the current context and hands it to the builder, which
 * checks the version before it creates anything.
 */
#include "platform/linux/shader_compiler_warm_up.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <atomic>

namespace tessaro::platform {

namespace {

// Shaped like the engine's own first pass: a textured quad through a colour matrix.
const char *const kVertexShader = "#version 330\n"
                                  "in vec2 position;\n"
                                  "out vec2 coordinate;\n"
                                  "void main() {\n"
                                  "    coordinate = position * 0.5 + 0.5;\n"
                                  "    gl_Position = vec4(position, 1.0, 1.0);\n"
                                  "}\n";
// The uniforms are never given values, since linking does not need them.
const char *const kFragmentShader = "#version 330\n"
                                    "in vec2 coordinate;\n"
                                    "out vec4 colour;\n"
                                    "uniform sampler2D picture;\n"
                                    "uniform mat3 conversion;\n"
                                    "void main() {\n"
                                    "    colour = vec4(conversion * texture(picture, coordinate).rgb, 1.0);\n"
                                    "}\n";

// Does not check the compile status: a shader that failed to compile makes the link fail, which
// the caller reads. The caller deletes the shader.
GLuint compiledShader(QOpenGLExtraFunctions &gl, GLenum type, const char *source)
{
    const GLuint shader = gl.glCreateShader(type);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    return shader;
}

} // namespace

bool buildWarmUpProgram(QOpenGLContext &context)
{
    const QSurfaceFormat format = context.format();
    // "#version 330" needs desktop OpenGL 3.3: a 3.2 context stops here, 3.3 and 4.6 go on.
    if (context.isOpenGLES() || format.version() < qMakePair(3, 3))
        return false;
    QOpenGLExtraFunctions &gl = *context.extraFunctions();
    const GLuint vertex = compiledShader(gl, GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compiledShader(gl, GL_FRAGMENT_SHADER, kFragmentShader);
    const GLuint program = gl.glCreateProgram();
    gl.glAttachShader(program, vertex);
    gl.glAttachShader(program, fragment);
    gl.glLinkProgram(program);
    GLint linked = GL_FALSE;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Deleting the program detaches its shaders, so the two deletes after it free them at once.
    // The link status has been read by then.
    gl.glDeleteProgram(program);
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    return linked == GL_TRUE;
}

void warmUpShaderCompilerOnce()
{
    static std::atomic<bool> done = false;
    QOpenGLContext *context = QOpenGLContext::currentContext();
    // The context is tested first, so a call without one does not use up the single attempt. The
    // exchange lets one thread through even if several arrive together; a failed build is not
    // tried again.
    if (!context || done.exchange(true))
        return;
    buildWarmUpProgram(*context);
}

} // namespace tessaro::platform
