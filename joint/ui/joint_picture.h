// Paints one of the splice joint's pictures scaled to fit the widget.
#pragma once

#include "joint/ui/joint_drawing.h"

#include <QWidget>

namespace vardel::joint {

class JointPicture : public QWidget {
    Q_OBJECT
public:
    explicit JointPicture(QWidget* parent = nullptr);

    // Shows `drawing` under the stable `name` (the `picture` property).
    void setDrawing(JointDrawing drawing, const QString& name);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    JointDrawing drawing_;
};

}  // namespace vardel::joint
