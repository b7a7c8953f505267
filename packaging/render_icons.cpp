// vardel-icons: renders the program's painted icon, the launcher's own
// drawing, into PNG files for the desktop's icon theme.
//   vardel-icons OUTDIR SIZE...
// writes OUTDIR/hicolor/<n>x<n>/apps/vardel.png and, for project records,
// OUTDIR/hicolor/<n>x<n>/mimetypes/application-x-vardel-record.png.
#include "shell/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs without a display; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // At least one size must follow the output directory; otherwise the tool exits with code 2.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: vardel-icons OUTDIR SIZE...\n");
        return 2;
    }
    const QIcon icon = vardel::toolIcon(QStringLiteral("Vardel"));
    for (const QString& arg : args.mid(2)) {
        bool ok = false;
        const int n = arg.toInt(&ok);
        // A non-number or a size outside 8 to 1024 stops the run with code 2, and files written
        // for earlier sizes stay.
        if (!ok || n < 8 || n > 1024) {
            std::fprintf(stderr, "vardel-icons: bad size %s\n", qPrintable(arg));
            return 2;
        }
        QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            icon.paint(&p, QRect(0, 0, n, n));
        }
        const QString size = QStringLiteral("%1x%1").arg(n);
        // Each size is saved twice, as the application icon and as the record mimetype icon, e.g.
        // OUTDIR/hicolor/48x48/apps/vardel.png for 48. A folder or save failure exits with code 1.
        for (const auto& [folder, name] :
             {std::pair{"apps", "vardel"}, std::pair{"mimetypes", "application-x-vardel-record"}}) {
            const QString dir = QStringLiteral("%1/hicolor/%2/%3").arg(args[1], size, QLatin1String(folder));
            const QString path = QStringLiteral("%1/%2.png").arg(dir, QLatin1String(name));
            if (!QDir().mkpath(dir) || !image.save(path, "PNG")) {
                std::fprintf(stderr, "vardel-icons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
