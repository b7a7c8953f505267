// A painted page of a printed size table: title, column heads with units,
// rows, and the note that says how the values were obtained. Long pages run
// down several side-by-side bands. The page is laid out at a scale (1 is its
// natural, legible size): fonts, paddings and margins scale together while
// rules stay one pixel, so a page shrunk to fit a small screen stays crisp.
// The window may give the picture a fixed box (the largest of its pages), in
// which each page stands centred at the top, so paging never resizes it.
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

    // The scale the page is laid out at; 1 by default.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The size `page` in `bands` needs at the current scale, frame included.
    QSize sizeFor(const SizeTable& page, int bands) const;
    // The page's own size at the current scale, frame included.
    QSize pageSize() const { return sizeFor(page_, bands_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Geometry;
    Geometry measure(const SizeTable& page, int bands) const;

    SizeTable page_;
    int bands_ = 1;
    double scale_ = 1;
    QString pageText_;
};

}  // namespace vardel::section
