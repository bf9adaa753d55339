/*
 * Turns heading and tilt into three perpendicular axes and loads them with the eye's position as
 * OpenGL matrices. SetOrientation rebuilds the axes at once, while the position is read only when
 * the matrix is made, so the two can be set in either order before Apply.
 */
#include "TerrainCamera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

CTerrainCamera::CTerrainCamera(const CVector3D& position) : m_position(position) {}

void CTerrainCamera::SetOrientation(double headingDeg, double tilt)
{
    // A full turn is 2 pi: a scaled-down turn would swing the view away
    // from the track the further the heading is from north.
    m_yaw = static_cast<float>(headingDeg / -360.0 * 2 * std::numbers::pi);
    m_pitch = static_cast<float>(tilt);
    UpdateRotation();
}

void CTerrainCamera::UpdateRotation()
{
    // Heading 90 gives a yaw of -pi/2, and with no tilt forward becomes (1, 0, 0), which is east.
    const float sa = std::sin(m_yaw), ca = std::cos(m_yaw);
    const float sb = std::sin(m_pitch), cb = std::cos(m_pitch);
    const float sc = std::sin(m_roll), cc = std::cos(m_roll);
    m_right = {sa * sb * sc + ca * cc, cb * sc, sa * cc - ca * sb * sc};
    m_up = {sb * sa * cc - ca * sc, cb * cc, -sb * ca * cc - sa * sc};
    m_forward = {-sa * cb, sb, ca * cb};
}

void CTerrainCamera::GetModelView(float matrix[16]) const
{
    // OpenGL's eye looks along -z, so the third row is the reverse of forward. As right, up and
    // forward are a left-handed set in these coordinates, the matrix mirrors and reverses the
    // winding of triangles.
    const CVector3D back{-m_forward.x, -m_forward.y, -m_forward.z};
    const CVector3D* rows[3] = {&m_right, &m_up, &back};
    for (int row = 0; row < 3; ++row) {
        matrix[0 + row] = rows[row]->x;
        matrix[4 + row] = rows[row]->y;
        matrix[8 + row] = rows[row]->z;
        // Moves the eye to the origin: a level eye at height 1000 gets -1000 in the up row.
        matrix[12 + row] = -Dot(*rows[row], m_position);
    }
    matrix[3] = matrix[7] = matrix[11] = 0;
    matrix[15] = 1;
}

void CTerrainCamera::Apply(int width, int height) const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfViewDeg, height > 0 ? double(width) / height : 1.0, kNear, kFar);
    glMatrixMode(GL_MODELVIEW);
    float matrix[16];
    GetModelView(matrix);
    glLoadMatrixf(matrix);
}
