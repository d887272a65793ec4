#include "platform/gothic_font.h"

#include <QStringList>

namespace orvane {

QFont GothicFont(qreal points) {
    QFont font;
    // A fallback of this font's own rather than a global substitution: nothing else changes.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(points);
    return font;
}

}  // namespace orvane
