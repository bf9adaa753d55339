#pragma once
// A device context: the surface of a window, a printed page or an
// off-screen bitmap that pictures are drawn on, as a thin face over QPainter.

#include <QImage>
#include <QPainter>

#include <memory>

class CDC {
public:
    // Draws through a painter already begun on a window or a page.
    explicit CDC(QPainter& painter);
    // A memory context: draws on its own bitmap.
    explicit CDC(QImage bitmap);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    QPainter& GetPainter() { return *m_pPainter; }
    // A memory context's bitmap with all drawing done; the context draws no
    // more. Null for other contexts.
    QImage ReleaseBitmap();

private:
    std::unique_ptr<QImage> m_pBitmap;
    std::unique_ptr<QPainter> m_pOwnPainter;
    QPainter* m_pPainter;
};
