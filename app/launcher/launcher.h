// The launcher `collect_Form1`: a switchboard of buttons, menu entries and
// toolbar buttons, each showing one tool window through the registry.
//
// Controls: Command1 简支梁设计, Command2 截面特性, Command3 节点设计,
// Command4 锚栓设计, Command6 基础设计, Command7 单跨梁设计, Command8 插入法求值,
// Command5 退出; Toolbar1 with buttons keyed Beam, Section, Joint, Anchor,
// Foundation, SingleBeam, Evaluation; menu entries exit, joint, beam, anchor,
// Foundation, singlebeam, section, Single_Insert, Double_Insert, cdrom,
// srceenchief, about, book (生成计算书…: one calculation book of records).
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class collect_Form1;
}

namespace vardel {

struct Context;

class Launcher : public QMainWindow {
    Q_OBJECT
public:
    explicit Launcher(Context& ctx, QWidget* parent = nullptr);
    ~Launcher() override;

    // Runs the toolbar button with that key; an unknown key does nothing.
    void toolbarClicked(const QString& key);

private:
    void wire();
    void open(const char* window);
    void notFinished();
    void makeBook();

    Context& ctx_;
    std::unique_ptr<Ui::collect_Form1> ui_;
};

void registerLauncher(class Registry& registry);

}  // namespace vardel
