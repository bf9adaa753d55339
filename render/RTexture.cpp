/*
 * Turns a picture into a single mipmapped OpenGL texture, binds it and deletes it. LoadImage and
 * the destructor both go through Free, so an object holds at most one texture, and its destruction
 * too needs the context current.
 */
#include "RTexture.h"

#include "GDImage.h"

#include <GL/gl.h>
#include <GL/glu.h>

CRTexture::~CRTexture()
{
    Free();
}

void CRTexture::LoadImage(CGDImage& image)
{
    Free();
    GLuint name = 0;
    glGenTextures(1, &name);
    m_name = name + 1;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    const auto buffer = image.GetGLBuffer(255, false);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image.GetWidth(), image.GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                      buffer->data());
}

void CRTexture::Bind() const
{
    // An object with nothing loaded binds name 0, OpenGL's default texture; a stored 8 binds 7.
    glBindTexture(GL_TEXTURE_2D, m_name == 0 ? 0 : m_name - 1);
}

void CRTexture::Free()
{
    if (m_name == 0)
        return;
    const GLuint name = m_name - 1;
    glDeleteTextures(1, &name);
    m_name = 0;
}
