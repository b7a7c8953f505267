// Printed size tables of the four size-table windows, as rows of cell texts
// ready to paint, each with a note that says how its values were obtained.
//
//   rectTubeSizeTable()    rectangular and square cold-formed hollow sections:
//                          a selection of common sizes b1 x b2 x t within the
//                          range of the cold-formed hollow section standard
//                          (GB/T 6728). There is no property table for them:
//                          every value is computed by rectTube() (sharp
//                          corners) and rounded to 2 decimals, as the
//                          rectangular tube page shows it.
//   weldedHSizeTable()     high-frequency welded H: a selection of common sizes
//                          h x b x tw x t; every value computed by weldedH()
//                          (three plates, no weld fillets) and cut to 2
//                          decimals, as the welded H page shows it.
//   roundTubeSizeTable()   common round steel tubes, from the stored table.
//   hotRolledHSizeTable()  hot-rolled H-beams and split T (GB/T 11263-1998),
//                          from the stored table.
//
// Sharp corners make the computed hollow sections a few per cent heavier and
// stiffer than catalogue values that allow for the corner radii (120x80x6:
// 22.56 cm2 here against about 21.6 cm2 with radii); the welded H values
// leave out the small weld fillets.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vardel::section {

struct SizeColumn {
    std::string caption;  // "Ix", "截面尺寸"
    std::string unit;     // "cm4", "mm"; empty for texts without a unit
};

struct SizeTable {
    std::string title;  // window caption
    std::vector<SizeColumn> columns;
    std::vector<std::vector<std::string>> rows;  // one text per column
    std::string note;                            // how the values were obtained
};

// Common sizes of the computed tables.
struct RectTubeSize {
    double b1_mm, b2_mm;  // depth, width
    float t_mm;
};
struct WeldedHSize {
    double h_mm, b_mm, tw_mm, t_mm;
};
std::span<const RectTubeSize> rectTubeSizes();
std::span<const WeldedHSize> weldedHSizes();

SizeTable rectTubeSizeTable();
SizeTable weldedHSizeTable();
SizeTable roundTubeSizeTable();
SizeTable hotRolledHSizeTable();

// Page `index` (0-based) of `count` pages: the rows split into `count` runs as
// even as possible, in order; columns, title and note unchanged.
SizeTable tablePage(const SizeTable& table, int index, int count);

}  // namespace vardel::section
