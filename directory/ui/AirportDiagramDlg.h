#pragma once
// "Vidavu Verev Diagram": an airport's diagram or one of its airspace
// graphics at full size in a resizable window, with a choice of zoom.

#include <QDialog>

class CDiagramViewer;
class CZuriraZaruvAirport;
class QComboBox;
class QLabel;
class QPushButton;

class CAirportDiagramDlg : public QDialog {
public:
    static constexpr int kDiagram = 1;
    static constexpr int kAirspace = 2;

    explicit CAirportDiagramDlg(QWidget* parent);

    void SetAirport(CZuriraZaruvAirport* airport, int kind);
    void SetGraphicIndex(int index) { m_nGraphic = index; }

    // The zoom of a choice of the list (none chosen: the whole picture).
    static int ZoomOfChoice(int choice);
    CDiagramViewer* GetViewer() const { return m_pViewer; }
    QComboBox* GetZoomBox() const { return m_pZoom; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RecalcLayout();

    CDiagramViewer* m_pViewer;
    QComboBox* m_pZoom;
    QLabel* m_pLabel;
    QPushButton* m_pClose;
    CZuriraZaruvAirport* m_pAirport = nullptr;
    int m_nKind = 0;
    int m_nGraphic = 0;
    bool m_bShown = false;
};
