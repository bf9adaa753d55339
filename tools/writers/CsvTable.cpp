#include "CsvTable.h"

#include <fstream>
#include <sstream>

bool SplitCsvLine(const std::string& line, std::vector<std::string>& fields)
{
    fields.assign(1, std::string());
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return !quoted;
}

int SCsvTable::Column(const std::string& name) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name)
            return static_cast<int>(i);
    return -1;
}

bool ParseCsv(const std::string& text, SCsvTable& table, std::string& error)
{
    table = {};
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool header = true;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        if (!SplitCsvLine(line, fields)) {
            error = "line " + std::to_string(lineNumber) + ": unterminated quote";
            return false;
        }
        if (header) {
            table.columns = std::move(fields);
            header = false;
        } else if (fields.size() != table.columns.size()) {
            error = "line " + std::to_string(lineNumber) + ": " + std::to_string(fields.size()) + " fields, " +
                    std::to_string(table.columns.size()) + " columns";
            return false;
        } else {
            table.rows.push_back(std::move(fields));
        }
    }
    return true;
}

bool ReadCsvFile(const std::string& path, SCsvTable& table, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!ParseCsv(text.str(), table, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string CsvText(const SCsvTable& table)
{
    std::string text;
    const auto appendLine = [&text](const std::vector<std::string>& fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += ',';
            const std::string& field = fields[i];
            if (field.find_first_of(",\"") == std::string::npos) {
                text += field;
                continue;
            }
            text += '"';
            for (const char c : field)
                text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += '\n';
    };
    appendLine(table.columns);
    for (const auto& row : table.rows)
        appendLine(row);
    return text;
}
