#include "report/tools.h"

#include <QPainter>
#include <QWidget>

namespace vardel::report {
namespace {
QList<Tool>& registered() {
    static QList<Tool> list;
    return list;
}
}  // namespace

void addTool(Tool tool) {
    registered().append(std::move(tool));
}

const QList<Tool>& tools() {
    return registered();
}

std::vector<std::string> stdStrings(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(size_t(list.size()));
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

QStringList qStrings(const std::vector<std::string>& list) {
    QStringList out;
    out.reserve(qsizetype(list.size()));
    for (const std::string& s : list) out << QString::fromStdString(s);
    return out;
}

Picture widgetPicture(std::function<std::unique_ptr<QWidget>()> make, const QString& caption) {
    const std::unique_ptr<QWidget> probe = make();
    Picture p;
    p.size = probe->sizeHint();
    p.caption = caption;
    p.paint = [make = std::move(make)](QPainter& painter, const QRectF& target) {
        const std::unique_ptr<QWidget> w = make();
        w->resize(w->sizeHint());
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / w->width(), target.height() / w->height());
        w->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
    };
    return p;
}

}  // namespace vardel::report
