#pragma once

#include <QIcon>

#include <functional>

namespace Brisko::UIs {

/// An icon that is made only when it is first drawn or measured. Making some icons costs
/// milliseconds (a picture read through the image plugins, a glyph looked up among the system's
/// fonts), which start-up need not pay for icons that show only later, or never. One of start-up's
/// measures, listed in StartupMeasures.h.
QIcon DeferredIcon(std::function<QIcon()> make);

}
