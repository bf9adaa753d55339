/*
 * Asks the user, field by field, whether text that cannot be kept as typed may be saved altered.
 * Only a field with a warning raises a question, and the first refusal ends the check.
 */
#include "TypedTextCheck.h"

#include "QtText.h"
#include "WinApp.h"

#include <QLineEdit>

#include <cstdio>

// The callable holds the bare pointer, so the edit must outlive it.
std::function<void()> GoBackTo(QLineEdit* edit)
{
    return [edit] {
        edit->setFocus();
        edit->selectAll();
    };
}

std::string UnsavableCharactersWarning(const std::string& label, const QString& text)
{
    const std::vector<char32_t> lacking = CharactersWithoutAByte(text);
    if (lacking.empty())
        return {};
    // The characters themselves cannot be shown in the program's own text.
    std::string names;
    for (const char32_t character : lacking) {
        char name[16];
        // At least four hex digits: 0x3B1 becomes U+03B1.
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return "The " + label + " field holds characters that cannot be saved (" + names +
           "). It would be saved as \"" + FromQString(text) + "\".\n\nSave it that way?";
}

bool TypedTextsMayBeSaved(const std::vector<STypedText>& fields)
{
    for (const STypedText& field : fields) {
        const std::string warning = UnsavableCharactersWarning(field.label, field.text);
        // No is the default button, so a stray Enter does not accept the loss.
        if (warning.empty() || AfxMessageBox(warning, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
            continue;
        if (field.goBack)
            field.goBack();
        return false;
    }
    return true;
}
