#pragma once
// The pane shown in place of plates, the directory or scanned charts that
// are not installed: the pane's picture centred on a pale yellow ground and
// an "Upgrade" button that opens the data updates at the pane's page.

#include <QImage>
#include <QWidget>

#include <string>

class QPushButton;

class CNoChartsWnd : public QWidget {
public:
    static constexpr int kUpgradeCommand = 32788;
    static constexpr int kButtonWidth = 100;
    static constexpr int kButtonHeight = 25;

    explicit CNoChartsWnd(QWidget* parent = nullptr);

    // The picture file, the button's offset from the centre and its top,
    // and the page handed on. A picture that is missing or does not load
    // leaves the ground plain.
    void SetContent(const std::string& pictureFile, int xOffset, int y, const std::string& page);

    // SetContent with a picture of the program's image folder and a script
    // of the maker's server, the button centred. Without the picture the
    // pane says in words what is not installed.
    void SetProgramContent(const std::string& pictureName, int y, const std::string& script,
                           const std::string& notInstalled);

    QPushButton* GetUpgradeButton() const { return m_pUpgrade; }
    const std::string& GetPage() const { return m_strPage; }
    const QImage& GetPicture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RecalcLayout();

    QPoint m_buttonOffset;
    QImage m_picture;
    QPushButton* m_pUpgrade = nullptr;
    std::string m_strPage;
    std::string m_strNotInstalled;
};
