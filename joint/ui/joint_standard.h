// Joint_Standard0, the code-clause window of the splice joint tool: the
// clauses on end-plate joints that the check follows, and a "确定" button.
// Controls: Label1 the code's title (bold), Label2 the lead-in line,
// Label3 to Label8 the clauses 7.2.2 to 7.2.10, Command1 "确定".
#pragma once

#include <QDialog>
#include <QLabel>

namespace vardel::joint {

class JointStandard : public QDialog {
    Q_OBJECT
public:
    explicit JointStandard(QWidget* parent = nullptr);
};

}  // namespace vardel::joint
