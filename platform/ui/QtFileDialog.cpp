#include "QtFileDialog.h"

#include "GuiThread.h"
#include "QtText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

bool CQtFileDialog::GetOpenFileName(const SFileDialogRequest& request, std::string& path)
{
    return Ask(true, request, path);
}

bool CQtFileDialog::GetSaveFileName(const SFileDialogRequest& request, std::string& path)
{
    return Ask(false, request, path);
}

QStringList CQtFileDialog::NameFilters(const std::string& filter)
{
    QStringList result;
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        // Qt reads the patterns from the last brackets, so the description's
        // own "(*.dts)" gives way to the pattern part.
        QString description = parts[i].trimmed();
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open > 0)
                description = description.left(open).trimmed();
        }
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result.append(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return result;
}

bool CQtFileDialog::Ask(bool open, const SFileDialogRequest& request, std::string& path)
{
    bool chosen = false;
    RunOnGuiThread([&] {
        const QString title = request.title.empty() ? (open ? QStringLiteral("Open") : QStringLiteral("Save As"))
                                                    : ToQString(request.title);
        QFileDialog dialog(QApplication::activeWindow(), title, PathToQString(request.folder));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        const QStringList filters = NameFilters(request.filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        if (!open)
            dialog.setDefaultSuffix(ToQString(request.defaultExt));
        if (!request.fileName.empty())
            dialog.selectFile(PathToQString(request.fileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const std::string selected = QStringToPath(dialog.selectedFiles().constFirst());
        path = open ? selected : WithDefaultExtension(selected, request.defaultExt);
        chosen = true;
    });
    return chosen;
}
