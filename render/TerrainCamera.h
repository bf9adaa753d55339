#pragma once
// The eye of the 3-D terrain view. World x points east, z north and y up;
// the heading turns the eye clockwise from north (0 looks along +z, 90 along
// +x) and a positive tilt looks up.

struct CVector3D {
    float x = 0;
    float y = 0;
    float z = 0;
};

inline float Dot(const CVector3D& a, const CVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

class CTerrainCamera {
public:
    static constexpr float kFieldOfViewDeg = 60;
    static constexpr double kNear = 1;
    static constexpr double kFar = 1500000;

    explicit CTerrainCamera(const CVector3D& position);

    void SetPosition(float x, float y, float z) { m_position = {x, y, z}; }
    // heading in degrees, tilt in radians.
    void SetOrientation(double headingDeg, double tilt);
    // Loads the perspective and the eye's model-view matrix for a view of
    // that size; the context must be current.
    void Apply(int width, int height) const;

    const CVector3D& GetPosition() const { return m_position; }
    float GetYaw() const { return m_yaw; }
    // The rows of the rotation.
    const CVector3D& GetRight() const { return m_right; }
    const CVector3D& GetUp() const { return m_up; }
    const CVector3D& GetForward() const { return m_forward; }
    // The model-view matrix, column by column as OpenGL loads it.
    void GetModelView(float matrix[16]) const;

private:
    void UpdateRotation();

    CVector3D m_position;
    float m_yaw = 0;
    float m_pitch = 0;
    float m_roll = 0;
    CVector3D m_right{1, 0, 0};
    CVector3D m_up{0, 1, 0};
    CVector3D m_forward{0, 0, 1};
};
