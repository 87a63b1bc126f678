#include "art/pictures.h"

namespace ozzle::pictures {

QString Path(const QString& name) { return QStringLiteral(":/pictures/%1.png").arg(name); }

TilePictures Tiles(TileLook look)
{
    if (look == TileLook::HighContrast)
        return {Path(QStringLiteral("contrast-sprites")), Path(QStringLiteral("contrast-icons")),
                Path(QStringLiteral("contrast-palette")), Path(QStringLiteral("contrast-key"))};
    return {QString::fromLatin1(kSprites), QString::fromLatin1(kIcons), Path(QStringLiteral("iEdit1")),
            Path(QStringLiteral("iKey"))};
}

QList<int> IconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256}; }

QStringList Names()
{
    QStringList names = {
        QStringLiteral("G_Spr"),  QStringLiteral("G_Ico"),  QStringLiteral("iGame1"), QStringLiteral("iGame2"),
        QStringLiteral("iGame3"), QStringLiteral("iGame4"), QStringLiteral("iEdit1"), QStringLiteral("iEdit2"),
        QStringLiteral("iEdit3"), QStringLiteral("iEdit4"), QStringLiteral("iPause"), QStringLiteral("iOver"),
        QStringLiteral("iClear"), QStringLiteral("iDone"),  QStringLiteral("iTitle"), QStringLiteral("attract"),
        QStringLiteral("iKey"),   QStringLiteral("icon"),
    };
    for (int size : IconSizes()) names << QStringLiteral("icon-%1").arg(size);
    return names;
}

}  // namespace ozzle::pictures
