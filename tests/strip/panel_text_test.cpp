// A panel text draws the same pixels whichever way it is laid out, and the panels' usual texts are
// laid out from the font's glyphs without shaping.
#include "strip/panel_text.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <gtest/gtest.h>

#include "strip/kaomoji.h"
#include "strip/strip_design.h"
#include "strip/strip_label.h"

namespace orvane {
namespace {

QFont PanelFont() { return StripLabel(kLabels[1], nullptr).font(); }

// Wider than any label, so that a glyph beyond a label's box shows too; on a screen of one or two
// device pixels to a pixel.
QImage Drawn(const QFont& font, qreal pixelRatio, const std::function<void(QPainter&)>& draw) {
    QImage image(QSize(640, 11) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(QColor(0, 0, 128));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    draw(painter);
    return image;
}

QImage WithFullLayout(const QString& text, const QFont& font, qreal pixelRatio) {
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    return Drawn(font, pixelRatio, [&](QPainter& painter) { painter.drawStaticText(0, 0, layout); });
}

QImage AsPanelText(const QString& text, const QFont& font, qreal pixelRatio) {
    const PanelText panelText(text, font);
    return Drawn(font, pixelRatio, [&](QPainter& painter) { panelText.Draw(painter); });
}

TEST(PanelTextTest, DrawsWhatTheFullTextLayoutDraws) {
    const QFont font = PanelFont();
    std::vector<std::string> texts = {
        "Date  2009/06/17 水曜日 17:05:30",
        "Date  2009/06/17 Wednesday 5:05:30 PM",
        "Date  2009/06/17 среда 17:05:30",
        "Date  2009/06/17 الأربعاء 5:05:30 م",
        "Date  2009/06/17 수요일 오후 5:05:30",
        "Free Memory ：123456789 Byte(約117MB)",
        "旧暦：2009年05月25日 大安 癸巳 皇紀2669年",
        "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22",
        "LastTime 06:39:30 GMT 2009/06/17 17:20:30",
        "06/17 水 17:05 M:23.1 O:05/25 F: 512M",
        "CPU使用率  007  %",
        kClockCaption,
        kInfoCaption,
        "",
        "か\u3099き\u309Aく",        // combining voiced marks, which the font composes
        "\u02E5\u02E9 tone letters",  // which its substitutions join
        "tab\there, emoji \U0001F600, nbsp\u00A0, soft\u00ADhyphen",
        "Ĺéçœ ß ¿¡ «»",
    };
    for (std::int16_t face = 0; face <= 30; ++face) texts.push_back("09時になりました" + std::string(FaceText(face)));
    for (const qreal pixelRatio : {1.0, 2.0}) {
        for (const std::string& utf8 : texts) {
            const QString text = QString::fromStdString(utf8);
            EXPECT_EQ(AsPanelText(text, font, pixelRatio), WithFullLayout(text, font, pixelRatio))
                << utf8 << " at " << pixelRatio;
        }
    }
}

TEST(PanelTextTest, LaysTheUsualPanelTextsOutUnshaped) {
    const QFont font = PanelFont();
    for (const char* text : {"Date  2009/06/17 水曜日 17:05:30", "Date  2009/06/17 Wednesday 5:05:30 PM",
                             "Free Memory ：123456789 Byte(約117MB)", "旧暦：2009年05月25日 大安 癸巳 皇紀2669年",
                             "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22", "LastTime 06:39:30 GMT 2009/06/17 17:20:30",
                             "06/17 水 17:05 M:23.1 O:05/25 F: 512M", "CPU使用率  007  %"}) {
        EXPECT_TRUE(PanelText(QString::fromUtf8(text), font).Unshaped()) << text;
    }
    for (const char* text : {"Date  2009/06/17 الأربعاء 5:05:30 م", "か\u3099", "\u02E5\u02E9", "a\tb", "\U0001F600"}) {
        EXPECT_FALSE(PanelText(QString::fromUtf8(text), font).Unshaped()) << text;
    }
}

}  // namespace
}  // namespace orvane
