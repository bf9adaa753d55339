#pragma once
// A course, true or magnetic, with the magnetic variation that turns one into
// the other. Variation is east-positive: magnetic = true - variation.

#include "CoreObject.h"

#include <string>

class CCourse : public CCoreObject {
public:
    enum { TrueCourse = 1, MagneticCourse = 2 };
    // Display style only: the true course with a ring-above mark.
    enum { TrueRing = 3 };

    CCourse() = default;
    CCourse(const CCourse& other) = default;
    CCourse(double courseDeg, double variationDeg, int type)
        : m_type(type), m_courseDeg(courseDeg), m_variationDeg(variationDeg) {}

    CCourse& operator=(const CCourse& other) = default;
    bool operator==(const CCourse& other) const
    {
        return m_courseDeg == other.m_courseDeg && m_variationDeg == other.m_variationDeg && m_type == other.m_type;
    }

    // The stored course when asked in its own type; a converted course is
    // brought back once into 0 .. 360. 0 for an unknown type.
    double GetValue(int type) const;
    // Whole degrees; empty for an unknown style.
    std::string Format(int style) const;

    // Both read in this course's type and wrapped into 0 .. 360; the result
    // keeps this course's type and variation.
    CCourse operator+(const CCourse& other) const;
    CCourse operator-(const CCourse& other) const;

private:
    int m_type = TrueCourse;
    double m_courseDeg = 0;
    double m_variationDeg = 0;
};
