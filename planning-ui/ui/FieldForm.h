#pragma once
// A dialog's table of edit fields: each row a label, an edit named by its
// control id and the value it shows. ToControls shows the values; FromControls
// takes them back when every number reads and the user keeps what the texts
// cannot hold, and otherwise says which field is wrong, puts the focus there
// and changes nothing.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QFormLayout;
class QLineEdit;

class CFieldForm : public QWidget {
public:
    explicit CFieldForm(QWidget* parent = nullptr);

    // upper: the text is kept upper-case.
    void AddText(int id, const char* label, std::string& value, bool upper = false);
    void AddInteger(int id, const char* label, int& value);
    void AddDouble(int id, const char* label, double& value);

    void ToControls() const;
    bool FromControls();

private:
    struct SRow {
        QLineEdit* edit;
        const char* textLabel;   // a text row's label; null for a number row
        std::function<QString()> show;
        // Reads the text; false when it is not a value of the row's kind.
        std::function<bool(const QString&)> read;
        std::function<void()> store;
        const char* refusal;
    };
    QLineEdit* AddRow(int id, const char* label);

    QFormLayout* m_pLayout;
    std::vector<SRow> m_rows;
};
