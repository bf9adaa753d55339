#pragma once
// A drop-down list for a narrow column: a slim arrow leaves the chosen text
// the room there is, a chosen text still too wide is drawn shortened with
// an ellipsis and is whole in the box's tip, and the open list is as wide
// as its longest entry, so every choice reads whole while choosing.

#include <QComboBox>

class CNarrowChoiceBox : public QComboBox {
public:
    explicit CNarrowChoiceBox(const QStringList& choices, QWidget* parent = nullptr);

    // What the closed box draws when `choice` is the one chosen.
    QString ShownText(const QString& choice) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitOpenListToEntries();
};
