#pragma once
// Texts are kept as single-byte Windows-1252, which has no byte for most of
// the world's characters: each such character is saved as '?'. Before a
// dialog keeps what was typed, the user is told which field holds such
// characters, and may go back to it rather than lose them unawares.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;

struct STypedText {
    std::string label;   // the field's name as the dialog shows it
    QString text;
    std::function<void()> goBack;   // puts the user back in the field
};

// Going back to an edit: the focus and its whole text selected.
std::function<void()> GoBackTo(QLineEdit* edit);

// The warning for one text, naming the field, the characters it cannot keep
// and the text as it would be saved; empty when the text is kept as typed.
std::string UnsavableCharactersWarning(const std::string& label, const QString& text);

// True when every text is kept as typed, or the user lets the first one that
// is not be saved with its '?'s; false, back in that field, when the user
// chooses to change it.
bool TypedTextsMayBeSaved(const std::vector<STypedText>& fields);
