// The Windows font the strip and its dialog are drawn in, with the font that stands in for it here.
#pragma once

#include <QFont>

namespace orvane {

// "ＭＳ Ｐゴシック" at `points`, shown in IPAPGothic where the Windows font is missing.
QFont GothicFont(qreal points);

}  // namespace orvane
