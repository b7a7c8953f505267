#include "app/drive/driver.h"

#include "app/start/start.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace vardel::drive {

namespace {

QString yesNo(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString colorName(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Splits "word rest-of-line" at the first blank; the rest is untrimmed.
std::pair<QString, QString> firstWord(const QString& s) {
    const int sp = s.indexOf(QLatin1Char(' '));
    if (sp < 0) return {s, QString()};
    return {s.left(sp), s.mid(sp + 1)};
}

QString textOf(QObject* o) {
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* l = qobject_cast<QListWidget*>(o))
        return l->currentItem() ? l->currentItem()->text() : QString();
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->tabText(t->currentIndex());
    if (auto* t = qobject_cast<QTabBar*>(o)) return t->tabText(t->currentIndex());
    if (auto* t = qobject_cast<QPlainTextEdit*>(o)) return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(o)) return t->toPlainText();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->isWindow() ? w->windowTitle() : w->property("text").toString();
    return QString();
}

QStringList itemsOf(QObject* o) {
    QStringList items;
    if (auto* c = qobject_cast<QComboBox*>(o))
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    if (auto* l = qobject_cast<QListWidget*>(o))
        for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
    if (auto* t = qobject_cast<QTabWidget*>(o))
        for (int i = 0; i < t->count(); ++i) items << t->tabText(i);
    if (auto* t = qobject_cast<QTabBar*>(o))
        for (int i = 0; i < t->count(); ++i) items << t->tabText(i);
    return items;
}

// The index of ITEM in a list of texts and keys: "#k" or an exact text/key.
int indexOf(const QString& item, const QStringList& texts, const QStringList& keys) {
    if (item.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int k = item.mid(1).toInt(&ok);
        if (ok && k >= 0 && k < texts.size()) return k;
    }
    int i = static_cast<int>(texts.indexOf(item));
    if (i < 0) i = static_cast<int>(keys.indexOf(item));
    return i;
}

void sendClick(QWidget* w) {
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

}  // namespace

}  // namespace vardel::drive

// Qt's own step before a key press reaches a widget: the shortcut map looks
// at the key first (a key that is a shortcut goes no further). Exported by
// Qt Gui for key presses made by programs.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace vardel::drive {

namespace {

// A key pressed and released in `w`, as the keyboard delivers it: the press
// goes first to the shortcuts (a key that is one goes no further), then each
// event to the widget, passed on to its parent when the widget leaves it.
void sendKey(QWidget* w, int key, const QString& text) {
    QPointer<QWidget> alive(w);
    if (!qt_sendShortcutOverrideEvent(w, 0, key, Qt::NoModifier, text, false, 1)) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
    if (!alive) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// The key of a character: letters and digits have their own keys; other
// characters are keys by their code.
int keyOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') return Qt::Key_A + (u - 'a');
    return u;  // A-Z, 0-9 and punctuation are their own key codes
}

}  // namespace

Driver::Driver(Out out)
    : out_(std::move(out)), seam_([this](const QString& line) { out_(line); }), registry_(seam_) {
    registerAllWindows(registry_);
}

void Driver::start(const QStringList& records) {
    startProgram(registry_, records);
    settle();
}

bool Driver::ended() const {
    return registry_.ended() || registry_.openWindows().isEmpty();
}

void Driver::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int Driver::run(const QStringList& lines) {
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        try {
            execute(line);
        } catch (const Failure& f) {
            out_(QStringLiteral("error\t%1\t%2").arg(n + 1).arg(ScriptedSeam::escape(f.why)));
            return 2;
        }
        settle();
        if (ended()) {
            out_(QStringLiteral("exit"));
            return 0;
        }
    }
    return 0;
}

QWidget* Driver::window(const QString& name) const {
    QWidget* w = registry_.find(name);
    if (!w || !w->isVisible()) throw Failure{QStringLiteral("window %1 is not open").arg(name)};
    return w;
}

QObject* Driver::control(const QString& target, QWidget** windowOut) const {
    const int dot = target.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == target.size() - 1)
        throw Failure{QStringLiteral("expected W.C, got '%1'").arg(target)};
    QWidget* w = window(target.left(dot));
    if (windowOut) *windowOut = w;
    const QString name = target.mid(dot + 1);
    QObject* c = w->findChild<QObject*>(name);
    if (!c) throw Failure{QStringLiteral("no control %1 in %2").arg(name, w->objectName())};
    return c;
}

void Driver::execute(const QString& line) {
    const auto [command, rest] = firstWord(line);
    if (command == QLatin1String("get")) return get(rest);
    if (command == QLatin1String("click")) {
        const auto [target, key] = firstWord(rest);
        return click(target, key);
    }
    if (command == QLatin1String("type")) {
        const auto [target, text] = firstWord(rest);
        return type(target, ScriptedSeam::unescape(text));
    }
    if (command == QLatin1String("pick")) {
        const auto [target, item] = firstWord(rest);
        if (item.isEmpty()) throw Failure{QStringLiteral("pick needs an item")};
        return pick(target, ScriptedSeam::unescape(item));
    }
    if (command == QLatin1String("focus")) return focus(rest, true);
    if (command == QLatin1String("leave")) return focus(rest, false);
    if (command == QLatin1String("hover")) return hover(rest);
    if (command == QLatin1String("key")) {
        const auto [target, k] = firstWord(rest);
        return key(target, ScriptedSeam::unescape(k));
    }
    if (command == QLatin1String("answer")) {
        if (rest == QLatin1String("yes")) return seam_.queueAnswer(Answer::Yes);
        if (rest == QLatin1String("no")) return seam_.queueAnswer(Answer::No);
        throw Failure{QStringLiteral("answer takes yes or no")};
    }
    if (command == QLatin1String("file")) return seam_.queueFile(ScriptedSeam::unescape(rest));
    if (command == QLatin1String("cancel")) {
        bool ok = false;
        const int step = rest.toInt(&ok);
        if (!ok || step < 0)
            throw Failure{QStringLiteral("cancel takes the step of the progress it cancels at")};
        return seam_.queueCancel(step);
    }
    if (command == QLatin1String("clock")) {
        const QDateTime t = QDateTime::fromString(rest, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!t.isValid()) throw Failure{QStringLiteral("clock takes YYYY-MM-DD HH:MM:SS")};
        return seam_.setClock(t);
    }
    if (command == QLatin1String("wait")) {
        bool ok = false;
        const int ms = rest.toInt(&ok);
        if (!ok || ms < 0) throw Failure{QStringLiteral("wait takes milliseconds")};
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        seam_.waited(ms);
        return;
    }
    if (command == QLatin1String("advance")) {
        bool ok = false;
        const qint64 ms = rest.toLongLong(&ok);
        if (!ok || ms < 0) throw Failure{QStringLiteral("advance takes milliseconds")};
        seam_.advance(ms);
        return;
    }
    if (command == QLatin1String("open")) {
        // What the running program does when a later start hands it records.
        const QStringList records =
            rest.isEmpty() ? QStringList() : recordArguments({QString(), ScriptedSeam::unescape(rest)});
        takeHandedRecords(registry_, records);
        return;
    }
    if (command == QLatin1String("close")) {
        window(rest)->close();
        return;
    }
    if (command == QLatin1String("shot")) {
        const auto [name, path] = firstWord(rest);
        if (path.isEmpty()) throw Failure{QStringLiteral("shot needs a path")};
        QWidget* w = window(name);
        if (!w->grab().save(path, "PNG")) throw Failure{QStringLiteral("cannot write %1").arg(path)};
        out_(QStringLiteral("shot\t%1\t%2").arg(name, ScriptedSeam::escape(path)));
        return;
    }
    if (command == QLatin1String("count")) return count(rest);
    if (command == QLatin1String("windows")) {
        if (!rest.isEmpty()) throw Failure{QStringLiteral("windows takes nothing")};
        QStringList names;
        for (QWidget* w : registry_.openWindows()) names << w->objectName();
        out_(QStringLiteral("windows\t") + names.join(QLatin1Char(' ')));
        return;
    }
    throw Failure{QStringLiteral("unknown command '%1'").arg(command)};
}

void Driver::get(const QString& target) {
    if (target.isEmpty()) throw Failure{QStringLiteral("get needs a target")};
    const QStringList parts = target.split(QLatin1Char('.'));
    if (parts.size() == 1) {
        out_(target + QLatin1Char('\t') + ScriptedSeam::escape(window(target)->windowTitle()));
        return;
    }
    if (parts.size() > 3) throw Failure{QStringLiteral("expected W.C.PROP, got '%1'").arg(target)};
    QObject* c = control(parts[0] + QLatin1Char('.') + parts[1]);
    QString value;
    if (parts.size() == 2) {
        value = textOf(c);
    } else {
        const QString& prop = parts[2];
        auto* w = qobject_cast<QWidget*>(c);
        auto* a = qobject_cast<QAction*>(c);
        if (prop == QLatin1String("enabled")) {
            value = yesNo(w ? w->isEnabled() : a && a->isEnabled());
        } else if (prop == QLatin1String("visible")) {
            value = yesNo(w ? (w->isWindow() ? w->isVisible() : w->isVisibleTo(w->window()))
                            : a && a->isVisible());
        } else if (prop == QLatin1String("readonly")) {
            bool ro = false;
            if (auto* e = qobject_cast<QLineEdit*>(c)) ro = e->isReadOnly();
            if (auto* e = qobject_cast<QPlainTextEdit*>(c)) ro = e->isReadOnly();
            if (auto* e = qobject_cast<QTextEdit*>(c)) ro = e->isReadOnly();
            if (auto* cb = qobject_cast<QComboBox*>(c)) ro = !cb->isEditable();
            value = yesNo(ro);
        } else if (prop == QLatin1String("checked")) {
            bool on = false;
            if (auto* b = qobject_cast<QAbstractButton*>(c)) on = b->isChecked();
            if (auto* g = qobject_cast<QGroupBox*>(c)) on = g->isChecked();
            if (a) on = a->isChecked();
            value = yesNo(on);
        } else if (prop == QLatin1String("fg") || prop == QLatin1String("bg")) {
            if (!w) throw Failure{QStringLiteral("%1 has no colours").arg(parts[1])};
            value = colorName(
                w->palette().color(prop == QLatin1String("fg") ? w->foregroundRole() : w->backgroundRole()));
        } else if (prop == QLatin1String("count")) {
            value = QString::number(itemsOf(c).size());
        } else if (prop == QLatin1String("items")) {
            QStringList escaped;
            for (const QString& s : itemsOf(c)) escaped << ScriptedSeam::escape(s);
            value = escaped.join(QLatin1Char('|'));
        } else if (prop == QLatin1String("picture")) {
            value = c->property("picture").toString();
        } else if (prop == QLatin1String("tooltip")) {
            value = w ? w->toolTip() : a ? a->toolTip() : QString();
        } else {
            throw Failure{QStringLiteral("unknown property '%1'").arg(prop)};
        }
    }
    out_(target + QLatin1Char('\t') + ScriptedSeam::escape(value));
}

void Driver::count(const QString& target) {
    const int dot = target.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == target.size() - 1)
        throw Failure{QStringLiteral("expected W.C, got '%1'").arg(target)};
    QWidget* w = window(target.left(dot));
    // The items of a control array are named C(0), C(1), ...: they are
    // counted up to the first index missing.
    const QString name = target.mid(dot + 1);
    int n = 0;
    while (w->findChild<QObject*>(QStringLiteral("%1(%2)").arg(name).arg(n))) ++n;
    out_(target + QLatin1Char('\t') + QString::number(n));
}

void Driver::click(const QString& target, const QString& key) {
    QObject* c = control(target);
    if (auto* bar = qobject_cast<QToolBar*>(c)) {
        if (key.isEmpty()) throw Failure{QStringLiteral("click on a toolbar needs a key")};
        for (QAction* a : bar->actions()) {
            if (a->data().toString() == key || a->objectName() == key) {
                a->trigger();
                return;
            }
        }
        throw Failure{QStringLiteral("no toolbar button %1").arg(key)};
    }
    if (!key.isEmpty()) throw Failure{QStringLiteral("unexpected text after %1").arg(target)};
    if (auto* a = qobject_cast<QAction*>(c)) {
        a->trigger();
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->click();
    } else if (auto* w = qobject_cast<QWidget*>(c)) {
        if (w->isEnabled()) sendClick(w);
    } else {
        throw Failure{QStringLiteral("%1 cannot be clicked").arg(target)};
    }
}

void Driver::type(const QString& target, const QString& text) {
    QObject* c = control(target);
    auto* w = qobject_cast<QWidget*>(c);
    if (w && !w->isEnabled()) return;  // nobody can type into a disabled box
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        if (!e->isReadOnly()) e->setText(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(c); cb && cb->isEditable()) {
        cb->setEditText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) {
        if (!p->isReadOnly()) p->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(c)) {
        if (!t->isReadOnly()) t->setPlainText(text);
    } else {
        throw Failure{QStringLiteral("%1 is not a text box").arg(target)};
    }
}

void Driver::pick(const QString& target, const QString& item) {
    QObject* c = control(target);
    auto* w = qobject_cast<QWidget*>(c);
    if (w && !w->isEnabled()) return;
    if (auto* cb = qobject_cast<QComboBox*>(c)) {
        QStringList keys;
        for (int i = 0; i < cb->count(); ++i) keys << cb->itemData(i).toString();
        const int i = indexOf(item, itemsOf(cb), keys);
        if (i < 0) throw Failure{QStringLiteral("%1 has no entry '%2'").arg(target, item)};
        cb->setCurrentIndex(i);
        emit cb->activated(i);
        emit cb->textActivated(cb->itemText(i));
        return;
    }
    if (auto* l = qobject_cast<QListWidget*>(c)) {
        QStringList keys;
        for (int i = 0; i < l->count(); ++i) keys << l->item(i)->data(Qt::UserRole).toString();
        const int i = indexOf(item, itemsOf(l), keys);
        if (i < 0) throw Failure{QStringLiteral("%1 has no entry '%2'").arg(target, item)};
        l->setCurrentRow(i);
        emit l->itemClicked(l->item(i));
        return;
    }
    QTabBar* bar = qobject_cast<QTabBar*>(c);
    auto* tabs = qobject_cast<QTabWidget*>(c);
    if (tabs) bar = tabs->tabBar();
    if (bar) {
        QStringList keys;
        for (int i = 0; i < bar->count(); ++i) keys << bar->tabData(i).toString();
        const int i = indexOf(item, itemsOf(bar), keys);
        if (i < 0) throw Failure{QStringLiteral("%1 has no tab '%2'").arg(target, item)};
        if (!bar->isTabEnabled(i)) return;
        emit bar->tabBarClicked(i);
        bar->setCurrentIndex(i);
        return;
    }
    throw Failure{QStringLiteral("%1 is not a list").arg(target)};
}

void Driver::focus(const QString& target, bool gain) {
    QWidget* win = nullptr;
    auto* w = qobject_cast<QWidget*>(control(target, &win));
    if (!w) throw Failure{QStringLiteral("%1 cannot take the focus").arg(target)};
    win->activateWindow();
    QApplication::setActiveWindow(win);
    if (gain) {
        w->setFocus(Qt::MouseFocusReason);
        return;
    }
    if (QApplication::focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
    // The focus moves on to the next control of the window that takes it.
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (next->window() == win && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(win)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    w->clearFocus();
}

void Driver::hover(const QString& target) {
    QWidget* to = nullptr;
    if (target.contains(QLatin1Char('.'))) {
        to = qobject_cast<QWidget*>(control(target));
        if (!to) throw Failure{QStringLiteral("%1 cannot be hovered").arg(target)};
    } else {
        to = window(target);
    }
    if (hovered_ && hovered_ != to) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hovered_, &leave);
    }
    const QPointF pos(to->width() / 2.0, to->height() / 2.0);
    if (hovered_ != to) {
        QEnterEvent enter(pos, to->mapTo(to->window(), pos), to->mapToGlobal(pos));
        QCoreApplication::sendEvent(to, &enter);
    }
    QMouseEvent move(QEvent::MouseMove, pos, to->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(to, &move);
    hovered_ = to;
}

void Driver::key(const QString& target, const QString& k) {
    auto* w = qobject_cast<QWidget*>(control(target));
    if (!w) throw Failure{QStringLiteral("%1 takes no keys").arg(target)};
    if (k == QLatin1String("Enter"))
        sendKey(w, Qt::Key_Return, QStringLiteral("\r"));
    else if (k == QLatin1String("Escape"))
        sendKey(w, Qt::Key_Escape, QStringLiteral("\x1b"));
    else if (k.size() == 1)
        sendKey(w, keyOf(k[0]), k);
    else
        throw Failure{QStringLiteral("key takes Enter, Escape or one character")};
}

}  // namespace vardel::drive
