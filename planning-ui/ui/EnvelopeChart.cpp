/*
 * Has the envelope model draw its own chart with the two marked points, then converts it for Qt.
 * The drawn image is freed here, and no image gives a null pixmap.
 */
#include "EnvelopeChart.h"

#include "CGEnvelope.h"
#include "GDImage.h"
#include "GDImageQt.h"

#include <memory>

QPixmap EnvelopeChart(const CCGEnvelope& envelope, int width, int height, EnvelopeMark loaded,
                      EnvelopeMark zeroFuel)
{
    const std::unique_ptr<CGDImage> image(envelope.CreateChartImage(width, height, loaded.first, loaded.second,
                                                                    zeroFuel.first, zeroFuel.second));
    return image ? QPixmap::fromImage(GDImageToQImage(*image, -1)) : QPixmap();
}
