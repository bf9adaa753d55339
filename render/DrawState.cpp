#include "DrawState.h"

#include <GL/gl.h>

void SetGLEnabled(unsigned capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

SDrawState SDrawState::Read()
{
    SDrawState state;
    state.blend = glIsEnabled(GL_BLEND);
    state.lineSmooth = glIsEnabled(GL_LINE_SMOOTH);
    state.lineStipple = glIsEnabled(GL_LINE_STIPPLE);
    state.texture2D = glIsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_BLEND_SRC, &state.blendSource);
    glGetIntegerv(GL_BLEND_DST, &state.blendDestination);
    glGetFloatv(GL_CURRENT_COLOR, state.color);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, state.texCoord);
    glGetFloatv(GL_LINE_WIDTH, &state.lineWidth);
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &state.stipplePattern);
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &state.stippleRepeat);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.boundTexture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &state.textureEnvMode);
    return state;
}

void SDrawState::Set() const
{
    SetGLEnabled(GL_BLEND, blend);
    SetGLEnabled(GL_LINE_SMOOTH, lineSmooth);
    SetGLEnabled(GL_LINE_STIPPLE, lineStipple);
    SetGLEnabled(GL_TEXTURE_2D, texture2D);
    glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
    glColor4fv(color);
    glTexCoord4fv(texCoord);
    glLineWidth(lineWidth);
    glLineStipple(stippleRepeat, static_cast<GLushort>(stipplePattern));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvMode);
}
