#include "desktop/about/splashdialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr const char* Notice = "This program is protected by copyright law.";
constexpr const char* PrereleaseStamp = "BETA";

// Places on the picture, in its own units.
constexpr QRect NameLine(212, 72, 290, 66);
constexpr QRect VersionLine(215, 140, 287, 22);
constexpr QRect CompanyLine(20, 236, 482, 20);
constexpr QRect CopyrightLine(20, 256, 482, 18);
constexpr QRect NoticeLine(20, 280, 482, 18);
constexpr QPoint StampCentre(452, 46);

constexpr QColor LightInk(0xff, 0xff, 0xff);
constexpr QColor DarkInk(0x26, 0x32, 0x40);
constexpr QColor StampInk(0xff, 0xc8, 0x57);

void UseFont(QPainter& painter, int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    painter.setFont(font);
}

void DrawTexts(QPainter& painter, const KSVersionInfo& version)
{
    painter.setPen(LightInk);
    UseFont(painter, 52, QFont::DemiBold);
    painter.drawText(NameLine, Qt::AlignBottom, QString::fromStdString(version.ProductName));
    UseFont(painter, 14);
    painter.drawText(VersionLine, Qt::AlignTop, QString::fromStdString(version.VersionText()));

    painter.setPen(DarkInk);
    UseFont(painter, 14, QFont::DemiBold);
    painter.drawText(CompanyLine, Qt::AlignCenter, QString::fromStdString(version.CompanyName));
    UseFont(painter, 11);
    painter.drawText(CopyrightLine, Qt::AlignCenter, QString::fromStdString(version.LegalCopyright));
    painter.drawText(NoticeLine, Qt::AlignCenter, Notice);
}

void DrawStamp(QPainter& painter)
{
    constexpr QRect frame(-44, -17, 88, 34);
    painter.translate(StampCentre);
    painter.rotate(12);
    painter.setPen(QPen(StampInk, 2.5));
    painter.drawRoundedRect(frame, 5, 5);
    UseFont(painter, 22, QFont::Bold);
    painter.drawText(frame, Qt::AlignCenter, PrereleaseStamp);
}

QPixmap Picture(const KSVersionInfo& version)
{
    QSvgRenderer background(QStringLiteral(":/about/splash.svg"));
    const qreal scale = qGuiApp->devicePixelRatio();
    QPixmap picture(background.defaultSize() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill();

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    background.render(&painter, background.viewBoxF());
    DrawTexts(painter, version);
    if (!version.IsRelease)
        DrawStamp(painter);
    return picture;
}

} // namespace

KSSplashDialog::KSSplashDialog(const KSVersionInfo& version)
    : QSplashScreen(Picture(version), Qt::WindowStaysOnTopHint)
{
    setObjectName("splash");
}
