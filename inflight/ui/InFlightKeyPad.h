#pragma once
// A touch input pad of the cockpit: an edit field across the top showing
// what was typed, and below it large keys, one per character of the pad's
// key string, with CLR, BKSP and, on a keyboard, SPACE. Every change of the
// text is passed on to the owner, as an edit control's would be.

#include "CockpitRect.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CButtonEx;
class QLineEdit;

class CInFlightKeyPad : public QWidget {
public:
    static constexpr int kEditId = 5042;
    static constexpr int kBackspace = 5001;
    static constexpr int kClear = 5002;
    static constexpr int kSpace = 5003;
    static constexpr int kFirstKey = 5004;
    static constexpr int kEditHeight = 35;

    ~CInFlightKeyPad() override;

    std::string GetText() const;
    void SetText(const std::string& text);
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    // A key as a tap on it presses it.
    void OnKey(int id);
    CButtonEx* GetKeys() const { return m_pKeys; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    // The rectangles of the character keys in key-string order, then CLR,
    // SPACE when the pad has it, and BKSP, for a key block of that size.
    using KeyLayout = std::vector<SCockpitRect> (*)(int width, int height);

    CInFlightKeyPad(QWidget* parent, const char* keyString, bool space, KeyLayout layout);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const std::string m_strKeys;
    const bool m_space;
    const KeyLayout m_layout;
    CButtonEx* m_pKeys;
    QLineEdit* m_pEdit;
    std::function<void()> m_onChange;
};
