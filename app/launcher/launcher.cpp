#include "app/launcher/launcher.h"

#include "app/report/batch.h"
#include "files/flows.h"
#include "seam/seam.h"
#include "shell/furniture.h"
#include "shell/icons.h"
#include "shell/registry.h"
#include "ui_collect_Form1.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace vardel {

namespace {

// What each launcher control shows. Entries whose window the program does
// not carry stay disabled.
struct Route {
    const char* control;  // button or menu entry name
    const char* window;
};

constexpr Route kRoutes[] = {
    {"Command1", "beam_Form1"},      {"Command2", "Section_Main"},      {"Command3", "Joint_Main"},
    {"Command4", "Anchor_Main"},     {"Command6", "Foundation_Main"},   {"Command7", "SingleBeam_main"},
    {"Command8", "Evaluation_Main"}, {"joint", "Joint_Main"},           {"beam", "beam_Form1"},
    {"anchor", "Anchor_Main"},       {"Foundation", "Foundation_Main"}, {"singlebeam", "SingleBeam_main"},
    {"section", "Section_Main"},     {"Single_Insert", "Insert_Main"},  {"Double_Insert", "Evaluation_Main"},
    {"about", "collect_frmAbout"},
};

struct ToolButton {
    const char* key;
    const char* tooltip;
    const char* window;
};

constexpr ToolButton kToolbar[] = {
    {"Beam", "简支梁设计", "beam_Form1"},
    {"Section", "截面特性", "Section_Main"},
    {"Joint", "节点设计", "Joint_Main"},
    {"Anchor", "锚栓设计", "Anchor_Main"},
    {"Foundation", "基础设计", "Foundation_Main"},
    {"SingleBeam", "单跨梁设计", "SingleBeam_main"},
    {"Evaluation", "插入法求值", "Evaluation_Main"},
};

}  // namespace

Launcher::Launcher(Context& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(std::make_unique<Ui::collect_Form1>()) {
    ui_->setupUi(this);
    setWindowIcon(toolIcon(QStringLiteral("Vardel")));
    for (const ToolButton& b : kToolbar) {
        auto* action = new QAction(toolIcon(QString::fromUtf8(b.key)), QString::fromUtf8(b.key), this);
        // Named apart from the menu entries (a menu entry is also called
        // "Foundation"); the toolbar dispatches on the key in the data.
        action->setObjectName(QStringLiteral("Toolbar1_") + QString::fromUtf8(b.key));
        action->setData(QString::fromUtf8(b.key));
        action->setToolTip(QString::fromUtf8(b.tooltip));
        action->setEnabled(ctx_.registry.knows(QString::fromUtf8(b.window)));
        ui_->Toolbar1->addAction(action);
    }
    ui_->Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    wire();
    // Extra room on resizing goes to an empty column and row, so the
    // buttons keep their places at the top left.
    ui_->grid->setColumnStretch(3, 1);
    ui_->grid->setRowStretch(3, 1);
    resize(sizeHint());
    placeOnScreen(this);
}

Launcher::~Launcher() = default;

void Launcher::wire() {
    for (const Route& r : kRoutes) {
        QObject* control = findChild<QObject*>(QString::fromUtf8(r.control));
        const bool available = ctx_.registry.knows(QString::fromUtf8(r.window));
        const char* window = r.window;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->setEnabled(available);
            connect(button, &QPushButton::clicked, this, [this, window] { open(window); });
        } else if (auto* action = qobject_cast<QAction*>(control)) {
            action->setEnabled(available);
            connect(action, &QAction::triggered, this, [this, window] { open(window); });
        }
    }
    for (QAction* a : ui_->Toolbar1->actions()) {
        const QString key = a->data().toString();
        connect(a, &QAction::triggered, this, [this, key] { toolbarClicked(key); });
    }
    connect(ui_->Command5, &QPushButton::clicked, this, [this] { ctx_.registry.endProgram(); });
    connect(ui_->exit, &QAction::triggered, this, [this] { ctx_.registry.endProgram(); });
    connect(ui_->book, &QAction::triggered, this, &Launcher::makeBook);
    connect(ui_->cdrom, &QAction::triggered, this, &Launcher::notFinished);
    connect(ui_->srceenchief, &QAction::triggered, this, &Launcher::notFinished);
}

void Launcher::toolbarClicked(const QString& key) {
    for (const ToolButton& b : kToolbar) {
        if (key == QString::fromUtf8(b.key)) {
            open(b.window);
            return;
        }
    }
}

void Launcher::open(const char* window) {
    ctx_.registry.show(QString::fromUtf8(window));
}

void Launcher::notFinished() {
    ctx_.seam.inform(this, QStringLiteral("抱歉，此部分还未完成。"), QStringLiteral("...."),
                     Icon::Information);
}

// A calculation book of records the user picks: where it goes, then a
// progress box while it is made (cancelling leaves no file), then where it
// went and which records gave no chapter.
void Launcher::makeBook() {
    Seam& seam = ctx_.seam;
    const QStringList records = seam.openFileNames(this, files::kRecordFilter);
    if (records.isEmpty()) return;
    QString path = seam.saveFileName(this, QStringLiteral("PDF 计算书(*.pdf)|*.pdf|"), nullptr);
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    if (QFileInfo::exists(path) &&
        seam.message(this, path + QStringLiteral(" 文件已经存在，是否覆盖？"), QStringLiteral("注意"),
                     Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return;
    static const bool registered = (report::registerAllTools(), true);
    (void)registered;
    const QString text = QStringLiteral("正在生成计算书…");
    seam.progress(this, text, 0, 1);
    const report::BookOutcome out = report::writeBook(
        records, {path, QString(), ClockLabel::format(seam.now())},
        // The box closes below, once, however the work ended.
        [&](int done, int total) { return seam.progress(this, text, std::min(done, total - 1), total); });
    seam.progress(this, text, 1, 1);
    const QString title = QStringLiteral("生成计算书");
    if (out.cancelled) {
        seam.inform(this, QStringLiteral("已取消，未写入计算书。"), title, Icon::Information);
        return;
    }
    if (!out.written) {
        seam.inform(this, out.error, title, Icon::Stop);
        return;
    }
    QString told = QStringLiteral("计算书已写入：") + QDir::toNativeSeparators(path);
    if (!out.unchecked.isEmpty())
        told += QStringLiteral("\n\n以下 %1 个工程记录未验算，已列入验算汇总：\n").arg(out.unchecked.size()) +
                out.unchecked.join(QLatin1Char('\n'));
    seam.inform(this, told, title, out.unchecked.isEmpty() ? Icon::Information : Icon::Exclamation);
}

void registerLauncher(Registry& registry) {
    registry.add(QStringLiteral("collect_Form1"), [](Context& c) -> QWidget* { return new Launcher(c); });
}

}  // namespace vardel
