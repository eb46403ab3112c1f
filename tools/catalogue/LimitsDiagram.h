#pragma once

#include "productdata/OperatingEnvelope.h"

#include <QImage>
#include <QString>

// The operating limits diagram of a series: evaporating temperature across, condensing
// temperature up, a grid every 5 K and the admissible region filled. Needs a QGuiApplication.
namespace LimitsDiagram {

QImage draw(const OperatingEnvelope& envelope, const QString& title);

} // namespace LimitsDiagram
