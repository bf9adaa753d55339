#pragma once
// A list of weather products or charts the pilot ticks: a click toggles a
// row. Each row is drawn 16 pixels high with a check mark when chosen, its
// description and its code in bold italic when chosen, on light blue when it
// has the focus.

#include <QListWidget>

#include <string>

class CSelectedWeatherBox : public QListWidget {
public:
    // Where a row draws its check mark, its description and its code.
    struct SColumns {
        int check;
        int description;
        int code;
    };
    static constexpr SColumns kProductColumns{5, 25, 250};
    static constexpr SColumns kChartColumns{2, 20, 230};
    static constexpr int kRowHeight = 16;

    explicit CSelectedWeatherBox(SColumns columns, QWidget* parent = nullptr);

    void AddRow(const std::string& description, const std::string& code, bool chosen);
};
