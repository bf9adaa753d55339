#pragma once
// The envelope chart of the aircraft model as a picture for a window, with
// the loaded and the zero-fuel point (weight, arm) marked where given.

#include <QPixmap>

#include <utility>

class CCGEnvelope;

using EnvelopeMark = std::pair<double, double>;

QPixmap EnvelopeChart(const CCGEnvelope& envelope, int width, int height, EnvelopeMark loaded,
                      EnvelopeMark zeroFuel);
