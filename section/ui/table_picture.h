// A painted page of a printed size table: title, column heads with units,
// rows, and the note that says how the values were obtained. Long pages run
// down several side-by-side bands so the page stays readable at its natural
// size, which is also its size hint (the window shows it unscaled, so the
// printed window image is as legible as the screen).
#pragma once

#include "section/engine/size_tables.h"

#include <QFrame>

namespace vardel::section {

class TablePicture : public QFrame {
    Q_OBJECT
public:
    explicit TablePicture(QWidget* parent = nullptr);

    // `name` is the stable picture name; `pageText` is written beside the
    // title ("第 1 页  共 3 页"), empty for a single page.
    void setPage(const SizeTable& page, int bands, const QString& name, const QString& pageText = {});
    const SizeTable& page() const { return page_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Geometry;
    Geometry measure() const;

    SizeTable page_;
    int bands_ = 1;
    QString pageText_;
};

}  // namespace vardel::section
