#pragma once
// Shows one picture at a zoom: a percentage, or fitted to the window's
// width (-2), height (-3) or both (-1); scroll bars where it is larger.

#include <QImage>
#include <QScrollArea>

class QLabel;

class CDiagramViewer : public QScrollArea {
public:
    static constexpr int kFitWhole = -1;
    static constexpr int kFitWidth = -2;
    static constexpr int kFitHeight = -3;

    explicit CDiagramViewer(QWidget* parent);

    void SetImage(const QImage& image);
    void SetZoom(int zoom);
    int GetZoom() const { return m_nZoom; }
    // The size the picture is shown at.
    QSize ShownSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rescale();

    QLabel* m_pPicture;
    QImage m_image;
    int m_nZoom = kFitWhole;
};
