#pragma once
// The cockpit's number pad: an edit field over large keys 0 to 9, CLR and
// BKSP. Every change of the text is passed on to the owner.

#include <QWidget>

#include <functional>
#include <string>

class CButtonEx;
class QLineEdit;

class CInFlightNumpad : public QWidget {
public:
    static constexpr int kEditId = 5042;
    static constexpr int kBackspace = 5001;
    static constexpr int kClear = 5002;
    static constexpr int kFirstDigit = 5004;

    explicit CInFlightNumpad(QWidget* parent);
    ~CInFlightNumpad() override;

    std::string GetText() const;
    void SetText(const std::string& text);
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    // A key as a tap on it presses it.
    void OnKey(int id);
    CButtonEx* GetKeys() const { return m_pKeys; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CButtonEx* m_pKeys;
    QLineEdit* m_pEdit;
    std::function<void()> m_onChange;
};
