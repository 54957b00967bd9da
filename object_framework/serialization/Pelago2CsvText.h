#pragma once
// Cell and row text of the Pelago CSV format. Cells are separated by ",";
// a cell that holds a comma, a double quote or a line break is written
// between double quotes with every double quote inside doubled, so that any
// text survives a write and a read. Pure functions; any thread.

#include <string>
#include <vector>

namespace Vyrco::Pelago {

struct Pelago2CsvText {
    /// `text` between double quotes, inner double quotes doubled.
    static std::string Quote(const std::string& text);
    /// Quote(text) when the text holds ",", a double quote, a carriage return
    /// or a line feed; else the text itself.
    static std::string QuoteIfNeeded(const std::string& text);
    /// The text of a cell: a cell that begins and ends with a double quote
    /// loses them and has its doubled quotes undoubled; any double quote left
    /// over (files of older writers did not double them) is dropped. Other
    /// cells are returned unchanged.
    static std::string Unquote(const std::string& cell);
    /// Unquote for a quoted cell; every double quote removed otherwise (the
    /// rule for string and colour cells).
    static std::string UnquoteText(const std::string& cell);
    /// Splits CSV text into rows of cells. Commas and line breaks between
    /// double quotes belong to the cell; cells keep their quotes (see
    /// Unquote). A line end is "\n" or "\r\n"; a final line end makes no
    /// further row.
    static std::vector<std::vector<std::string>> SplitRows(const std::string& text);
};

}  // namespace Vyrco::Pelago
