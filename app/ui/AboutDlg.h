#pragma once
// The About box: the splash picture with the edition's name, the version
// and build date and the maker's notice written across its lower third.
// Without the splash file the picture is drawn here, from the program's
// own icon, so the box always opens.

#include "Dialog.h"

#include <QImage>

#include <string>

class CIconList;

class CAboutDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 100;
    static constexpr const char* kNotice = "Not for navigation without current charts. Open source flight planning.";

    // The edition's name and caption; an empty name keeps the plain caption.
    struct SEditionName {
        std::string name;
        std::string caption;
    };
    static SEditionName EditionName(int edition, bool portable);
    // "Version 6.2.7  built on September 17, 2012".
    static std::string VersionLine();

    // servicesFolder holds "Services\"; icons may be null.
    CAboutDlg(const std::string& servicesFolder, int edition, bool portable, const CIconList* icons,
              QWidget* parent = nullptr);

    const QImage& GetPicture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void WriteLines(const std::string& name);

    QImage m_picture;
};
