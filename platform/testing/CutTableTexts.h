#pragma once
// The texts of a table that are not shown whole at the table's own fonts:
// headers and cells, each placed as its alignment draws it (on one line, or
// wrapped at blanks where the table or its header wraps) inside its column's
// margins, its row's or the header's height and the table's right edge, as
// the pilot first sees the table (not scrolled). A column running past the table's
// right edge is cut whatever it holds, unless the table's scroll bar brings
// it whole into view. A text whose tip holds it whole is shown (the table
// shortens it where its column is narrower).

#include <string>
#include <vector>

class QAbstractItemView;
class QTableWidget;

std::vector<std::string> CutTableTexts(const QTableWidget& table);

// Whether the view's horizontal scroll bar brings every part of a column of
// this width into view, so that running past the view's edge does not cut it.
bool ReachedByScrolling(const QAbstractItemView& view, int columnWidthPx);
