#pragma once
// A scrolling scale that draws one value into an image of its own: the
// instruments and the map's instrument overlay paste the image where they
// need it. A tape draws again only when its value changes; otherwise it
// hands back the image it drew last. A tape without its value (no GPS fix, no
// altitude in a two-dimensional fix) keeps its scale where the last value left
// it and shows dashes in its value box, never a figure.

#include "CoreObject.h"
#include "GDImage.h"

#include <memory>
#include <string>
#include <vector>

// One scale mark: the value it stands for and its pixel along the scale.
struct STapeMark {
    int value = 0;
    int position = 0;

    bool operator==(const STapeMark&) const = default;
};

class CInstrumentTape : public CCoreObject {
public:
    // length: pixels along the scale; thickness: the wanted size across it
    // (0 or less leaves the tape's own minimum).
    CInstrumentTape(int length, int thickness);
    ~CInstrumentTape() override;

    int GetLength() const { return m_length; }
    // The larger of the wanted thickness and the minimum for the value.
    int SizeAcross(double value) const;
    // The marks drawn for the value, in drawing order.
    virtual std::vector<STapeMark> Marks(double value) const = 0;
    // The image with no value in its box, the scale where the last value
    // left it (at 0 before any); same ownership as the value's image.
    CGDImage* DrawNoValue();

protected:
    // The tape's image for the value; it stays the tape's and lasts until the
    // next call or the tape's end.
    CGDImage* DrawValue(double value);
    virtual int MinimumAcross(double value) const = 0;
    // The scale drawn for the value; the value box shows the value when it
    // is known, else dashes.
    virtual std::unique_ptr<CGDImage> Render(double value, bool known) = 0;
    // What the value box reads.
    static std::string ReadoutText(double value, bool known);

private:
    CGDImage* Draw(double value, bool known);

    int m_length;
    int m_thickness;
    std::unique_ptr<CGDImage> m_image;
    double m_lastValue = -1;
    bool m_lastKnown = true;
};
