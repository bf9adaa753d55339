#pragma once
// One label of a map picture: a text or a small picture that belongs to an
// anchor point. Placement searches candidate positions around the anchor, in
// growing squares, until the label's rectangle is free in the occupancy mask.
// Coordinates are pixels of the map picture, y growing downward.

#include "CoreObject.h"
#include "PixelTypes.h"

#include <cstdint>
#include <memory>
#include <string>

class CGDImage;
class COGLImage;

class CDrawTextItem : public CCoreObject {
public:
    // A second key that keeps the label even when no free place is found.
    static constexpr int kKeepAlways = -1;

    CDrawTextItem(bool fixed, const std::string& text, POINT anchor, int priority, int secondKey, int fontSize,
                  int color);
    ~CDrawTextItem() override;

    // Searches stop once the square has grown past maximumRadius.
    void SetSearch(int maximumRadius, int startRadius);
    // A fixed label is never moved: it is placed where it stands or dropped.
    void SetFixed() { m_fixed = true; }
    // A rotated label is rendered into a picture turned by the angle.
    void SetRotated(bool rotated) { m_rotated = rotated; }
    void SetAngle(double degrees) { m_angleDeg = degrees; }
    // The item owns the picture from then on.
    void SetPicture(std::unique_ptr<CGDImage> picture);

    // Takes the label's size: the text's extent in the bold face (through the
    // mask's text cache), or its picture's; a rotated label is rendered and
    // turned first, and moved to its first candidate.
    void Measure(CGDImage& mask);
    // Moves to the next candidate position; a fixed label is centred on its anchor.
    void NextCandidate();
    // Moves to a further candidate; false when there is none (a fixed label,
    // or a search that has grown past its maximum radius).
    bool TryNextPosition();

    const std::string& GetText() const { return m_text; }
    int GetPriority() const { return m_priority; }
    int GetSecondKey() const { return m_secondKey; }
    int GetFontSize() const { return m_fontSize; }
    int GetColor() const { return m_color; }
    bool IsFixed() const { return m_fixed; }
    bool IsRotated() const { return m_rotated; }
    double GetAngle() const { return m_angleDeg; }
    POINT GetAnchor() const { return m_anchor; }
    POINT GetPosition() const { return m_position; }
    SIZE GetSize() const { return m_size; }
    int GetTries() const { return m_tries; }
    int GetRadius() const { return m_radius; }
    // The picture of a picture label or of a rotated text; null for plain text.
    CGDImage* GetPicture() const { return m_pPicture.get(); }
    // The picture in texture form for the compositor, made on the first
    // call: rows flipped, opaque, resampled to power-of-two sides, the
    // picture key transparent. Only for labels with a picture.
    const COGLImage& GetGLImage();
    // The label's rectangle at its current position, right and bottom exclusive.
    RECT GetRect() const;

private:
    std::string m_text;
    int m_priority;
    int m_secondKey;
    int m_fontSize;
    SIZE m_size{0, 0};
    POINT m_anchor;
    POINT m_position;
    int m_tries = 1;
    int m_color;
    bool m_fixed;
    bool m_rotated = false;
    int m_radius = 5;
    int m_step = 8;
    int m_maximumRadius = 100;
    double m_angleDeg = 0;
    std::unique_ptr<CGDImage> m_pPicture;
    std::unique_ptr<COGLImage> m_pGLImage;
};
