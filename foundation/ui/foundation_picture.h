// Paints the pad foundation schematic (foundation_drawing.h), fitted to the
// widget's size.
#pragma once

#include "foundation/ui/foundation_drawing.h"

#include <QWidget>

namespace vardel::foundation {

class FoundationPicture : public QWidget {
    Q_OBJECT
public:
    explicit FoundationPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {300, 500}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Drawing drawing_;
};

}  // namespace vardel::foundation
