/*
 * Tests boxes against the view volume in clip space. The constructor folds both matrices into one,
 * and Excludes carries a box's corners through it. Current needs a GL context current on the
 * calling thread.
 */
#include "ViewVolume.h"

#include <GL/gl.h>

CViewVolume::CViewVolume(const Matrix& projection, const Matrix& modelView)
{
    // The product projection x modelView, added up in m_clip, which must start at zero.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                m_clip[column * 4 + row] += projection[k * 4 + row] * modelView[column * 4 + k];
}

CViewVolume CViewVolume::Current()
{
    Matrix projection, modelView;
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    return {projection, modelView};
}

bool CViewVolume::Excludes(const Point& low, const Point& high) const
{
    // One bit for each face a corner lies beyond (-w <= x, y, z <= w inside);
    // the faces every corner lies beyond so far.
    unsigned beyondAll = 0x3F;
    // The bits of corner choose high or low per axis: corner 5 is high x, low y, high z. The loop
    // stops once no face is shared by all corners so far.
    for (int corner = 0; corner < 8 && beyondAll; ++corner) {
        const Point p{corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1], corner & 4 ? high[2] : low[2]};
        std::array<double, 4> clip{};
        for (int row = 0; row < 4; ++row)
            clip[row] = m_clip[row] * p[0] + m_clip[4 + row] * p[1] + m_clip[8 + row] * p[2] + m_clip[12 + row];
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis has two bits, below and above. Comparing with w instead of dividing by it
            // also holds for corners behind the eye, where w is negative.
            beyond |= clip[axis] < -clip[3] ? 1u << (2 * axis) : 0;
            beyond |= clip[axis] > clip[3] ? 2u << (2 * axis) : 0;
        }
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}
