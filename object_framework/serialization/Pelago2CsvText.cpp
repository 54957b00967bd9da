#include "object_framework/serialization/Pelago2CsvText.h"

namespace Vyrco::Pelago {

std::string Pelago2CsvText::Quote(const std::string& text) {
    std::string cell;
    cell.reserve(text.size() + 2);
    cell += '"';
    for (char c : text) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    cell += '"';
    return cell;
}

std::string Pelago2CsvText::QuoteIfNeeded(const std::string& text) {
    return text.find_first_of(",\"\r\n") == std::string::npos ? text : Quote(text);
}

std::string Pelago2CsvText::Unquote(const std::string& cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"')
        return cell;
    std::string text;
    text.reserve(cell.size() - 2);
    for (size_t i = 1; i + 1 < cell.size(); ++i) {
        if (cell[i] == '"') {
            if (i + 2 < cell.size() && cell[i + 1] == '"') {
                text += '"';
                ++i;
            }
            continue;  // a lone quote of an older file
        }
        text += cell[i];
    }
    return text;
}

std::string Pelago2CsvText::UnquoteText(const std::string& cell) {
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        return Unquote(cell);
    std::string text;
    for (char c : cell) {
        if (c != '"')
            text += c;
    }
    return text;
}

std::vector<std::vector<std::string>> Pelago2CsvText::SplitRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;  // a doubled quote toggles twice
        if (!quoted && c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            any = true;
            continue;
        }
        if (!quoted && (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))) {
            if (c == '\r')
                ++i;
            row.push_back(std::move(cell));
            rows.push_back(std::move(row));
            row.clear();
            cell.clear();
            any = false;
            continue;
        }
        cell += c;
        any = true;
    }
    if (any) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Vyrco::Pelago
