#pragma once
// loadRecord: the record-filling half of ①, whatever reader delivered the cells. From the grid
// into the record: Title (A1), Unit (A2), the six headers B1..G1 first, then every named series
// down its column from row 2 to its first empty cell, at most 500 values (RawCell as received,
// with the empty cell that stopped it; DataValue by the numeric reading of the text with
// full-width digits, signs and marks read as ASCII; DataCount). What a load does not read stays
// in the record, and so does what it wrote before a failure.
// Returns a note for every value cell whose whole text was not a number, in sheet order.
// Failures: 13 the empty test met an error value (the detail names the cell, such as
// "C5 #DIV/0!"); 6 a text that reads as a number too large.

#include "data/dataset.h"
#include "import/cell_grid.h"
#include "import/reading_note.h"

namespace hk {

ReadingNotes loadRecord(DataSet& d, const CellGrid& cells);

}  // namespace hk
