#pragma once
// File > Print answered as the pilot would: each Print Preview the program
// opens while the object lives is read (the bytes of the file it shows) and
// closed.

#include "PdfViewWnd.h"
#include "PrintDlg.h"
#include "ScratchFolder.h"

#include <QApplication>
#include <QTimer>

#include <string>

class PreviewReader {
public:
    PreviewReader()
    {
        QObject::connect(&m_answer, &QTimer::timeout, [this] {
            if (auto* preview = dynamic_cast<CPrintDlg*>(QApplication::activeModalWidget())) {
                m_previewed = ReadWholeFile(preview->GetViewer()->GetShownPath());
                preview->close();
            }
        });
        m_answer.start(5);
    }
    // The bytes of the last preview's file; empty when none was opened.
    const std::string& Previewed() const { return m_previewed; }
    void Clear() { m_previewed.clear(); }

private:
    QTimer m_answer;
    std::string m_previewed;
};
