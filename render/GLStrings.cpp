#include "GLStrings.h"

#include <GL/gl.h>

namespace {

std::string Text(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

} // namespace

std::optional<SGLStrings> ReadCurrentGLStrings()
{
    // Without a current context the version string is null.
    if (!glGetString(GL_VERSION))
        return std::nullopt;
    return SGLStrings{Text(GL_VENDOR), Text(GL_RENDERER), Text(GL_VERSION), Text(GL_EXTENSIONS)};
}
