// vardel-floor: the floor the program's start-up is measured against. A bare
// Qt Widgets window with eight 12-point buttons captioned in Chinese, shown
// and painted once, then the process quits. What the launcher costs beyond
// this is the program's own.
#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// Quits once the window has been painted for the first time.
class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("Vardel"));
    auto* grid = new QGridLayout(&window);
    const char* captions[] = {"简支梁设计", "截面特性",   "端板连接节点", "柱脚锚栓",
                              "独立基础",   "单跨梁设计", "线性插值",     "退出"};
    QFont font = window.font();
    font.setPointSize(12);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), &window);
        b->setFont(font);
        b->setMinimumSize(160, 48);
        grid->addWidget(b, i / 2, i % 2);
    }
    window.show();
    return app.exec();
}
